/*
 * Keeps a rectangle of cells selected on one slot and lets them be moved or replaced while the
 * cells beneath survive. Carried holds the cells taken up, Under the glyph without them, and
 * Placed the glyph as last put down. Place joins Under and the block afresh and writes the
 * differences through the document's History. A glyph that no longer equals Placed was changed
 * elsewhere, so Lift takes the cells up anew. Cells, MoveTo, Replace and Carry need a selected
 * letter.
 */
#include "editor/document/CellSelection.h"

#include "edit/CellBlocks.h"
#include "editor/document/FontDocument.h"

#include <algorithm>
#include <utility>

namespace {

// Sets the cells of Area of the slot to Wanted's; returns the cells whose code changed.
TCellRect SetCellsTo(TEditHistory& History, const TLetter& Letter, int Slot, const TLetter& Wanted,
                     const TCellRect& Area) {
    const TCellRect Inside = Intersection(Area, CellsOfGlyph(Letter));
    // Starts inside out, so the first changed cell sets all four sides: from Left 8 and Right 0, a
    // change in column 3 gives 3 to 4. Without a change it stays empty.
    TCellRect Changed{Inside.Right, Inside.Bottom, Inside.Left, Inside.Top};
    for (int Row = Inside.Top; Row < Inside.Bottom; ++Row) {
        const std::uint8_t* Now = Letter.RowCodes(Row);
        const std::uint8_t* Then = Wanted.RowCodes(Row);
        for (int Column = Inside.Left; Column < Inside.Right; ++Column) {
            // Equal cells are passed over, so the history receives real changes alone.
            if (Now[Column] == Then[Column])
                continue;
            History.SetCode(Slot, Column, Row, Then[Column]);
            Changed = {std::min(Changed.Left, Column), std::min(Changed.Top, Row),
                       std::max(Changed.Right, Column + 1), std::max(Changed.Bottom, Row + 1)};
        }
    }
    return Changed.Empty() ? TCellRect{} : Changed;
}

TRect RectOf(const TCellRect& Cells) {
    return {Cells.Left, Cells.Top, Cells.Right, Cells.Bottom};
}

} // namespace

TCellSelection::TCellSelection(TFontDocument& Document) : Document(Document) {}

bool TCellSelection::Stands() const {
    return !Rect.Empty() && Slot == Document.SelectedSlot && Document.SelectedLetter() != nullptr;
}

TLetter TCellSelection::Cells() const {
    // While carrying, the copy is returned, since it still has the cells that hang over the
    // glyph's edge.
    if (Carrying && *Document.SelectedLetter() == Placed)
        return Carried;
    return CellsIn(*Document.SelectedLetter(), Rect);
}

void TCellSelection::Select(const TCellRect& Area) {
    const TLetter* Letter = Document.SelectedLetter();
    if (Letter == nullptr)
        return;
    // Taken before the range is reduced and the members change, so the old frame can be repainted.
    const TCellRect Was = Stands() ? Rect : TCellRect{};
    if (Document.RangeCount() > 1)
        Document.SelectOnly(Document.SelectedSlot);
    Slot = Document.SelectedSlot;
    Rect = Intersection(Area, CellsOfGlyph(*Letter));
    Carrying = false;
    FrameChanged(Was);
}

void TCellSelection::End() {
    if (Rect.Empty() && !Carrying)
        return;
    const TCellRect Was = Rect;
    const int WasSlot = Slot;
    Rect = {};
    Carrying = false;
    // The cells already stand in the glyph; just the working copies are dropped.
    Carried = Under = Placed = {};
    if (WasSlot == Document.SelectedSlot)
        FrameChanged(Was);
}

int TCellSelection::MoveTo(TCell At) {
    const TLetter& Letter = *Document.SelectedLetter();
    Lift();
    // At least one cell of the area stays on the glyph, so the selection can always be seen.
    At.Column = std::clamp(At.Column, 1 - Rect.Width(), Letter.Width - 1);
    // An area 3 rows high on a glyph of 16 may start from row -2 to row 15.
    At.Row = std::clamp(At.Row, 1 - Rect.Height(), Letter.Height - 1);
    return Place(Carried, {At.Column, At.Row, At.Column + Rect.Width(), At.Row + Rect.Height()});
}

int TCellSelection::Replace(const TLetter& Block) {
    Lift();
    // The selection takes the block's size, which may differ from that of the cells replaced.
    return Place(Block, {Rect.Left, Rect.Top, Rect.Left + Block.Width, Rect.Top + Block.Height});
}

int TCellSelection::Carry(const TLetter& Block, TCell At) {
    const TLetter& Letter = *Document.SelectedLetter();
    const TCellRect Was = Stands() ? Rect : TCellRect{};
    if (Document.RangeCount() > 1)
        Document.SelectOnly(Document.SelectedSlot);
    Slot = Document.SelectedSlot;
    Rect = Was;
    Carrying = true;
    // The whole glyph lies beneath, so unlike after Lift no cells are emptied where the block came
    // from.
    Under = Letter;
    Placed = Letter;
    const int Dropped =
        Place(Block, {At.Column, At.Row, At.Column + Block.Width, At.Row + Block.Height});
    FrameChanged(Was);
    return Dropped;
}

void TCellSelection::FollowGlyph() {
    if (Rect.Empty())
        return;
    const TLetter* Letter = Document.SelectedLetter();
    if (Slot != Document.SelectedSlot || Letter == nullptr) {
        End();
        return;
    }
    const TCellRect Inside = Intersection(Rect, CellsOfGlyph(*Letter));
    // Cells carried past the edges of a glyph of the same size are carried on.
    const bool SameSize = Letter->Width == Placed.Width && Letter->Height == Placed.Height;
    if (Inside == Rect || (Carrying && SameSize))
        return;
    // A glyph made narrower or lower keeps only the cells it still has.
    if (Inside.Empty()) {
        End();
        return;
    }
    const TCellRect Was = Rect;
    Rect = Inside;
    Carrying = false;
    FrameChanged(Was);
}

void TCellSelection::Lift() {
    const TLetter& Letter = *Document.SelectedLetter();
    // Still the glyph last put down: keeping Under lets a further move uncover the cells passed
    // over.
    if (Carrying && Letter == Placed)
        return;
    Carried = CellsIn(Letter, Rect);
    Under = WithCellsEmptied(Letter, Rect);
    Placed = Letter;
    Carrying = true;
}

int TCellSelection::Place(const TLetter& Block, const TCellRect& NewArea) {
    const TLetter& Letter = Document.Font.Letters[Slot];
    // Built from Under rather than from the present glyph, so cells covered by the last placing
    // come back.
    TPutDown Put = PutDown(Under, Block, NewArea.TopLeft());
    const TCellRect Was = Rect;
    // Both frames are compared, because the old one has cells to restore and the new one cells to
    // cover.
    const TCellRect Changed =
        SetCellsTo(Document.History, Letter, Slot, Put.Glyph, Bounds(Was, NewArea));
    Carried = Block;
    Placed = std::move(Put.Glyph);
    Rect = NewArea;
    // One change tells of the cells and of the frame, where it was and where it is: the views
    // repaint that part once.
    Document.Views.CellsChanged(Slot, RectOf(Bounds(Changed, Bounds(Was, Rect))));
    return Put.Dropped;
}

void TCellSelection::FrameChanged(const TCellRect& Was) {
    const TCellRect Both = Bounds(Was, Rect);
    // No frame before or after means nothing to repaint.
    if (!Both.Empty())
        Document.Views.CellSelectionChanged(Slot, RectOf(Both));
}
