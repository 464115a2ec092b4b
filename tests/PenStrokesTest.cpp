#include "edit/FontChanges.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/NamedCases.h"

namespace {

using TestCases::CaseName;
using TestCases::operator<<;

// Slot 0 is 8 x 12, empty but for pixel (7, 0), which is white: cells of 40 x 39.
class PenStrokes : public EditorTest {
protected:
    void OpenAndPick() {
        TRows Rows(12, std::vector<std::uint8_t>(8, 0));
        Rows[0][7] = 1;
        OpenFont(TFontBuilder().Height(12).Glyph(0, Rows));
        Click(Window->PaintBox, 0, 0);
    }

    // The middle of cell (Column, Row) of the editor.
    static QPoint Cell(int Column, int Row) { return {Column * 40 + 20, Row * 39 + 19}; }

    std::uint8_t Code(int Column, int Row) { return MainFont.Letters[0].Code(Column, Row); }

    // The cells holding Code.
    std::vector<std::pair<int, int>> CellsOf(std::uint8_t Wanted) {
        std::vector<std::pair<int, int>> Found;
        for (int Row = 0; Row < 12; ++Row)
            for (int Column = 0; Column < 8; ++Column)
                if (Code(Column, Row) == Wanted)
                    Found.push_back({Column, Row});
        return Found;
    }
};

struct TPenCase {
    const char* Name;
    // With Ctrl, and Shift for Empty.
    Qt::Key Key;
    Qt::MouseButton Button;
    std::uint8_t Code;
};

const TPenCase PenCases[] = {
    {"White", Qt::Key_1, Qt::LeftButton, 1},
    {"Grey", Qt::Key_2, Qt::LeftButton, 2},
    {"Silver", Qt::Key_3, Qt::LeftButton, 3},
    {"Empty", Qt::Key_E, Qt::LeftButton, 0},
    {"GreyWithTheRightButtonPaintsEmpty", Qt::Key_2, Qt::RightButton, 0},
};

Qt::KeyboardModifiers ModifiersOf(const TPenCase& Case) {
    return Case.Key == Qt::Key_E ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier;
}

class PenStrokesPen : public PenStrokes, public ::testing::WithParamInterface<TPenCase> {};

// A straight stroke reported at its two ends only sets every cell between them.
TEST_P(PenStrokesPen, AFastStraightStrokeLeavesNoGap) {
    OpenAndPick();
    Press(GetParam().Key, ModifiersOf(GetParam()));
    // Row 0 first filled with silver, so that even an empty stroke shows.
    for (int Column = 0; Column < 8; ++Column)
        MainFont.Letters[0].Code(Column, 0) = 3;
    Drag(Window->PaintBox_editchar, {Cell(0, 0), Cell(7, 0)}, GetParam().Button);
    for (int Column = 0; Column < 8; ++Column)
        EXPECT_EQ(Code(Column, 0), GetParam().Code) << Column;
    EXPECT_EQ(CellsOf(GetParam().Code == 0 ? 3 : GetParam().Code).size(),
              GetParam().Code == 0 ? 0u : 8u);
}

// A diagonal stroke reported at its two ends sets the cells of the straight line between them.
TEST_P(PenStrokesPen, AFastDiagonalStrokeSetsTheCellsOfTheLine) {
    OpenAndPick();
    Press(GetParam().Key, ModifiersOf(GetParam()));
    for (std::uint8_t& Pixel : MainFont.Letters[0].Data)
        Pixel = GetParam().Code == 0 ? 3 : 0;
    Drag(Window->PaintBox_editchar, {Cell(0, 0), Cell(7, 11)}, GetParam().Button);
    const std::vector<std::pair<int, int>> Line = {{0, 0}, {1, 1}, {1, 2},  {2, 3},
                                                   {3, 4}, {3, 5}, {4, 6},  {4, 7},
                                                   {5, 8}, {6, 9}, {6, 10}, {7, 11}};
    EXPECT_EQ(CellsOf(GetParam().Code), Line);
}

INSTANTIATE_TEST_SUITE_P(Pens, PenStrokesPen, ::testing::ValuesIn(PenCases), CaseName);

TEST_F(PenStrokes, AStrokeIsOneUndoStepAndBothViewsFollowIt) {
    OpenAndPick();
    const Ttipofont1 Opened = MainFont;
    Press(Qt::Key_2);
    QWindow* Screen = Window->Handle()->windowHandle();
    const auto At = [&](QPoint Point) {
        return Window->PaintBox_editchar->Handle()->mapTo(Window->Handle(), Point);
    };
    QTest::mousePress(Screen, Qt::LeftButton, {}, At(Cell(0, 5)));
    QTest::mouseMove(Screen, At(Cell(3, 5)));
    // During the stroke: the editor, the overview and the cell label follow.
    EXPECT_EQ(PixelOf(Window->PaintBox_editchar, 3 * 40 + 20, 5 * 39 + 19), clGray);
    EXPECT_EQ(PixelOf(Window->PaintBox, 3, 5), clGray);
    EXPECT_EQ(Window->Label2->Caption(), "3,5");
    QTest::mouseMove(Screen, At(Cell(3, 8)));
    QTest::mouseRelease(Screen, Qt::LeftButton, {}, At(Cell(3, 8)));
    EXPECT_EQ(CellsOf(2).size(), 7u);
    EXPECT_TRUE(Consistent(MainFont));
    Press(Qt::Key_Z);
    EXPECT_EQ(MainFont, Opened);
    Press(Qt::Key_Y);
    EXPECT_EQ(CellsOf(2).size(), 7u);
}

// With the Toggle pen a press toggles as always, and dragging paints nothing.
TEST_F(PenStrokes, TheTogglePenTogglesAndDoesNotPaint) {
    OpenAndPick();
    Press(Qt::Key_2);
    Press(Qt::Key_T);
    EXPECT_TRUE(Item("Draw", "Toggle")->Checked());
    Drag(Window->PaintBox_editchar, {Cell(7, 0), Cell(7, 6)});
    EXPECT_EQ(Code(7, 0), 0);
    EXPECT_EQ(CellsOf(1).size(), 0u);
    Drag(Window->PaintBox_editchar, {Cell(2, 2), Cell(5, 2)}, Qt::RightButton);
    EXPECT_EQ(CellsOf(1), (std::vector<std::pair<int, int>>{{2, 2}}));
}

// A stroke repaints only the cells it changes; the views then show exactly what painting them whole
// shows.
TEST_F(PenStrokes, APartlyRepaintedViewMatchesAWholeRepaint) {
    OpenAndPick();
    Press(Qt::Key_3);
    Drag(Window->PaintBox_editchar, {Cell(0, 11), Cell(7, 2), Cell(2, 5), Cell(6, 9)});
    Press(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    Drag(Window->PaintBox_editchar, {Cell(7, 0), Cell(3, 6)}, Qt::RightButton);
    for (TPaintBox* Box : {Window->PaintBox_editchar, Window->PaintBox})
        EXPECT_EQ(PixelsUnlikeAWholeRepaint(Box), 0u);
}

TEST_F(PenStrokes, TheChosenPenIsCheckedInTheMenu) {
    EXPECT_TRUE(Item("Draw", "Toggle")->Checked());
    Press(Qt::Key_3);
    EXPECT_TRUE(Item("Draw", "Silver")->Checked());
    EXPECT_FALSE(Item("Draw", "Toggle")->Checked());
    EXPECT_EQ(Window->Pen.Kind(), TPenKind::Silver);
}

// A stroke that leaves the glyph and the box paints only the glyph's cells, and comes back in.
TEST_F(PenStrokes, AStrokeOutsideTheGlyphPaintsOnlyItsCells) {
    OpenAndPick();
    Press(Qt::Key_1);
    Drag(Window->PaintBox_editchar, {Cell(6, 3), {-60, 3 * 39 + 19}, Cell(1, 3)});
    EXPECT_EQ(CellsOf(1).size(), 7u + 1u) << "row 3 from column 0 to 6, and pixel (7, 0)";
}

} // namespace
