#pragma once

// What the glyph window draws faintly under the cells to draw against: another slot of the font,
// the same slot of another font file, or the selected slot's character drawn from an installed
// typeface at the font's height. It is the window's alone: never part of the font, so never
// saved nor kept in the recovery file. The other font is read once, through the table of formats,
// and never written.

#include "editor/document/FontDocument.h"
#include "platform/Typeface.h"

#include <memory>
#include <optional>
#include <string>

class TGlyphReference {
public:
    TGlyphReference();
    ~TGlyphReference();

    // Shows nothing.
    void Hide();
    // A slot of the shown font, whichever slot is selected.
    void ShowSlot(int Slot);
    // The selected slot of the font in a file of any kind that is read. Raises as the file's
    // reader does, the reference left as it was.
    void ShowFontFile(const std::string& FileName);
    // The selected slot's character as the typeface draws it, as high as the font. Raises
    // Exception when no installed typeface has that name.
    void ShowTypeface(const std::string& Family, int Rows);

    // The glyph to draw under the selected slot of Document, or nullptr for none. A typeface's is
    // drawn when another slot is selected, so this changes only through Follow.
    const TLetter* GlyphFor(const TFontDocument& Document) const;
    // Draws the typeface's character of the slot now selected.
    void Follow(const TFontDocument& Document);
    // What the reference shows, for the status bar; empty for none.
    std::string Description(const TFontDocument& Document) const;

    // Where the reference's top left cell lies under the glyph's cells.
    TCell Offset{0, 0};

private:
    enum class TSource { None, Slot, FontFile, Typeface };

    TSource Source = TSource::None;
    int Slot = -1;
    std::string FileName;
    Ttipofont1 Other;
    std::string Family;
    int PixelSize = 0;
    std::unique_ptr<TTypeface> Face;
    // The typeface's character of DrawnSlot, at Rows.
    int DrawnSlot = -1;
    int Rows = 0;
    std::optional<TLetter> Drawn;
};
