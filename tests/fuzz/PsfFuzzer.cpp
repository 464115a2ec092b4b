// One fuzz input is one console font the user might open, plain or compressed. It is either
// refused with a font error, or read into a font that FF_1 can hold, which exports to PSF2 and
// reads back with the same glyphs as ink.

#include "font/FontError.h"
#include "font/FontRecord.h"
#include "interchange/Gunzip.h"
#include "interchange/PsfFormat.h"
#include "tests/fuzz/FuzzCheck.h"

#include <string>

namespace {

void CheckHoldable(const Ttipofont1& Font) {
    FUZZ_CHECK(RowsOf(Font) <= TallestGlyph);
    for (int Slot = 0; Slot < GlyphSlots; ++Slot) {
        const TLetter& Letter = Font.Letters[Slot];
        FUZZ_CHECK(Letter.Width == Font.Widths[Slot]);
        FUZZ_CHECK(!Letter.Present || Letter.Height == RowsOf(Font));
        FUZZ_CHECK(Letter.Data.size() == std::size_t{Letter.Width} * Letter.Height);
        for (const std::uint8_t Code : Letter.Data)
            FUZZ_CHECK(Code < 4);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string Bytes(reinterpret_cast<const char*>(Data), Size);
    Ttipofont1 Font;
    try {
        Font =
            ReadPsf(IsGzip(Bytes) ? Gunzipped(Bytes, "input.psf.gz") : Bytes, "input.psf", {}).Font;
    } catch (const EFontError&) {
        return 0;
    }
    CheckHoldable(Font);
    if (RowsOf(Font) == 0)
        return 0;
    const Ttipofont1 Again =
        ReadPsf(Psf2Bytes(Font, TInkRule{1, {false, true, true, true}}), "again.psf", {}).Font;
    CheckHoldable(Again);
    for (int Slot = 2; Slot < GlyphSlots; ++Slot)
        FUZZ_CHECK(Again.Letters[Slot].Present == Font.Letters[Slot].Present);
    return 0;
}
