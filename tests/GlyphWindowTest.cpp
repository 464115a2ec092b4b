// The glyph window through the real windows: square cells at every zoom, the keyboard's pixel
// cursor, and the same font, selection and history as the window's glyph editor.

#include "edit/FontChanges.h"
#include "editor/views/GlyphForm.h"
#include "editor/views/StatusLine.h"
#include "platform/WindowPlacement.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/NamedCases.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <QWheelEvent>

namespace {

using TestCases::CaseName;
using TestCases::operator<<;

// Slot 0 is 4 x 3 (1 0 0 2 / 0 3 0 0 / 0 0 0 0), slot 1 is 2 x 3 and empty; the window shows
// slot 0.
class GlyphWindow : public EditorTest {
protected:
    void OpenAndShow() {
        OpenFont(TFontBuilder()
                     .Height(3)
                     .Glyph(0, {{1, 0, 0, 2}, {0, 3, 0, 0}, {0, 0, 0, 0}})
                     .Glyph(1, {{0, 0}, {0, 0}, {0, 0}}));
        Click(Window->PaintBox, 0, 0);
        Press(Qt::Key_E);
        ASSERT_TRUE(Commands().GlyphWindow);
        ASSERT_TRUE(Glyphs().Visible());
        Glyphs().SetZoom(16);
    }

    TGlyphForm& Glyphs() { return *Commands().GlyphWindow; }
    QWidget* Grid() { return Glyphs().Grid->Handle(); }
    std::uint8_t Code(int Slot, int Column, int Row) {
        return MainFont.Letters[Slot].Code(Column, Row);
    }

    // A shortcut of the glyph window, typed in it while it is the active window.
    void GlyphWindowKey(Qt::Key Pressed) {
        Glyphs().Handle()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(Glyphs().Handle()));
        QTest::keyClick(Grid(), Pressed, Qt::ControlModifier);
    }

    // A key as the keyboard sends it to the grid: pressed and let go.
    void Key(Qt::Key Pressed, Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
        Send(QEvent::KeyPress, Pressed, Modifiers);
        Send(QEvent::KeyRelease, Pressed, Modifiers);
    }

    void Send(QEvent::Type Type, Qt::Key Pressed, Qt::KeyboardModifiers Modifiers) {
        QKeyEvent Event(Type, Pressed, Modifiers);
        QApplication::sendEvent(Grid(), &Event);
    }

    // The colour the grid shows at the middle of a cell.
    TColor Shown(int Column, int Row) {
        Glyphs().Grid->Repaint();
        const int Zoom = Glyphs().Zoom();
        return Glyphs().Grid->Canvas->Pixels(Column * Zoom + Zoom / 2 - Glyphs().Grid->ScrollX(),
                                             Row * Zoom + Zoom / 2 - Glyphs().Grid->ScrollY());
    }

    ~GlyphWindow() override { Commands().GlyphWindow.reset(); }
};

TRect RectOf(const QRect& Rect) {
    return {Rect.left(), Rect.top(), Rect.right() + 1, Rect.bottom() + 1};
}

// The glyph window opens beside the window where the screen has room, else where it hides the
// least of the overview; the test's screen is too narrow for room beside the window, and the
// screen's top left corner, where a window opens unplaced, would hide the overview's top.
TEST_F(GlyphWindow, OpensBesideTheWindowHidingAsLittleOfTheOverviewAsItCan) {
    OpenAndShow();
    const QWidget& Overview = *Window->PaintBox->Handle();
    const QRect OverviewOnScreen(Overview.mapToGlobal(QPoint(0, 0)), Overview.size());
    const QRect Screen = Window->Handle()->screen()->availableGeometry();
    const QRect Placed = Glyphs().Handle()->frameGeometry();
    EXPECT_EQ(RectOf(Placed),
              PlacedBeside(RectOf(Screen), RectOf(Window->Handle()->frameGeometry()),
                           Placed.width(), Placed.height(), RectOf(OverviewOnScreen)));
    const auto Hidden = [&](const QRect& Frame) {
        const QRect Covered = Frame.intersected(OverviewOnScreen);
        return Covered.width() * Covered.height();
    };
    EXPECT_LT(Hidden(Placed), Hidden(QRect(Screen.topLeft(), Placed.size())));
    EXPECT_TRUE(Screen.contains(Placed)) << "the glyph window runs off the screen";
    // Closed and shown again, it stays where the user put it.
    Glyphs().Handle()->move(Placed.topLeft() + QPoint(-5, 7));
    Glyphs().Close();
    Press(Qt::Key_E);
    EXPECT_EQ(Glyphs().Handle()->frameGeometry().topLeft(), Placed.topLeft() + QPoint(-5, 7));
}

struct TKeysCase {
    const char* Name;
    // Keys, each pressed and let go; S marks Shift held with the next arrow.
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> Keys;
    // The codes of slot 0's first two rows after them.
    std::vector<std::uint8_t> Codes;
    TCell Cursor;
};

const Qt::KeyboardModifiers None = Qt::NoModifier;

const TKeysCase KeysCases[] = {
    {"OneSetsWhite", {{Qt::Key_Right, None}, {Qt::Key_1, None}}, {1, 1, 0, 2, 0, 3, 0, 0}, {1, 0}},
    {"TwoSetsGrey", {{Qt::Key_Down, None}, {Qt::Key_2, None}}, {1, 0, 0, 2, 2, 3, 0, 0}, {0, 1}},
    {"ThreeSetsSilver", {{Qt::Key_End, None}, {Qt::Key_3, None}}, {1, 0, 0, 3, 0, 3, 0, 0}, {3, 0}},
    {"ZeroEmpties", {{Qt::Key_0, None}}, {0, 0, 0, 2, 0, 3, 0, 0}, {0, 0}},
    {"DeleteEmpties",
     {{Qt::Key_Down, None}, {Qt::Key_Right, None}, {Qt::Key_Delete, None}},
     {1, 0, 0, 2, 0, 0, 0, 0},
     {1, 1}},
    {"SpaceTogglesASetPixelEmpty", {{Qt::Key_Space, None}}, {0, 0, 0, 2, 0, 3, 0, 0}, {0, 0}},
    {"SpaceTogglesAnEmptyPixelWhite",
     {{Qt::Key_Right, None}, {Qt::Key_Right, None}, {Qt::Key_Space, None}},
     {1, 0, 1, 2, 0, 3, 0, 0},
     {2, 0}},
    {"HomeGoesToTheRowsStart",
     {{Qt::Key_End, None}, {Qt::Key_Down, None}, {Qt::Key_Home, None}, {Qt::Key_2, None}},
     {1, 0, 0, 2, 2, 3, 0, 0},
     {0, 1}},
    {"TheCursorStaysOnTheGlyph",
     {{Qt::Key_Left, None}, {Qt::Key_Up, None}, {Qt::Key_1, None}},
     {1, 0, 0, 2, 0, 3, 0, 0},
     {0, 0}},
    {"ShiftArrowsPaintWithThePen",
     {{Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_Right, Qt::ShiftModifier}},
     {1, 2, 2, 2, 0, 3, 0, 0},
     {2, 0}},
    {"ShiftArrowAtTheEdgePaintsNothing",
     {{Qt::Key_Up, Qt::ShiftModifier}},
     {1, 0, 0, 2, 0, 3, 0, 0},
     {0, 0}},
};

class GlyphWindowKeys : public GlyphWindow, public ::testing::WithParamInterface<TKeysCase> {};

// The Grey pen is chosen, for Shift with the arrows.
TEST_P(GlyphWindowKeys, LeaveThePixelsAndTheCursor) {
    OpenAndShow();
    Item("Draw", "Grey")->Click();
    for (const auto& [Pressed, Modifiers] : GetParam().Keys)
        Key(Pressed, Modifiers);
    std::vector<std::uint8_t> Codes;
    for (int Row = 0; Row < 2; ++Row)
        for (int Column = 0; Column < 4; ++Column)
            Codes.push_back(Code(0, Column, Row));
    EXPECT_EQ(Codes, GetParam().Codes);
    EXPECT_EQ(Glyphs().Cursor(), GetParam().Cursor);
    EXPECT_TRUE(Consistent(MainFont));
}

INSTANTIATE_TEST_SUITE_P(Sequences, GlyphWindowKeys, ::testing::ValuesIn(KeysCases), CaseName);

TEST_F(GlyphWindow, EachKeyEditIsOneUndoStep) {
    OpenAndShow();
    const Ttipofont1 Opened = MainFont;
    Key(Qt::Key_3);
    Key(Qt::Key_Right);
    Key(Qt::Key_2);
    Press(Qt::Key_Z);
    EXPECT_EQ(Code(0, 1, 0), 0);
    EXPECT_EQ(Code(0, 0, 0), 3);
    Press(Qt::Key_Z);
    EXPECT_EQ(MainFont, Opened);
}

// Shift held over several arrows is one run and one step, and letting Shift go ends it.
TEST_F(GlyphWindow, ARunOfShiftArrowsIsOneUndoStep) {
    OpenAndShow();
    const Ttipofont1 Opened = MainFont;
    Item("Draw", "Grey")->Click();
    Send(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
    for (const Qt::Key Arrow : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down})
        Key(Arrow, Qt::ShiftModifier);
    Send(QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier);
    Send(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
    Key(Qt::Key_Left, Qt::ShiftModifier);
    Send(QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier);
    for (const auto& [Column, Row] : {std::pair{1, 0}, {2, 0}, {2, 1}, {1, 1}})
        EXPECT_EQ(Code(0, Column, Row), 2) << Column << "," << Row;
    Press(Qt::Key_Z);
    EXPECT_EQ(Code(0, 1, 1), 3) << "the second run is a step of its own";
    EXPECT_EQ(Code(0, 2, 1), 2);
    Press(Qt::Key_Z);
    EXPECT_EQ(MainFont, Opened) << "the first run, three cells, is one step";
}

// The Toggle pen toggles the pixel a Shift+arrow moves onto.
TEST_F(GlyphWindow, ShiftArrowsWithTheTogglePenToggle) {
    OpenAndShow();
    Key(Qt::Key_Down, Qt::ShiftModifier);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(Code(0, 0, 1), 1);
    EXPECT_EQ(Code(0, 1, 1), 0);
}

// Each way of selecting moves the window to the slot, its cursor to the top left pixel.
enum class TWay { Pick, NextSlot, ViewsTold };

struct TSelectCase {
    const char* Name;
    TWay Way;
};

const TSelectCase SelectCases[] = {
    {"PickInTheOverview", TWay::Pick},
    {"NextSlot", TWay::NextSlot},
    {"AnySelectionTheViewsHearOf", TWay::ViewsTold},
};

class GlyphWindowSelect : public GlyphWindow, public ::testing::WithParamInterface<TSelectCase> {};

TEST_P(GlyphWindowSelect, FollowsTheSelection) {
    OpenAndShow();
    Key(Qt::Key_Right);
    Key(Qt::Key_Down);
    switch (GetParam().Way) {
    case TWay::Pick:
        Click(Window->PaintBox, 6, 0);
        break;
    case TWay::NextSlot:
        Press(Qt::Key_PageDown, Qt::NoModifier);
        break;
    case TWay::ViewsTold:
        SelectedGlyph = 1;
        MainDocument.SelectionChanged();
        break;
    }
    ASSERT_EQ(SelectedGlyph, 1);
    EXPECT_EQ(Glyphs().Caption(), "Glyph window: slot 1");
    EXPECT_EQ(Glyphs().Cursor(), (TCell{0, 0}));
    EXPECT_EQ(Glyphs().Grid->ContentWidth(), 2 * Glyphs().Zoom() + 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, GlyphWindowSelect, ::testing::ValuesIn(SelectCases), CaseName);

TEST_F(GlyphWindow, TheCharacterBoxSelectsTheSlotThere) {
    OpenFont(TFontBuilder().Height(1).Glyph(66, {{1, 1}}).Glyph(67, {{2}}));
    Click(Window->PaintBox, 0, 0);
    Press(Qt::Key_E);
    TypeText(Window->Edit1->Handle(), "B");
    EXPECT_EQ(Glyphs().Caption(), "Glyph window: slot 67");
    EXPECT_EQ(Glyphs().Grid->ContentWidth(), Glyphs().Zoom() + 1);
}

TEST_F(GlyphWindow, UndoSelectsTheSlotItChangedThere) {
    OpenAndShow();
    Key(Qt::Key_2);
    Click(Window->PaintBox, 6, 0);
    ASSERT_EQ(Glyphs().Caption(), "Glyph window: slot 1");
    Press(Qt::Key_Z);
    EXPECT_EQ(Glyphs().Caption(), "Glyph window: slot 0");
}

// An edit in either window shows at once in the other, and in the overview.
TEST_F(GlyphWindow, AnEditInEitherWindowShowsInBoth) {
    OpenAndShow();
    Key(Qt::Key_Right);
    Key(Qt::Key_3);
    EXPECT_EQ(Shown(1, 0), clSilver);
    EXPECT_EQ(PixelOf(Window->PaintBox, 1, 0), clSilver);
    EXPECT_EQ(PixelOf(Window->PaintBox_editchar, 321 / 4 * 1 + 20, 474 / 3 / 2), clSilver);
    Click(Window->PaintBox_editchar, 321 / 4 * 2 + 20, 474 / 3 + 20);
    EXPECT_EQ(Code(0, 2, 1), 1);
    EXPECT_EQ(Shown(2, 1), clWhite);
    for (TPaintBox* Box : {Window->PaintBox_editchar, Window->PaintBox})
        EXPECT_EQ(PixelsUnlikeAWholeRepaint(Box), 0u);
}

// A stroke of a pen in the glyph window, as in the glyph editor: one step, the right button empty.
TEST_F(GlyphWindow, ThePensPaintStrokesInTheGlyphWindowToo) {
    OpenAndShow();
    const Ttipofont1 Opened = MainFont;
    Item("Draw", "Grey")->Click();
    QWidget* View = static_cast<QAbstractScrollArea*>(Grid())->viewport();
    const auto At = [&](int Column, int Row) { return QPoint(Column * 16 + 8, Row * 16 + 8); };
    QTest::mousePress(View, Qt::LeftButton, {}, At(0, 2));
    QTest::mouseMove(View, At(3, 2));
    QTest::mouseRelease(View, Qt::LeftButton, {}, At(3, 2));
    for (int Column = 0; Column < 4; ++Column)
        EXPECT_EQ(Code(0, Column, 2), 2) << Column;
    Press(Qt::Key_Z);
    EXPECT_EQ(MainFont, Opened);
}

TEST_F(GlyphWindow, ZoomStepsAndFits) {
    OpenAndShow();
    GlyphWindowKey(Qt::Key_Equal);
    EXPECT_EQ(Glyphs().Zoom(), 24);
    GlyphWindowKey(Qt::Key_Minus);
    GlyphWindowKey(Qt::Key_Minus);
    EXPECT_EQ(Glyphs().Zoom(), 12);
    for (int Step = 0; Step < 12; ++Step)
        GlyphWindowKey(Qt::Key_Minus);
    EXPECT_EQ(Glyphs().Zoom(), 2);
    GlyphWindowKey(Qt::Key_0);
    const int Fit = Glyphs().Zoom();
    EXPECT_LE(4 * Fit + 1, Glyphs().Grid->Width());
    EXPECT_LE(3 * Fit + 1, Glyphs().Grid->Height());
    EXPECT_TRUE(Fit == 64 || 4 * SteppedZoom(Fit, 1) + 1 > Glyphs().Grid->Width() ||
                3 * SteppedZoom(Fit, 1) + 1 > Glyphs().Grid->Height());
    QWidget* View = static_cast<QAbstractScrollArea*>(Grid())->viewport();
    const QPointF Middle(20, 20);
    QWheelEvent Wheel(Middle, View->mapToGlobal(Middle), {}, {0, -120}, Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(View, &Wheel);
    EXPECT_EQ(Glyphs().Zoom(), SteppedZoom(Fit, -1));
}

// At every zoom each pixel is a square of the zoom's size, one grid line between squares.
TEST_F(GlyphWindow, CellsAreSquareAtEveryZoom) {
    OpenAndShow();
    for (const int Zoom : GridZooms) {
        Glyphs().SetZoom(Zoom);
        Glyphs().Grid->ScrollTo(0, 0);
        Glyphs().Grid->Repaint();
        TCanvas& Canvas = *Glyphs().Grid->Canvas;
        // Pixel (1, 1) is silver: its square is all silver inside its grid lines.
        int Silver = 0;
        for (int Y = Zoom; Y <= 2 * Zoom; ++Y)
            for (int X = Zoom; X <= 2 * Zoom; ++X)
                Silver += Canvas.Pixels(X, Y) == clSilver;
        // The cursor's frame takes a corner of the picture, not this square.
        EXPECT_EQ(Silver, (Zoom - 1) * (Zoom - 1)) << Zoom;
    }
}

// Each window's bar tells of the cell pointed at in it: the glyph window's cursor, the mouse in
// the glyph editor.
TEST_F(GlyphWindow, TheStatusBarsSayWhereTheUserIs) {
    OpenAndShow();
    Key(Qt::Key_Down);
    Key(Qt::Key_Right);
    QTest::mouseMove(Window->PaintBox_editchar->Handle(), QPoint(321 / 4 * 3 + 5, 474 / 3 + 5));
    for (const TStatusLine* Status : {Commands().Status.get(), Glyphs().Status.get()}) {
        EXPECT_EQ(Status->Text(TStatusLine::File), "font.ff1");
        EXPECT_EQ(Status->Text(TStatusLine::Slot), "Slot 0, no character");
        EXPECT_EQ(Status->Text(TStatusLine::Size), "4 x 3");
        EXPECT_EQ(Status->Text(TStatusLine::Zoom), "Zoom 16x");
    }
    EXPECT_EQ(Glyphs().Status->Text(TStatusLine::Cell), "Cell 1,1: silver");
    EXPECT_EQ(Commands().Status->Text(TStatusLine::Cell), "Cell 3,1: empty");
    Key(Qt::Key_2);
    EXPECT_EQ(Commands().Status->Text(TStatusLine::File), "font.ff1*");
    EXPECT_EQ(Glyphs().Status->Text(TStatusLine::Cell), "Cell 1,1: grey");
    GlyphWindowKey(Qt::Key_Equal);
    EXPECT_EQ(Commands().Status->Text(TStatusLine::Zoom), "Zoom 24x");
    QTest::mouseMove(Window->PaintBox_editchar->Handle(), QPoint(320, 10));
    EXPECT_EQ(Commands().Status->Text(TStatusLine::Cell), "Outside the glyph");
}

// The bars read the cell again after every change under it, without the mouse moving: an edit by
// a key or a click, a scroll and a zoom.
TEST_F(GlyphWindow, TheStatusBarsReadTheCellAgainAfterEveryChange) {
    OpenAndShow();
    const auto EditorPoint = QPoint(321 / 4 + 5, 474 / 3 + 5);
    QTest::mouseMove(Window->PaintBox_editchar->Handle(), EditorPoint);
    EXPECT_EQ(Commands().Status->Text(TStatusLine::Cell), "Cell 1,1: silver");
    Key(Qt::Key_Down);
    Key(Qt::Key_Right);
    Key(Qt::Key_2);
    EXPECT_EQ(Commands().Status->Text(TStatusLine::Cell), "Cell 1,1: grey") << "a key edit";
    Click(Window->PaintBox_editchar, EditorPoint.x(), EditorPoint.y());
    EXPECT_EQ(Commands().Status->Text(TStatusLine::Cell), "Cell 1,1: empty") << "a click";
    EXPECT_EQ(Glyphs().Status->Text(TStatusLine::Cell), "Cell 1,1: empty");

    Glyphs().SetZoom(64);
    Glyphs().SetClientSize(100, 100);
    QTest::mouseMove(Grid(), QPoint(10, 10));
    EXPECT_EQ(Glyphs().Status->Text(TStatusLine::Cell), "Cell 0,0: white");
    Glyphs().Grid->ScrollTo(64, 0);
    EXPECT_EQ(Glyphs().Status->Text(TStatusLine::Cell), "Cell 1,0: empty") << "a scroll";
}

// Zooming keeps still what the user looks at: the point under the pointer for the wheel, the
// cursor for the keys, which brings it into view.
TEST_F(GlyphWindow, ZoomKeepsThePointUnderThePointerOrTheCursorInView) {
    OpenAndShow();
    // A window smaller than the glyph at every zoom from 24 on, so that it can scroll.
    Glyphs().SetClientSize(60, 60);
    Glyphs().SetZoom(24);
    QWidget* View = static_cast<QAbstractScrollArea*>(Grid())->viewport();
    const QPointF At(30, 30);
    const auto CellUnderPointer = [&] {
        return QPoint((Glyphs().Grid->ScrollX() + 30) / Glyphs().Zoom(),
                      (Glyphs().Grid->ScrollY() + 30) / Glyphs().Zoom());
    };
    QTest::mouseMove(View, At.toPoint());
    ASSERT_EQ(CellUnderPointer(), QPoint(1, 1));
    for (int Turn = 0; Turn < 3; ++Turn) {
        QWheelEvent Wheel(At, View->mapToGlobal(At), {}, {0, 120}, Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(View, &Wheel);
        EXPECT_EQ(CellUnderPointer(), QPoint(1, 1)) << "at zoom " << Glyphs().Zoom();
    }
    EXPECT_EQ(Glyphs().Zoom(), 64);
    EXPECT_EQ(Glyphs().Status->Text(TStatusLine::Cell), "Cell 1,1: silver");

    Glyphs().SetClientSize(120, 120);
    Glyphs().SetZoom(24);
    Glyphs().Grid->ScrollTo(0, 0);
    Key(Qt::Key_End);
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    for (int Step = 0; Step < 4; ++Step) {
        GlyphWindowKey(Qt::Key_Equal);
        const int Zoom = Glyphs().Zoom();
        EXPECT_GE(3 * Zoom, Glyphs().Grid->ScrollX()) << Zoom;
        EXPECT_LE(4 * Zoom + 1, Glyphs().Grid->ScrollX() + Glyphs().Grid->VisibleWidth()) << Zoom;
        EXPECT_LE(3 * Zoom + 1, Glyphs().Grid->ScrollY() + Glyphs().Grid->VisibleHeight()) << Zoom;
    }
    EXPECT_EQ(Glyphs().Status->Text(TStatusLine::Cell), "Cell 3,2: empty");
}

// An empty slot says how to make a glyph in it, in the picture and to assistive technology.
TEST_F(GlyphWindow, AnEmptySlotSaysHowToMakeAGlyph) {
    OpenAndShow();
    Window->SelectSlot(2);
    EXPECT_EQ(Glyphs().Grid->AccessibleDescription(),
              "Slot 2 is empty: Glyph > New glyph... makes one.");
    Glyphs().Grid->Repaint();
    int Written = 0;
    for (int Y = 0; Y < 30; ++Y)
        for (int X = 0; X < 200; ++X)
            Written += Glyphs().Grid->Canvas->Pixels(X, Y) != clBlack;
    EXPECT_GT(Written, 20) << "the hint is written";
}

TEST_F(GlyphWindow, TheCursorsCellIsToldToAssistiveTechnology) {
    OpenAndShow();
    Key(Qt::Key_Down);
    Key(Qt::Key_Right);
    EXPECT_EQ(Glyphs().Grid->AccessibleDescription(), "row 1, column 1, silver");
    Key(Qt::Key_Right);
    EXPECT_EQ(Glyphs().Grid->AccessibleDescription(), "row 1, column 2, empty");
}

TEST_F(GlyphWindow, ADoubleClickInTheOverviewOpensIt) {
    OpenFont(TFontBuilder().Height(1).Glyph(0, {{1}}).Glyph(1, {{2, 2}}));
    DoubleClick(Window->PaintBox, 3, 0);
    ASSERT_TRUE(Commands().GlyphWindow);
    EXPECT_TRUE(Glyphs().Visible());
    EXPECT_EQ(Glyphs().Caption(), "Glyph window: slot 1");
}

// The slot's character and code; a file with findings of ff1 check says how many, beside those of
// the design check (here the characters without a glyph).
TEST_F(GlyphWindow, TheStatusBarNamesTheCharacterAndTheFindings) {
    OpenFont(TFontBuilder().Height(1).Glyph(66, {{1}}).Slot(70, 4, 40000).Slot(71, 4, 40000),
             "odd.ff1");
    Click(Window->PaintBox, 3 * 2 * 0, 0);
    SelectedGlyph = 66;
    MainDocument.SelectionChanged();
    EXPECT_EQ(Commands().Status->Text(TStatusLine::Slot), "Slot 66 \"A\", code 65 (0x41)");
    EXPECT_EQ(Commands().Status->Text(TStatusLine::Findings), "ff1 check: 2 findings, \u26A0 92");
    OpenFont(TFontBuilder().Height(1).Glyph(66, {{1}}), "clean.ff1");
    EXPECT_EQ(Commands().Status->Text(TStatusLine::Findings), "\u26A0 94");
}

} // namespace

namespace {

// Every panel of a status bar shows its whole text at the window's default size.
void ExpectNoPanelCut(QWidget* Window) {
    const auto* Bar = Window->findChild<QStatusBar*>();
    ASSERT_NE(Bar, nullptr);
    for (const QLabel* Panel : Bar->findChildren<QLabel*>()) {
        if (Panel->text().isEmpty())
            continue;
        EXPECT_GE(Panel->visibleRegion().boundingRect().width(),
                  Panel->fontMetrics().horizontalAdvance(Panel->text()))
            << Panel->accessibleName().toStdString() << ": " << Panel->text().toStdString();
    }
}

TEST_F(GlyphWindow, NoPanelOfTheStatusBarsIsCutAtTheDefaultSizes) {
    OpenAndShow();
    Window->SelectSlot(127);
    Glyphs().SetZoom(64);
    QTest::mouseMove(Grid(), QPoint(5, 5));
    Commands().Status->SetNote("Saved a copy as font_copy.bdf; font.ff1 still has unsaved edits");
    QApplication::processEvents();
    ExpectNoPanelCut(Glyphs().Handle());
    ExpectNoPanelCut(Window->Handle());
}

} // namespace

namespace {

// With no slot selected the size panel is empty; an empty slot's says so.
TEST_F(GlyphWindow, TheSizePanelSaysEmptyOnlyOfASelectedSlot) {
    OpenAndShow();
    Window->SelectSlot(2);
    EXPECT_EQ(Commands().Status->Text(TStatusLine::Size), "empty");
    SelectedGlyph = -1;
    MainDocument.Views.FontChanged();
    EXPECT_EQ(Commands().Status->Text(TStatusLine::Size), "");
    EXPECT_EQ(Commands().Status->Text(TStatusLine::Slot), "No slot selected");
}

} // namespace
