/*
 * Supplies the glyph drawn under the cells from one of three sources, with Source saying which of
 * the other fields count. Each Show method first clears the old state through Hide and then fills
 * its own fields. GlyphFor only looks glyphs up, so a typeface's character must first be drawn by
 * Follow, after ShowTypeface and after each change of slot or font height.
 */
#include "editor/views/GlyphReference.h"

#include "font/SlotCharacter.h"
#include "interchange/FileFormats.h"
#include "platform/CodePages.h"
#include "typeface/FontFromTypeface.h"

#include <algorithm>
#include <filesystem>

namespace {

// The largest size at which a line of the typeface is no higher than Rows, or 1.
int SizeForRows(const std::string& Family, int Rows) {
    // A binary search between a size taken to fit and one taken to fail. For 16 rows where 13 is
    // the largest fit, it tries 9, 13, 15 and 14 and returns 13. Size 1 is returned untested when
    // nothing larger fits.
    int Fits = 1;
    int Fails = Rows + 1;
    // A line of text grows with the size, so the sizes that fit end at one.
    while (Fails - Fits > 1) {
        const int Size = Fits + (Fails - Fits) / 2;
        (TTypeface(Family, Size).Height() <= Rows ? Fits : Fails) = Size;
    }
    return Fits;
}

} // namespace

TGlyphReference::TGlyphReference() = default;
TGlyphReference::~TGlyphReference() = default;

// DrawnSlot and Rows may stay as they are: the empty Drawn is enough to make Follow draw again.
void TGlyphReference::Hide() {
    Source = TSource::None;
    Other = {};
    Face.reset();
    Drawn.reset();
    Offset = {0, 0};
}

void TGlyphReference::ShowSlot(int NewSlot) {
    Hide();
    Source = TSource::Slot;
    Slot = NewSlot;
}

void TGlyphReference::ShowFontFile(const std::string& NewFileName) {
    // Read before Hide, which would already have wiped the old reference if the reading raised.
    Ttipofont1 Read = ImportFontFile(NewFileName).Font;
    Hide();
    Source = TSource::FontFile;
    FileName = NewFileName;
    Other = std::move(Read);
}

void TGlyphReference::ShowTypeface(const std::string& NewFamily, int NewRows) {
    const int Size = SizeForRows(NewFamily, std::max(NewRows, 1));
    auto NewFace = std::make_unique<TTypeface>(NewFamily, Size);
    Hide();
    Source = TSource::Typeface;
    Family = NewFamily;
    PixelSize = Size;
    Face = std::move(NewFace);
}

const TLetter* TGlyphReference::GlyphFor(const TFontDocument& Document) const {
    const int Selected = Document.SelectedSlot;
    const auto Present = [](const TLetter& Letter) { return Letter.Present ? &Letter : nullptr; };
    switch (Source) {
    case TSource::Slot:
        // Slot is not checked here, so ShowSlot must be given a valid one.
        return Present(Document.Font.Letters[Slot]);
    case TSource::FontFile:
        return Selected >= 0 && Selected < GlyphSlots ? Present(Other.Letters[Selected]) : nullptr;
    case TSource::Typeface:
        // A character drawn for another slot is held back until Follow has caught up.
        return Drawn && DrawnSlot == Selected ? &*Drawn : nullptr;
    default:
        return nullptr;
    }
}

void TGlyphReference::Follow(const TFontDocument& Document) {
    if (Source != TSource::Typeface)
        return;
    const int Selected = Document.SelectedSlot;
    const int FontRows = RowsOf(Document.Font);
    // Drawn again only for another slot or height, or when nothing is drawn yet.
    if (Selected == DrawnSlot && FontRows == Rows && Drawn)
        return;
    DrawnSlot = Selected;
    Rows = FontRows;
    Drawn.reset();
    // Slot 0 holds no character.
    if (Selected < 1 || Selected >= GlyphSlots || Rows < 1)
        return;
    const TCoverage Coverage =
        Face->Draw(OemCharToUnicode(static_cast<std::uint8_t>(CodeOfSlot(Selected))), Rows);
    // Data gets its full size here because the transform below writes into existing elements.
    TLetter Letter{std::vector<std::uint8_t>(Coverage.Grey.size()),
                   static_cast<std::uint8_t>(Coverage.Width),
                   static_cast<std::uint8_t>(Coverage.Height), true};
    std::transform(Coverage.Grey.begin(), Coverage.Grey.end(), Letter.Data.begin(), CodeOfGrey);
    Drawn = std::move(Letter);
}

std::string TGlyphReference::Description(const TFontDocument& Document) const {
    const auto Moved = [this] {
        return Offset == TCell{0, 0}
                   ? std::string()
                   : " at " + std::to_string(Offset.Column) + "," + std::to_string(Offset.Row);
    };
    switch (Source) {
    case TSource::Slot:
        return "Under: slot " + std::to_string(Slot) + " \"" + SlotCharacter(Slot) + "\"" + Moved();
    case TSource::FontFile:
        return "Under: " + std::filesystem::path(FileName).filename().string() +
               (GlyphFor(Document) ? "" : ", no glyph in this slot") + Moved();
    case TSource::Typeface:
        return "Under: " + Family + " " + std::to_string(PixelSize) + " px" + Moved();
    default:
        return "";
    }
}
