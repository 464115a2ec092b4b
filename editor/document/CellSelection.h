#pragma once

// A selection of cells: a rectangle of cells of the selected glyph, both corner cells in it, which
// the Glyph menu's flips, turns, Clear, shifts, Copy, Cut and Paste act on while it stands. It
// belongs to the document, as the range of slots does, and both glyph views show it as a dashed
// frame; making it or ending it is no step of the history.
//
// Its cells move: once moved they are lifted (their place becomes empty) and carried over the
// glyph as it was under them, and wherever they are put down only their inked cells cover what
// lies there. The cells put down are part of the glyph at once; those past the glyph's edges are
// dropped from it, but carried on while the selection stands, so moving it back brings them back.
// Pasted cells are carried so from the start. The glyph changed in any other way (a stroke, a
// command, an undo) ends the carrying: the next move lifts the cells as they then stand.

#include "edit/EditHistory.h"
#include "font/GlyphCell.h"

class TFontDocument;

class TCellSelection {
public:
    explicit TCellSelection(TFontDocument& Document);

    // Whether a selection stands in the selected glyph.
    bool Stands() const;
    // The cells selected; part of them may lie past the glyph's edges once they were moved there.
    const TCellRect& Area() const { return Rect; }
    // The selected cells as a block of the area's size: those carried, or those of the glyph.
    TLetter Cells() const;

    // Selects Area of the selected glyph, cut to the glyph; none of it ends the selection. A
    // range of slots gives way to the selected slot alone, which the selection belongs to.
    void Select(const TCellRect& Area);
    // Ends the selection; its cells stay where they stand.
    void End();

    // The changes below go through the history's open step, which the caller closes, and tell the
    // views which cells changed; each returns how many inked cells of the selection lie past the
    // glyph's edges, dropped from it.
    // Moves the cells so that the area's top left is At, at least one cell of it on the glyph.
    int MoveTo(TCell At);
    // Puts Block in place of the selected cells, the area as large as Block from its top left.
    int Replace(const TLetter& Block);
    // Carries Block over the selected glyph as it stands, its top left at At: pasted cells, which
    // move until they are put down.
    int Carry(const TLetter& Block, TCell At);

    // What the document does when the selected slot or the glyph changed otherwise: a selection
    // of another slot than the selected one, or of a slot left without a glyph, ends; one of a
    // glyph grown smaller is cut to it.
    void FollowGlyph();

private:
    void Lift();
    int Place(const TLetter& Block, const TCellRect& NewArea);
    // Tells the views that the frame changed where it was and where it is.
    void FrameChanged(const TCellRect& Was);

    TFontDocument& Document;
    int Slot = -1;
    TCellRect Rect;
    // While cells are carried: them, the glyph as it is under them, and the glyph as they were
    // last put down on it.
    bool Carrying = false;
    TLetter Carried;
    TLetter Under;
    TLetter Placed;
};
