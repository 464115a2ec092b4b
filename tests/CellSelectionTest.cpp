// The selection of cells through the real windows: made with the Select tool in either glyph view
// by the mouse or the glyph window's keys, or with Edit > Select all cells; framed in both views;
// its cells moved over ink and past every edge, flipped, cleared, copied, cut and pasted; every
// change one step of the history, making or ending it none.

#include "editor/views/StatusLine.h"
#include "interchange/formats/text/TextFormat.h"
#include "platform/Clipboard.h"
#include "tests/support/DrawingFixture.h"
#include "tests/support/NamedCases.h"

#include <tuple>

namespace {

using TestCases::CaseName;
using TestCases::operator<<;

// A silver block of 2 x 2 at (1, 1), a white cell at (5, 2) and a white bottom row.
const TCellRows Base = {"......", ".SS...", ".SS..W", "......", "WWWWWW"};

// The cells the selection takes: the block and the empty column right of it.
const TCellRect Block{1, 1, 4, 3};

constexpr TColor FrameColor = 0xFFD400;

class CellSelection : public DrawingTest {
protected:
    void ChooseSelect() { Press(Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier); }

    // Selects the block with the Select tool: a drag from corner to corner in a view, or Enter on
    // one corner and on the other in the glyph window.
    void SelectBlock(TDrawnIn Way) {
        if (Way == TDrawnIn::WindowKeys)
            Key(Qt::Key_M);
        else
            ChooseSelect();
        DrawThrough(Way, {{1, 1}, {2, 2}, {3, 2}});
        ASSERT_TRUE(MainDocument.CellSelection.Stands());
        ASSERT_EQ(MainDocument.CellSelection.Area(), Block);
    }

    // Moves the selection by a drag from a cell inside it, or by the arrows.
    void MoveBy(TDrawnIn Way, int DeltaX, int DeltaY) {
        if (Way == TDrawnIn::WindowKeys) {
            for (int Step = 0; Step != DeltaX; Step += DeltaX > 0 ? 1 : -1)
                Key(DeltaX > 0 ? Qt::Key_Right : Qt::Key_Left);
            for (int Step = 0; Step != DeltaY; Step += DeltaY > 0 ? 1 : -1)
                Key(DeltaY > 0 ? Qt::Key_Down : Qt::Key_Up);
            return;
        }
        DragThrough(Way, {{2, 1}, {2 + DeltaX, 1 + DeltaY}});
    }

    TColor EditorPixel(int X, int Y) { return PixelOf(Window->PaintBox_editchar, X, Y); }
    // How many pixels of a view's row or column, from First to Last, are in the frame's yellow.
    static int FramePixels(TCanvas& Canvas, bool Row, int At, int First, int Last) {
        int Count = 0;
        for (int Along = First; Along <= Last; ++Along)
            Count += (Row ? Canvas.Pixels(Along, At) : Canvas.Pixels(At, Along)) == FrameColor;
        return Count;
    }
    // The frame's yellow along the four edges of a rectangle of pixels, none inside it.
    static void ExpectFrame(TCanvas& Canvas, const TRect& Edges, bool Shown) {
        for (const auto& [Row, At, First, Last] :
             {std::tuple{true, Edges.Top, Edges.Left, Edges.Right},
              std::tuple{true, Edges.Bottom, Edges.Left, Edges.Right},
              std::tuple{false, Edges.Left, Edges.Top, Edges.Bottom},
              std::tuple{false, Edges.Right, Edges.Top, Edges.Bottom}}) {
            const int Length = Last - First + 1;
            const int Yellow = FramePixels(Canvas, Row, At, First, Last);
            if (Shown)
                EXPECT_GE(Yellow, Length / 2 - 4) << (Row ? "row " : "column ") << At;
            else
                EXPECT_EQ(Yellow, 0) << (Row ? "row " : "column ") << At;
        }
        EXPECT_EQ(FramePixels(Canvas, true, (Edges.Top + Edges.Bottom) / 2, Edges.Left + 1,
                              Edges.Right - 1),
                  0);
    }
};

struct TMoveCase {
    const char* Name;
    int DeltaX, DeltaY;
    TCellRows After;
    int Dropped;
};

const TMoveCase MoveCases[] = {
    {"RightOverInk", 2, 0, {"......", "...SS.", "...SSW", "......", "WWWWWW"}, 0},
    {"DownOverInk", 0, 2, {"......", "......", ".....W", ".SS...", "WSSWWW"}, 0},
    {"PastTheRightEdge", 4, 0, {"......", ".....S", ".....S", "......", "WWWWWW"}, 2},
    {"PastTheLeftEdge", -2, 0, {"......", "S.....", "S....W", "......", "WWWWWW"}, 2},
    {"PastTheTopEdge", 0, -2, {".SS...", "......", ".....W", "......", "WWWWWW"}, 2},
    {"PastTheBottomEdge", 0, 3, {"......", "......", ".....W", "......", "WSSWWW"}, 2},
};

struct TMoveWayCase {
    const char* Name;
    TMoveCase Move;
    TDrawnIn Way;
};

std::vector<TMoveWayCase> MoveWayCases() {
    static std::vector<std::string> Names;
    std::vector<TMoveWayCase> Cases;
    const TDrawnIn Ways[] = {TDrawnIn::EditorMouse, TDrawnIn::WindowMouse, TDrawnIn::WindowKeys};
    for (const TMoveCase& Move : MoveCases)
        for (const TDrawnIn Way : Ways)
            Names.push_back(std::string(Move.Name) + "_" + NameOf(Way));
    std::size_t Index = 0;
    for (const TMoveCase& Move : MoveCases)
        for (const TDrawnIn Way : Ways)
            Cases.push_back({Names[Index++].c_str(), Move, Way});
    return Cases;
}

class CellSelectionMove : public CellSelection,
                          public ::testing::WithParamInterface<TMoveWayCase> {};

// The cells are lifted and put down, only their ink covering what is there; those past an edge
// are dropped and the status bars say how many; the move is one step, the selecting none.
TEST_P(CellSelectionMove, PutsTheCellsDownWhereTheMoveEnds) {
    const TMoveCase& Move = GetParam().Move;
    OpenWith(Base);
    SelectBlock(GetParam().Way);
    EXPECT_FALSE(MainDocument.History.CanUndo()) << "selecting is no step";
    MoveBy(GetParam().Way, Move.DeltaX, Move.DeltaY);
    EXPECT_EQ(Shown(), Move.After);
    const std::string Note =
        Move.Dropped == 0 ? ""
                          : std::to_string(Move.Dropped) + " cells past the glyph's edges dropped";
    if (GetParam().Way == TDrawnIn::WindowKeys)
        Key(Qt::Key_Return); // puts the selection down, which ends the run of arrows
    for (const TStatusLine* Status : {Commands().Status.get(), Glyphs().Status.get()})
        EXPECT_EQ(Status->Text(TStatusLine::Note), Note);
    for (TPaintBox* Box : {Window->PaintBox_editchar, Window->PaintBox})
        EXPECT_EQ(PixelsUnlikeAWholeRepaint(Box), 0u);
    ExpectOneStep(Move.After);
}

INSTANTIATE_TEST_SUITE_P(Moves, CellSelectionMove, ::testing::ValuesIn(MoveWayCases()), CaseName);

// The cells pushed past an edge are carried on while the selection stands: moved back, they are
// all there, and the glyph is as it was.
TEST_F(CellSelection, CellsMovedBackFromPastAnEdgeComeBack) {
    OpenWith(Base);
    SelectBlock(TDrawnIn::WindowKeys);
    MoveBy(TDrawnIn::WindowKeys, 4, 0);
    EXPECT_EQ(Shown(), (TCellRows{"......", ".....S", ".....S", "......", "WWWWWW"}));
    // Picking the glyph again in the overview is no reason to drop them.
    Window->SelectSlot(1);
    ASSERT_TRUE(MainDocument.CellSelection.Stands());
    MoveBy(TDrawnIn::WindowKeys, -4, 0);
    EXPECT_EQ(MainFont, Opened);
    // Moving over the white cell and on leaves it as it was.
    MoveBy(TDrawnIn::WindowKeys, 3, 0);
    MoveBy(TDrawnIn::WindowKeys, 0, 2);
    EXPECT_EQ(Shown(), (TCellRows{"......", "......", ".....W", "....SS", "WWWWSS"}));
}

// Both views frame the cells selected; ending the selection takes the frame away, and neither
// is a step of the history.
TEST_F(CellSelection, BothViewsFrameTheCellsSelected) {
    OpenWith(Base);
    SelectBlock(TDrawnIn::EditorMouse);
    // Cells of 53 x 94 in the editor, on the grid lines around the three columns and two rows;
    // 16 x 16 in the glyph window, whose cursor stands on the top left cell.
    TCanvas& Editor = *Window->PaintBox_editchar->Canvas;
    TCanvas& Grid = *Glyphs().Grid->Canvas;
    const TRect InEditor{53, 94, 53 * 4, 94 * 3};
    const TRect InWindow{16, 16, 16 * 4, 16 * 3};
    ExpectFrame(Editor, InEditor, true);
    ExpectFrame(Grid, InWindow, true);
    EXPECT_EQ(PixelsUnlikeAWholeRepaint(Window->PaintBox_editchar), 0u);
    Press(Qt::Key_Escape, Qt::NoModifier);
    EXPECT_FALSE(MainDocument.CellSelection.Stands());
    ExpectFrame(Editor, InEditor, false);
    ExpectFrame(Grid, InWindow, false);
    EXPECT_EQ(EditorPixel(53, 94), clSilver);
    EXPECT_FALSE(MainDocument.History.CanUndo());
    EXPECT_EQ(MainFont, Opened);
}

TEST_F(CellSelection, SelectAllCellsTakesTheWholeGlyph) {
    OpenWith(Base);
    Press(Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(MainDocument.CellSelection.Area(), (TCellRect{0, 0, 6, 5}));
    EXPECT_TRUE(Item("Edit", "Deselect cells")->Enabled());
    Item("Edit", "Deselect cells")->Click();
    EXPECT_FALSE(MainDocument.CellSelection.Stands());
    EXPECT_FALSE(Item("Edit", "Deselect cells")->Enabled());
}

// A click of the Select tool outside the selection ends it; the right button ends it too; a drag
// outside it selects anew.
TEST_F(CellSelection, AClickOutsideEndsIt) {
    OpenWith(Base);
    SelectBlock(TDrawnIn::EditorMouse);
    DragThrough(TDrawnIn::EditorMouse, {{5, 4}});
    EXPECT_FALSE(MainDocument.CellSelection.Stands());
    SelectBlock(TDrawnIn::WindowMouse);
    DragThrough(TDrawnIn::WindowMouse, {{2, 2}}, Qt::RightButton);
    EXPECT_FALSE(MainDocument.CellSelection.Stands());
    SelectBlock(TDrawnIn::WindowMouse);
    DragThrough(TDrawnIn::EditorMouse, {{5, 4}, {4, 3}});
    EXPECT_EQ(MainDocument.CellSelection.Area(), (TCellRect{4, 3, 6, 5}));
    EXPECT_EQ(MainFont, Opened);
}

// The Glyph menu's shifts move the cells selected a cell at a time, each one step; the flips and
// Clear act on them alone, and Delete in the glyph window empties them.
TEST_F(CellSelection, TheGlyphMenuActsOnTheCellsSelected) {
    OpenWith({"......", ".SG...", ".W...W", "......", "WWWWWW"});
    SelectBlock(TDrawnIn::EditorMouse);
    Press(Qt::Key_Up);
    Press(Qt::Key_Up);
    EXPECT_EQ(Shown(), (TCellRows{".W....", "......", ".....W", "......", "WWWWWW"}));
    Press(Qt::Key_Z);
    EXPECT_EQ(Shown(), (TCellRows{".SG...", ".W....", ".....W", "......", "WWWWWW"}))
        << "each shift is one step, and an undo ends the selection";
    EXPECT_FALSE(MainDocument.CellSelection.Stands());
    Press(Qt::Key_Z);
    EXPECT_EQ(MainFont, Opened);
    SelectBlock(TDrawnIn::EditorMouse);
    Press(Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Shown(), (TCellRows{"......", "..GS..", "...W.W", "......", "WWWWWW"}));
    Press(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Shown(), (TCellRows{"......", "...W..", "..GS.W", "......", "WWWWWW"}));
    Key(Qt::Key_Delete);
    EXPECT_EQ(Shown(), (TCellRows{"......", "......", ".....W", "......", "WWWWWW"}));
    Press(Qt::Key_Z);
    EXPECT_EQ(Shown(), (TCellRows{"......", "...W..", "..GS.W", "......", "WWWWWW"}));
    SelectBlock(TDrawnIn::WindowMouse);
    Press(Qt::Key_Delete);
    EXPECT_EQ(Shown(), (TCellRows{"......", "......", ".....W", "......", "WWWWWW"}));
}

// Copy puts the cells selected on the clipboard as a glyph of their size; Cut empties them too,
// as one step.
TEST_F(CellSelection, CopyAndCutTakeTheCellsAsAGlyphOfTheirSize) {
    OpenWith(Base);
    SelectBlock(TDrawnIn::WindowKeys);
    const std::string Cells = GlyphText(1, GlyphOf(RowsOfCells({"SS.", "SS."})));
    Press(Qt::Key_C);
    EXPECT_EQ(ClipboardText(), Cells);
    EXPECT_EQ(MainFont, Opened);
    SetClipboardText("");
    Press(Qt::Key_X);
    EXPECT_EQ(ClipboardText(), Cells);
    EXPECT_EQ(Shown(), (TCellRows{"......", "......", ".....W", "......", "WWWWWW"}));
    ExpectOneStep(Shown());
}

class CellSelectionPaste : public CellSelection {
protected:
    // The glyph window made the active window, as a click on it makes it.
    void ActivateGlyphWindow() {
        Glyphs().Handle()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Glyphs().Handle()));
    }
};

// A stem copied from one glyph and pasted into another in the glyph window floats at the cursor
// with the Select tool chosen; the arrows move it over the glyph, Enter puts it down. The paste
// is one step and the run of moves another.
TEST_F(CellSelectionPaste, CellsPastedInTheGlyphWindowFloatAtTheCursor) {
    OpenWith({"W.....", "W.....", "W.....", "W.....", "W....."},
             {"....", ".GG.", ".GG.", "....", "...."});
    Press(Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    DragThrough(TDrawnIn::WindowMouse, {{0, 0}, {0, 4}});
    Press(Qt::Key_C);
    Window->SelectSlot(2);
    EXPECT_FALSE(MainDocument.CellSelection.Stands()) << "another slot ends the selection";
    Item("Draw", "Freehand")->Click();
    ActivateGlyphWindow();
    CursorTo({2, 0});
    QTest::keyClick(Glyphs().Grid->Handle(), Qt::Key_V, Qt::ControlModifier);
    const auto Slot2 = [] { return RowsOfGlyph(MainFont.Letters[2]); };
    EXPECT_EQ(Slot2(), (TCellRows{"..W.", ".GW.", ".GW.", "..W.", "..W."}));
    EXPECT_TRUE(Item("Draw", "Select")->Checked());
    EXPECT_EQ(MainDocument.CellSelection.Area(), (TCellRect{2, 0, 3, 5}));
    Key(Qt::Key_Right);
    EXPECT_EQ(Slot2(), (TCellRows{"...W", ".GGW", ".GGW", "...W", "...W"}))
        << "what the cells covered shows again";
    Key(Qt::Key_Return);
    EXPECT_FALSE(MainDocument.CellSelection.Stands());
    Press(Qt::Key_Z);
    EXPECT_EQ(Slot2(), (TCellRows{"..W.", ".GW.", ".GW.", "..W.", "..W."}));
    Press(Qt::Key_Z);
    EXPECT_EQ(MainFont, Opened);
}

// Pasted while cells are selected, the cells come at the selection's top left, in the window's
// editor too; a drag of the Select tool moves them and a click outside puts them down.
TEST_F(CellSelectionPaste, CellsPastedOverASelectionFloatAtItsTopLeft) {
    OpenWith(Base);
    SetClipboardText(GlyphText(9, GlyphOf(RowsOfCells({"G.G", ".G."}))));
    SelectBlock(TDrawnIn::EditorMouse);
    Press(Qt::Key_V);
    EXPECT_EQ(Shown(), (TCellRows{"......", ".GSG..", ".SG..W", "......", "WWWWWW"}));
    DragThrough(TDrawnIn::EditorMouse, {{2, 1}, {4, 2}});
    EXPECT_EQ(Shown(), (TCellRows{"......", ".SS...", ".SSG.G", "....G.", "WWWWWW"}));
    DragThrough(TDrawnIn::EditorMouse, {{0, 0}});
    EXPECT_FALSE(MainDocument.CellSelection.Stands());
    EXPECT_EQ(Shown(), (TCellRows{"......", ".SS...", ".SSG.G", "....G.", "WWWWWW"}));
}

// A clipboard of several glyphs is not pasted as cells: the message says why, and nothing changes.
TEST_F(CellSelectionPaste, SeveralGlyphsAreNotPastedAsCells) {
    OpenWith(Base);
    SetClipboardText(GlyphText(3, GlyphOf({{1}})) + "\n" + GlyphText(4, GlyphOf({{1}})));
    SelectBlock(TDrawnIn::EditorMouse);
    TMessageCatcher Catcher;
    Press(Qt::Key_V);
    ASSERT_EQ(Catcher.Messages.size(), 1u);
    EXPECT_NE(Catcher.Messages[0].find("holds 2 glyphs"), std::string::npos) << Catcher.Messages[0];
    EXPECT_EQ(MainFont, Opened);
}

// The selection ends when another slot is selected, a range of slots is, or another font comes.
TEST_F(CellSelection, EndsWhenTheGlyphIsNoLongerTheOneSelected) {
    OpenWith(Base, Base);
    SelectBlock(TDrawnIn::EditorMouse);
    Press(Qt::Key_PageDown, Qt::NoModifier);
    Press(Qt::Key_PageUp, Qt::NoModifier);
    EXPECT_FALSE(MainDocument.CellSelection.Stands());
    SelectBlock(TDrawnIn::EditorMouse);
    Press(Qt::Key_A);
    EXPECT_FALSE(MainDocument.CellSelection.Stands()) << "every slot selected";
    Window->SelectSlot(1);
    SelectBlock(TDrawnIn::EditorMouse);
    OpenFont(TFontBuilder().Height(5).Glyph(1, RowsOfCells(Base)));
    EXPECT_FALSE(MainDocument.CellSelection.Stands());
}

} // namespace
