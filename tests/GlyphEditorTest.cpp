/*
 * Drives the glyph editor box with simulated clicks and moves and checks the pixels painted, the
 * codes in MainFont and the labels. A test opens a font, clicks the overview to select a slot,
 * then acts on the editor at points worked out from the cell size. The numbers rest on a box of
 * 321 x 474 pixels: a cell is 321 / width by 474 / rows, rounded down, so an 8 x 12 glyph gets 40
 * by 39. The font, the selection and the cell size are shared state, so the pick has to come
 * before the edit.
 */
#include "tests/support/EditorFixture.h"
#include "tests/support/NamedCases.h"

#include <QMouseEvent>

namespace {

using TestCases::CaseName;
using TestCases::operator<<;

// A glyph of 8 x 12 in slot 0 with pixel (2, 3) set to Code, and an absent slot 1.
TFontBuilder EightByTwelve(std::uint8_t Code = 1) {
    TRows Rows(12, std::vector<std::uint8_t>(8, 0));
    Rows[3][2] = Code;
    Rows[11][7] = 3;
    return TFontBuilder().Height(12).Glyph(0, Rows);
}

class GlyphEditor : public EditorTest {
protected:
    // The click selects the slot under OverviewX. Slots there start one glyph width plus one
    // apart: with 8-wide glyphs slot 1 starts at x = 9, with 2-wide ones slot 2 starts at x = 6.
    void OpenAndPick(const TFontBuilder& Font, int OverviewX = 0) {
        OpenFont(Font);
        Click(Window->PaintBox, OverviewX, 0);
    }

    TPaintBox* Editor() { return Window->PaintBox_editchar; }
    TColor EditorPixel(int X, int Y) { return PixelOf(Editor(), X, Y); }
    // Codes lie row by row, so pixel (2, 3) of an 8-wide glyph is index 3 * 8 + 2 = 26.
    std::uint8_t Code(int Slot, int Index) { return MainFont.Letters[Slot].Data[Index]; }

    std::vector<int> SilverAlongRow(int Y) {
        std::vector<int> Found;
        for (int X = 0; X < Editor()->Width(); ++X)
            if (EditorPixel(X, Y) == clSilver)
                Found.push_back(X);
        return Found;
    }

    std::vector<int> SilverAlongColumn(int X) {
        std::vector<int> Found;
        for (int Y = 0; Y < Editor()->Height(); ++Y)
            if (EditorPixel(X, Y) == clSilver)
                Found.push_back(Y);
        return Found;
    }

    // Starts at 0 and stops at or below Last: Multiples(3, 320) ends at 318. Step has to be
    // positive for the loop to end.
    static std::vector<int> Multiples(int Step, int Last) {
        std::vector<int> Values;
        for (int Value = 0; Value <= Last; Value += Step)
            Values.push_back(Value);
        return Values;
    }
};

TEST_F(GlyphEditor, WithNoSelectionTheBoxIsBlackAndTheSlotReadsMinusOne) {
    EXPECT_EQ(Window->Label1->Caption(), "-1");
    EXPECT_EQ(EditorPixel(0, 0), clBlack);
    EXPECT_EQ(EditorPixel(320, 473), clBlack);
}

TEST_F(GlyphEditor, WithNoSelectionClicksAndMovesDoNothing) {
    OpenFont(EightByTwelve());
    Click(Editor(), 100, 136);
    QTest::mouseMove(Editor()->Handle(), QPoint(50, 50));
    EXPECT_EQ(Code(0, 3 * 8 + 2), 1);
    EXPECT_EQ(Window->Label2->Caption(), "X,Y");
    EXPECT_EQ(Window->Label1->Caption(), "-1");
}

TEST_F(GlyphEditor, AnEightByTwelveGlyphGetsCellsOf40By39) {
    OpenAndPick(EightByTwelve());
    EXPECT_EQ(Window->Label1->Caption(), "0");
    EXPECT_EQ(CellWidth, 40);
    EXPECT_EQ(CellHeight, 39);
    EXPECT_EQ(SilverAlongRow(1), Multiples(40, 320));
    EXPECT_EQ(SilverAlongColumn(1), Multiples(39, 468));
}

TEST_F(GlyphEditor, FillsTheCellOfAPixelInsideTheGrid) {
    OpenAndPick(EightByTwelve(2));
    // Cell (2, 3) lies between grid lines at x 80 and 120 and y 117 and 156. These points are two
    // opposite inner corners and one near the middle; the next four lie on the lines themselves.
    for (const auto& [X, Y] : {std::pair{81, 118}, {119, 155}, {100, 136}})
        EXPECT_EQ(EditorPixel(X, Y), clGray) << X << "," << Y;
    for (const auto& [X, Y] : {std::pair{80, 118}, {120, 140}, {100, 117}, {100, 156}})
        EXPECT_EQ(EditorPixel(X, Y), clSilver) << X << "," << Y;
    EXPECT_EQ(EditorPixel(41, 118), clBlack);
    EXPECT_EQ(EditorPixel(7 * 40 + 5, 11 * 39 + 5), clSilver);
}

// Slot 0 has a pixel where slot 2 has none, and slot 2 one where slot 0 has none.
TEST_F(GlyphEditor, ShowsAndEditsTheSelectedSlot) {
    // Both glyphs are 2 x 2, so cells are 160 by 237: (200, 300) is pixel (1, 1), and (200, 10) is
    // pixel (1, 0), index 1.
    OpenAndPick(TFontBuilder().Height(2).Glyph(0, {{1, 0}, {0, 0}}).Glyph(2, {{0, 0}, {0, 3}}), 6);
    ASSERT_EQ(SelectedGlyph, 2);
    EXPECT_EQ(Window->Label1->Caption(), "2");
    EXPECT_EQ(EditorPixel(10, 10), clBlack);
    EXPECT_EQ(EditorPixel(200, 300), clSilver);
    Click(Editor(), 200, 10);
    EXPECT_EQ(Code(2, 1), 1);
    EXPECT_EQ(Code(0, 1), 0);
}

TEST_F(GlyphEditor, AClickTogglesThePixelAndBothViewsFollow) {
    OpenAndPick(EightByTwelve(0));
    Click(Editor(), 100, 136);
    EXPECT_EQ(Code(0, 3 * 8 + 2), 1);
    EXPECT_EQ(EditorPixel(100, 136), clWhite);
    EXPECT_EQ(PixelOf(Window->PaintBox, 2, 3), clWhite);
    Click(Editor(), 81, 118, Qt::RightButton);
    EXPECT_EQ(Code(0, 3 * 8 + 2), 0);
    EXPECT_EQ(EditorPixel(100, 136), clBlack);
    EXPECT_EQ(PixelOf(Window->PaintBox, 2, 3), clBlack);
}

TEST_F(GlyphEditor, AClickRepaintsTheEditorThenTheOverview) {
    OpenAndPick(EightByTwelve());
    RecordRepaints();
    Click(Editor(), 100, 136);
    EXPECT_EQ(Repaints, (std::vector<std::string>{"editor", "overview"}));
}

// The first font's slot 0 is 8 x 12 with pixel (7, 0) white; opening another font repaints only
// the overview, so the editor still shows that glyph when the first click on the new one comes.
struct TAfterOpenCase {
    const char* Name;
    TRows Second;
    Qt::Key Pen;
};

TRows RowsWith(int Width, int Height, int Column, int Row, std::uint8_t Code) {
    TRows Rows(Height, std::vector<std::uint8_t>(Width, 0));
    Rows[Row][Column] = Code;
    return Rows;
}

// Each second glyph's set pixel lies away from the cell hit at (100, 136), which is (2, 3) at 8 x
// 12, (1, 1) at 4 x 6 and (5, 5) at 16 x 20. Painting only that cell would leave the new pixel
// missing and the old one showing.
const TAfterOpenCase AfterOpen[] = {
    {"ToggleOnAGlyphOfTheSameSize", RowsWith(8, 12, 0, 11, 3), Qt::Key_T},
    {"ToggleOnASmallerGlyph", RowsWith(4, 6, 3, 5, 2), Qt::Key_T},
    {"StrokeOnAGlyphOfTheSameSize", RowsWith(8, 12, 0, 11, 3), Qt::Key_2},
    {"StrokeOnALargerGlyph", RowsWith(16, 20, 15, 19, 1), Qt::Key_3},
};

class GlyphEditorAfterOpen : public GlyphEditor,
                             public ::testing::WithParamInterface<TAfterOpenCase> {};

TEST_P(GlyphEditorAfterOpen, TheFirstEditShowsTheNewGlyphWhole) {
    OpenAndPick(TFontBuilder().Height(12).Glyph(0, RowsWith(8, 12, 7, 0, 1)));
    Press(GetParam().Pen);
    const int Rows = static_cast<int>(GetParam().Second.size());
    OpenFont(TFontBuilder().Height(static_cast<std::uint8_t>(Rows)).Glyph(0, GetParam().Second),
             "second.ff1");
    Click(Editor(), 100, 136);
    for (TPaintBox* Box : {Editor(), Window->PaintBox})
        EXPECT_EQ(PixelsUnlikeAWholeRepaint(Box), 0u);
}

INSTANTIATE_TEST_SUITE_P(Fonts, GlyphEditorAfterOpen, ::testing::ValuesIn(AfterOpen), CaseName);

// Where the picture shows the glyph as it was, a click paints only the cell it toggles.
TEST_F(GlyphEditor, AClickOnACurrentPicturePaintsOnlyItsCell) {
    OpenAndPick(EightByTwelve());
    std::vector<TRect> Painted;
    // Paint takes the old handler before the new one replaces it, so the wrapper can note the clip
    // rectangle and then paint as usual.
    Editor()->OnPaint = [&, Paint = Editor()->OnPaint](TObject* Sender) {
        Painted.push_back(Editor()->Canvas->ClipRect());
        Paint(Sender);
    };
    Click(Editor(), 100, 136);
    ASSERT_EQ(Painted.size(), 1u);
    // Left is 2 * 40 and top 3 * 39. Right and bottom are exclusive and take in the closing grid
    // lines: 80 + 40 + 1 and 117 + 39 + 1.
    EXPECT_EQ(Painted[0], (TRect{80, 117, 121, 157}));
}

struct TToggleCase {
    const char* Name;
    std::uint8_t Before;
    bool Double;
    std::uint8_t After;
};

// A set pixel always becomes 0, an empty one 1; each press of a double click counts.
const TToggleCase Toggles[] = {
    {"EmptyBecomesWhite", 0, false, 1}, {"WhiteBecomesEmpty", 1, false, 0},
    {"GreyBecomesEmpty", 2, false, 0},  {"SilverBecomesEmpty", 3, false, 0},
    {"DoubleClickOnEmpty", 0, true, 0}, {"DoubleClickOnSilver", 3, true, 1},
};

class GlyphEditorToggle : public GlyphEditor, public ::testing::WithParamInterface<TToggleCase> {};

TEST_P(GlyphEditorToggle, ChangesThePixelCode) {
    OpenAndPick(EightByTwelve(GetParam().Before));
    if (GetParam().Double)
        DoubleClick(Editor(), 100, 136);
    else
        Click(Editor(), 100, 136);
    EXPECT_EQ(Code(0, 3 * 8 + 2), GetParam().After);
}

INSTANTIATE_TEST_SUITE_P(Codes, GlyphEditorToggle, ::testing::ValuesIn(Toggles), CaseName);

struct TOutsideCase {
    const char* Name;
    int X, Y;
};

// Grid cells right of or below the glyph hold none of its pixels, so clicks there change nothing.
const TOutsideCase OutsideClicks[] = {
    {"LastPixelColumnOfTheBox", 320, 10},
    {"LastPixelColumnOnTheLastRow", 320, 11 * 39 + 5},
    {"BelowTheLastRow", 10, 468},
    {"BottomOfTheBox", 10, 473},
};

class GlyphEditorOutside : public GlyphEditor,
                           public ::testing::WithParamInterface<TOutsideCase> {};

// x = 320 is column 8, one past the last. Used unchecked in row 0 it would give index 8, which is
// pixel (0, 1), and in row 11 index 96, past the end. Comparing the whole font catches a change to
// a wrong pixel too.
TEST_P(GlyphEditorOutside, ClickChangesNothing) {
    OpenAndPick(EightByTwelve());
    const Ttipofont1 Before = MainFont;
    Click(Editor(), GetParam().X, GetParam().Y);
    EXPECT_EQ(MainFont, Before);
}

INSTANTIATE_TEST_SUITE_P(Cells, GlyphEditorOutside, ::testing::ValuesIn(OutsideClicks), CaseName);

// Cells are 321 / 100 = 3 wide, so 107 columns fit and 100 to 106 are empty. x = 301 is column
// 100; x = 298 is column 99, which in row 1 is the last code, 199.
TEST_F(GlyphEditor, AHundredPixelGlyphLeavesSevenEmptyColumns) {
    TRows Rows(2, std::vector<std::uint8_t>(100, 0));
    OpenAndPick(TFontBuilder().Height(2).Glyph(0, Rows));
    EXPECT_EQ(CellWidth, 3);
    EXPECT_EQ(CellHeight, 237);
    EXPECT_EQ(SilverAlongRow(1), Multiples(3, 320));
    const Ttipofont1 Before = MainFont;
    Click(Editor(), 301, 5);
    Click(Editor(), 301, 240);
    EXPECT_EQ(MainFont, Before);
    Click(Editor(), 298, 240);
    EXPECT_EQ(Code(0, 199), 1);
}

// No rows means no divisor for the cell height, so neither painting nor the mouse may depend on
// one. The catcher is in place before the pick, so a message from the first paint counts too.
TEST_F(GlyphEditor, AGlyphWithNoRowsShowsABlackBoxAndIgnoresTheMouse) {
    OpenFont(TFontBuilder().Height(0).Slot(0, 8, 386));
    TMessageCatcher Catcher;
    Click(Window->PaintBox, 0, 0);
    ASSERT_EQ(SelectedGlyph, 0);
    EXPECT_EQ(Window->Label1->Caption(), "0");
    EXPECT_EQ(EditorPixel(0, 0), clBlack);
    EXPECT_EQ(EditorPixel(40, 100), clBlack);
    Click(Editor(), 10, 10);
    QTest::mouseMove(Editor()->Handle(), QPoint(30, 30));
    EXPECT_EQ(Window->Label2->Caption(), "X,Y");
    EXPECT_TRUE(Catcher.Messages.empty());
}

struct TMoveCase {
    const char* Name;
    int X, Y;
    const char* Shown;
};

// The label is not limited to the glyph: (320, 470) gives 320 / 40 = 8 and 470 / 39 = 12, each one
// past the last.
const TMoveCase Moves[] = {
    {"InsideTheGlyph", 100, 136, "2,3"},
    {"PastTheGlyph", 320, 470, "8,12"},
    {"FirstCell", 39, 38, "0,0"},
};

class GlyphEditorMove : public GlyphEditor, public ::testing::WithParamInterface<TMoveCase> {};

TEST_P(GlyphEditorMove, ShowsTheCellUnderTheMouse) {
    OpenAndPick(EightByTwelve());
    QTest::mouseMove(Editor()->Handle(), QPoint(GetParam().X, GetParam().Y));
    EXPECT_EQ(Window->Label2->Caption(), GetParam().Shown);
}

INSTANTIATE_TEST_SUITE_P(Positions, GlyphEditorMove, ::testing::ValuesIn(Moves), CaseName);

// The division drops the fraction toward zero: -50 / 40 is -1 and -80 / 39 is -2, but -39 / 40 and
// -1 / 39 are 0.
TEST_F(GlyphEditor, DraggingOutsideShowsCellsTowardZeroAndBeyond) {
    OpenAndPick(EightByTwelve());
    QTest::mousePress(Editor()->Handle(), Qt::LeftButton, {}, QPoint(5, 5));
    for (const auto& [X, Y, Shown] : {std::tuple{-50, -1, "-1,0"}, {-39, -80, "0,-2"}}) {
        const QPointF At(X, Y);
        // Built by hand so that the point can lie outside the box with the left button held.
        // NoButton is the button that caused the event, and a move has none.
        QMouseEvent Move(QEvent::MouseMove, At, Editor()->Handle()->mapToGlobal(At), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Editor()->Handle(), &Move);
        EXPECT_EQ(Window->Label2->Caption(), Shown);
    }
    QTest::mouseRelease(Editor()->Handle(), Qt::LeftButton, {}, QPoint(5, 5));
}

// Slot 1 is absent, so the box goes black without a grid while the cell size stays at slot 0's 40
// by 39. The label still divides by it, 85 / 40 = 2 and 80 / 39 = 2, but a click finds no pixel to
// change.
TEST_F(GlyphEditor, AnAbsentSlotKeepsTheLastCellSize) {
    OpenAndPick(EightByTwelve());
    Click(Window->PaintBox, 10, 0);
    ASSERT_EQ(SelectedGlyph, 1);
    EXPECT_EQ(EditorPixel(100, 136), clBlack);
    EXPECT_EQ(EditorPixel(0, 0), clBlack);
    EXPECT_EQ(CellWidth, 40);
    EXPECT_EQ(CellHeight, 39);
    QTest::mouseMove(Editor()->Handle(), QPoint(85, 80));
    EXPECT_EQ(Window->Label2->Caption(), "2,2");
    const Ttipofont1 Before = MainFont;
    Click(Editor(), 100, 136);
    EXPECT_EQ(MainFont, Before);
}

} // namespace
