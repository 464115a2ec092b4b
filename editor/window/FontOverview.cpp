// The font overview: every slot of MainFont at its real pixel size, in reading order, one cell a
// slot; a click picks the slot under the mouse.

#include "editor/window/Unit1.h"

#include "render/OverviewDrawing.h"

#include <algorithm>
#include <cstring>

void TForm1::PaintBoxPaint(TObject*) {
    MakeOverviewPicture();
    TCanvas& Canvas = *PaintBox->Canvas;
    const TRect Box = {0, 0, Canvas.Width(), Canvas.Height()};
    Canvas.CopyRect(Box, *OverviewPicture.Picture->Canvas, Box);
}

namespace {

TRect Union(const TRect& First, const TRect& Second) {
    if (First.Left >= First.Right || First.Top >= First.Bottom)
        return Second;
    if (Second.Left >= Second.Right || Second.Top >= Second.Bottom)
        return First;
    return {std::min(First.Left, Second.Left), std::min(First.Top, Second.Top),
            std::max(First.Right, Second.Right), std::max(First.Bottom, Second.Bottom)};
}

bool Meet(const TRect& First, const TRect& Second) {
    return std::max(First.Left, Second.Left) < std::min(First.Right, Second.Right) &&
           std::max(First.Top, Second.Top) < std::min(First.Bottom, Second.Bottom);
}

// Where the overview draws a slot's glyph: it reaches past its cell when it is larger.
TRect DrawnPlace(const Ttipofont1& Font, int BoxWidth, int Slot) {
    const TLetter& Letter = Font.Letters[Slot];
    if (!Letter.Present)
        return {};
    const TRect Cell = OverviewCellOf(Font, BoxWidth, Slot);
    return {Cell.Left, Cell.Top, Cell.Left + Letter.Width, Cell.Top + Letter.Height};
}

// The cells of a glyph that differ from those of another of the same size, or none.
TRect ChangedCells(const TLetter& Before, const TLetter& After) {
    TRect Cells;
    for (int Row = 0; Row < After.Height; ++Row) {
        const std::uint8_t* Old = Before.RowCodes(Row);
        const std::uint8_t* New = After.RowCodes(Row);
        if (std::memcmp(Old, New, After.Width) == 0)
            continue;
        int Left = 0;
        while (Old[Left] == New[Left])
            ++Left;
        int Right = After.Width;
        while (Old[Right - 1] == New[Right - 1])
            --Right;
        if (Cells.Left >= Cells.Right)
            Cells = {Left, Row, Right, Row + 1};
        else
            Cells = {std::min(Cells.Left, Left), Cells.Top, std::max(Cells.Right, Right), Row + 1};
    }
    return Cells;
}

// Where the overview shows a change of a slot: the cells that changed, or the places the glyph
// was drawn and is drawn now when its size or presence changed.
TRect ChangedPlace(const TLetter& Before, const Ttipofont1& Font, int BoxWidth, int Slot) {
    const TLetter& After = Font.Letters[Slot];
    const TRect Cell = OverviewCellOf(Font, BoxWidth, Slot);
    const auto Drawn = [&Cell](const TLetter& Letter) {
        return TRect{Cell.Left, Cell.Top, Cell.Left + Letter.Width, Cell.Top + Letter.Height};
    };
    if (Before.Present != After.Present || Before.Width != After.Width ||
        Before.Height != After.Height || Before.Data.size() != After.Data.size() ||
        After.Data.size() < std::size_t(After.Width) * After.Height)
        return Union(Drawn(Before), Drawn(After));
    const TRect Cells = ChangedCells(Before, After);
    return {Cell.Left + Cells.Left, Cell.Top + Cells.Top, Cell.Left + Cells.Right,
            Cell.Top + Cells.Bottom};
}

} // namespace

void TForm1::MakeOverviewPicture() {
    TOverviewPicture& Shown = OverviewPicture;
    const int Width = PaintBox->Canvas->Width();
    const int Height = PaintBox->Canvas->Height();
    const int BoxWidth = PaintBox->Width();
    if (Shown.Picture == nullptr || Shown.Picture->Width() != Width ||
        Shown.Picture->Height() != Height || Shown.BoxWidth != BoxWidth ||
        FieldsOf(Shown.Font) != FieldsOf(MainFont)) {
        Shown.Picture = std::make_unique<TBitmap>(Width, Height);
        DrawOverview(*Shown.Picture->Canvas, MainFont, BoxWidth, CodeColors);
        Shown.Font = MainFont;
        Shown.BoxWidth = BoxWidth;
        return;
    }
    const TRect Changed = Shown.ToldSlot >= 0 ? ToldSlotChange(Shown.ToldSlot) : CompareEverySlot();
    if (Changed == TRect{})
        return;
    // The places that changed are drawn again together, with every glyph that reaches into them,
    // in the overview's order.
    TCanvas& Picture = *Shown.Picture->Canvas;
    Picture.SetClipRect(Changed);
    DrawOverview(Picture, MainFont, BoxWidth, CodeColors);
    Picture.SetClipRect({0, 0, Width, Height});
}

TRect TForm1::CompareEverySlot() {
    TOverviewPicture& Shown = OverviewPicture;
    TRect Changed;
    for (int Slot = 0; Slot < MainFont.GlyphCount; ++Slot) {
        if (Shown.Font.Letters[Slot] == MainFont.Letters[Slot])
            continue;
        Changed =
            Union(Changed, ChangedPlace(Shown.Font.Letters[Slot], MainFont, Shown.BoxWidth, Slot));
        Shown.Font.Letters[Slot] = MainFont.Letters[Slot];
    }
    return Changed;
}

TRect TForm1::ToldSlotChange(int Slot) {
    TOverviewPicture& Shown = OverviewPicture;
    const TRect Place = ChangedPlace(Shown.Font.Letters[Slot], MainFont, Shown.BoxWidth, Slot);
    // Drawing a place again draws every glyph that reaches into it as it stands now, so the slot
    // alone is enough only where no other glyph reaches, as it was drawn or as it stands.
    for (int Other = 0; Other < MainFont.GlyphCount; ++Other)
        if (Other != Slot && (Meet(Place, DrawnPlace(Shown.Font, Shown.BoxWidth, Other)) ||
                              Meet(Place, DrawnPlace(MainFont, Shown.BoxWidth, Other))))
            return CompareEverySlot();
    Shown.Font.Letters[Slot] = MainFont.Letters[Slot];
    return Place;
}

void TForm1::PaintBoxMouseDown(TObject*, TMouseButton, TShiftState, int X, int Y) {
    const int Slot = OverviewSlotAt(MainFont, PaintBox->Width(), X, Y);
    if (Slot >= 0)
        SelectSlot(Slot);
}

void TForm1::SelectSlot(int Slot) {
    ShowSizeOf(Slot);
    SelectedGlyph = Slot;
    RepaintEditorAndOverview();
    Document.SelectionChanged(this);
}

void TForm1::ShowSizeOf(int Slot) {
    const TLetter& Letter = MainFont.Letters[Slot];
    udWidth->SetPosition(Letter.Width);
    udHeight->SetPosition(Letter.Height);
}
