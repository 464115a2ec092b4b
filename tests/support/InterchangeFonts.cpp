/*
 * Lists the fonts as functions that build their bytes on demand, so sample files are read when a
 * case asks for its font, not while this table is initialized at program start. Four cases are
 * built in place and two come from the samples folder.
 */
#include "tests/support/InterchangeFonts.h"

#include <fstream>
#include <iterator>
#include <string>

namespace {

// Gives no bytes when the file cannot be opened.
TBytes Sample(const char* Name) {
    std::ifstream File(std::string(TESSOLVANE_SAMPLES) + "/" + Name, std::ios::binary);
    return TBytes(std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>());
}

} // namespace

const std::vector<TInterchangeFont> InterchangeFonts = {
    {"RowsStartingWhite",
     [] {
         return TFontBuilder()
             .Height(2)
             .Glyph(0, {{1}, {0}})
             .Glyph(35, {{1, 2, 3, 0, 1}, {3, 3, 1, 1, 2}})
             .Build();
     }},
    {"SpaceAndHashSlots",
     [] {
         return TFontBuilder().Height(1).Glyph(33, {{0, 0}}).Glyph(36, {{1}}).Build();
     }},
    {"HeightZero", [] { return TFontBuilder().Height(0).Slot(9, 4, 386).Build(); }, true, false},
    {"Height255", [] { return TFontBuilder().Height(255).Slot(9, 2, 386).Build(); }, false, false},
    {"DejaVuSample", [] { return Sample("DejaVuSans-11.ff1"); }},
    {"SerifSample", [] { return Sample("Serif-17.ff1"); }},
};
