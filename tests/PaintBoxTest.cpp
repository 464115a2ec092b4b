// The paint box through real toolkit events: painting on demand, presses, double clicks and moves.

#include "platform/PaintBox.h"
#include "platform/Label.h"
#include "platform/ScrollingPaintBox.h"
#include "platform/StatusBar.h"
#include "tests/support/TestForm.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// Also holds moves and the marked pixel, where Button is just a filler.
struct TPress {
    TMouseButton Button;
    int X;
    int Y;
};

class PaintBoxTest : public ::testing::Test {
protected:
    // The form stays hidden here, so that a test can check the box before it is shown.
    PaintBoxTest() : Box(Form.Make<TPaintBox>()) {
        Form.SetClientSize(200, 100);
        Box->SetBounds(10, 20, 50, 40);
        // Everything is black but the pixel at Marked, so a test that changes Marked can tell a
        // fresh painting from an old one.
        Box->OnPaint = [this](TObject*) {
            ++Paints;
            Box->Canvas->Brush.Color = clBlack;
            Box->Canvas->FillRect(Box->ClientRect());
            Box->Canvas->Pixels(Marked.X, Marked.Y) = clWhite;
        };
        Box->OnMouseDown = [this](TObject*, TMouseButton Button, TShiftState, int X, int Y) {
            Presses.push_back({Button, X, Y});
        };
        Box->OnMouseMove = [this](TObject*, TShiftState, int X, int Y) {
            Moves.push_back({TMouseButton::mbLeft, X, Y});
        };
    }

    QImage Shown() { return Box->Handle()->grab().toImage(); }

    // Declared before Box, whose initialiser already calls Form.Make.
    TTestForm Form;
    TPaintBox* Box;
    int Paints = 0;
    TPress Marked{TMouseButton::mbLeft, 3, 4};
    std::vector<TPress> Presses;
    std::vector<TPress> Moves;
};

TEST_F(PaintBoxTest, RepaintDoesNothingWhileHidden) {
    Box->Repaint();
    EXPECT_EQ(Paints, 0);
}

TEST_F(PaintBoxTest, RepaintPaintsAtOnceWhenShowing) {
    Form.Show();
    // Showing the form may have painted already, so the test counts from here. No event loop runs
    // between Repaint and the check, so a painting that was merely queued would not be counted.
    const int Before = Paints;
    Marked = {TMouseButton::mbLeft, 7, 9};
    Box->Repaint();
    EXPECT_EQ(Paints, Before + 1);
    // The canvas is read after the handler has returned, so it must keep its raster between
    // paintings.
    EXPECT_EQ(TColor(Box->Canvas->Pixels(7, 9)), clWhite);
    EXPECT_EQ(Box->Canvas->Width(), 50);
    EXPECT_EQ(Box->Canvas->Height(), 40);
}

// The smoke run of the layer: a shown form paints its box, a click reaches the handler, and the
// screen shows the raster the handler drew.
TEST_F(PaintBoxTest, ShowsWhatThePaintHandlerDrew) {
    TLabel* Label = Form.Make<TLabel>();
    // Replaces the fixture's handler, so Presses stays empty in this test.
    Box->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int X, int Y) {
        Marked = {TMouseButton::mbLeft, X, Y};
        Label->SetCaption(std::to_string(X) + "," + std::to_string(Y));
        Box->Repaint();
    };
    Form.Show();
    QTest::mouseClick(Box->Handle(), Qt::LeftButton, {}, QPoint(12, 30));
    const QImage Image = Shown();
    // The mask drops the alpha byte of the pixel. The black neighbour at (11, 30) shows that the
    // mark is exactly where the click was.
    EXPECT_EQ(Image.pixel(12, 30) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(Image.pixel(11, 30) & 0xFFFFFF, 0u);
    EXPECT_EQ(static_cast<QLabel*>(Label->Handle())->text().toStdString(), "12,30");
}

TEST_F(PaintBoxTest, AnyButtonPressIsAMouseDown) {
    Form.Show();
    QTest::mousePress(Box->Handle(), Qt::RightButton, {}, QPoint(5, 6));
    QTest::mouseRelease(Box->Handle(), Qt::RightButton, {}, QPoint(5, 6));
    QTest::mousePress(Box->Handle(), Qt::MiddleButton, {}, QPoint(1, 2));
    QTest::mouseRelease(Box->Handle(), Qt::MiddleButton, {}, QPoint(1, 2));
    // Two presses and two releases give two entries, so a release must not count as a mouse down.
    ASSERT_EQ(Presses.size(), 2u);
    EXPECT_EQ(Presses[0].Button, TMouseButton::mbRight);
    EXPECT_EQ(Presses[0].X, 5);
    EXPECT_EQ(Presses[0].Y, 6);
    EXPECT_EQ(Presses[1].Button, TMouseButton::mbMiddle);
}

// Sent through the window system's entry, so the toolkit itself turns the second press into a
// double click.
TEST_F(PaintBoxTest, TheSecondPressOfADoubleClickIsAnotherMouseDown) {
    int DoubleClicks = 0;
    // Checking the count inside the handler fixes the order: the second OnMouseDown comes before
    // OnDblClick.
    Box->OnDblClick = [&](TObject*) {
        EXPECT_EQ(Presses.size(), 2u) << "after the second press";
        ++DoubleClicks;
    };
    Form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.Handle()));
    // These are window coordinates: (18, 28) less the box's corner (10, 20) gives the (8, 8)
    // expected below.
    QTest::mouseDClick(Form.Handle()->windowHandle(), Qt::LeftButton, {}, QPoint(18, 28));
    ASSERT_EQ(Presses.size(), 2u);
    EXPECT_EQ(Presses[1].X, 8);
    EXPECT_EQ(Presses[1].Y, 8);
    EXPECT_EQ(DoubleClicks, 1);
}

TEST_F(PaintBoxTest, MovesAreReportedWithNoButtonHeld) {
    Form.Show();
    QTest::mouseMove(Box->Handle(), QPoint(20, 25));
    // Must stop the test when it fails, since back() on an empty vector is undefined.
    ASSERT_FALSE(Moves.empty());
    EXPECT_EQ(Moves.back().X, 20);
    EXPECT_EQ(Moves.back().Y, 25);
}

TEST_F(PaintBoxTest, MovesOutsideWhileAButtonIsHeldHaveNegativeCoordinates) {
    Form.Show();
    QTest::mousePress(Box->Handle(), Qt::LeftButton, {}, QPoint(4, 4));
    const QPointF Outside(-7.5, -3);
    // Built by hand because QTest::mouseMove takes whole pixels. The changed button is none, as
    // for every move, while the left one is listed as held.
    QMouseEvent Move(QEvent::MouseMove, Outside, Box->Handle()->mapToGlobal(Outside), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Box->Handle(), &Move);
    ASSERT_FALSE(Moves.empty());
    // Cutting -7.5 towards zero would give -7, a pixel nearer to the box than the pointer is.
    EXPECT_EQ(Moves.back().X, -8);
    EXPECT_EQ(Moves.back().Y, -3);
    QTest::mouseRelease(Box->Handle(), Qt::LeftButton, {}, QPoint(4, 4));
}

// A content of 1,000 x 800 in a box of 200 x 100: the canvas is the part in view, and the mouse
// is told in content pixels.
class ScrollingPaintBoxTest : public ::testing::Test {
protected:
    ScrollingPaintBoxTest() : Box(Form.Make<TScrollingPaintBox>()) {
        Form.SetClientSize(200, 100);
        Box->SetBounds(0, 0, 200, 100);
        Box->SetContentSize(1000, 800);
        // Records the scroll position and the canvas as they are during the painting, since both
        // can change before a test looks.
        Box->OnPaint = [this](TObject*) {
            Painted.push_back(
                {Box->ScrollX(), Box->ScrollY(), Box->Canvas->Width(), Box->Canvas->ClipRect()});
        };
        Box->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int X, int Y) {
            Presses.push_back({X, Y});
        };
        Box->OnKeyDown = [this](TObject*, int Key, TShiftState Shift) {
            Keys.push_back({Key, static_cast<int>(Shift)});
        };
        Form.Show();
        // EXPECT rather than ASSERT, because a constructor cannot use the fatal form. Showing may
        // already leave entries in Painted.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Form.Handle()));
    }

    struct TPaint {
        int ScrollX;
        int ScrollY;
        int CanvasWidth;
        TRect Clip;
    };

    TTestForm Form;
    TScrollingPaintBox* Box;
    std::vector<TPaint> Painted;
    std::vector<std::pair<int, int>> Presses;
    std::vector<std::pair<int, int>> Keys;
};

TEST_F(ScrollingPaintBoxTest, PaintsThePartInViewAndReportsTheMouseInContentPixels) {
    Box->ScrollTo(300, 250);
    Box->Repaint();
    ASSERT_FALSE(Painted.empty());
    EXPECT_EQ(Painted.back().ScrollX, 300);
    EXPECT_EQ(Painted.back().ScrollY, 250);
    // Not an exact 200, since a scroll bar may take part of the width.
    EXPECT_LE(Painted.back().CanvasWidth, 200);
    // The click goes to the window, so the box's point (10, 20) is mapped first. Adding the scroll
    // position gives 300 + 10 = 310 and 250 + 20 = 270.
    QTest::mouseClick(Form.Handle()->windowHandle(), Qt::LeftButton, {},
                      Box->Handle()->mapTo(Form.Handle(), QPoint(10, 20)));
    ASSERT_EQ(Presses.size(), 1u);
    EXPECT_EQ(Presses[0], (std::pair{310, 270}));
}

TEST_F(ScrollingPaintBoxTest, ScrollsAsLittleAsNeededToShowAPart) {
    // The right edge, 520, lies past the view, so it is brought to the view's right edge; with 190
    // pixels visible ScrollX would be 330. Rows 10 to 30 are in view already, so ScrollY stays 0.
    Box->ScrollToShow({500, 10, 520, 30});
    EXPECT_EQ(Box->ScrollX(), 520 - Box->VisibleWidth());
    EXPECT_EQ(Box->ScrollY(), 0);
    // Now the part lies to the left and below, so its left edge and its bottom edge decide.
    Box->ScrollToShow({100, 700, 120, 720});
    EXPECT_EQ(Box->ScrollX(), 100);
    EXPECT_EQ(Box->ScrollY(), 720 - Box->VisibleHeight());
}

TEST_F(ScrollingPaintBoxTest, APartIsPaintedClippedToWhereItIsInView) {
    Box->Repaint();
    Box->ScrollTo(0, 0);
    Box->Repaint();
    // Drops the whole paintings, leaving the partial one to be counted alone. With the scroll
    // position at 0, content and view coordinates agree in the clip.
    Painted.clear();
    Box->Repaint({30, 40, 50, 60});
    ASSERT_EQ(Painted.size(), 1u);
    EXPECT_EQ(Painted[0].Clip, (TRect{30, 40, 50, 60}));
}

// The box takes its claimed keys before a shortcut of the window that has the same key.
TEST_F(ScrollingPaintBoxTest, ClaimedKeysReachTheBoxBeforeTheShortcuts) {
    int Triggered = 0;
    auto* Action = new QAction(Form.Handle());
    // One action has both keys, so a count of 1 means that Ctrl+9 triggered it and the claimed
    // Ctrl+0 did not.
    Action->setShortcuts({QKeySequence("Ctrl+0"), QKeySequence("Ctrl+9")});
    Action->setShortcutContext(Qt::ApplicationShortcut);
    Form.Handle()->addAction(Action);
    QObject::connect(Action, &QAction::triggered, [&] { ++Triggered; });
    Box->ClaimedKeys = {"Ctrl+0"};
    Box->SetFocus();
    QTest::keyClick(Box->Handle(), Qt::Key_0, Qt::ControlModifier);
    QTest::keyClick(Box->Handle(), Qt::Key_9, Qt::ControlModifier);
    QTest::keyClick(Box->Handle(), Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(Triggered, 1);
    // QTest presses Shift itself before Left, which explains the vkShift entry with no modifier
    // yet. Ctrl+9 is missing because the shortcut took it.
    EXPECT_EQ(Keys,
              (std::vector<std::pair<int, int>>{{'0', ssCtrl}, {vkShift, 0}, {vkLeft, ssShift}}));
    EXPECT_EQ(Box->ScrollX(), 0) << "the arrows are the box's, not the scroll bar's";
}

TEST_F(ScrollingPaintBoxTest, TheWheelWithCtrlIsTheProgramsAndWithoutItScrolls) {
    std::vector<int> Turns;
    Box->OnMouseWheel = [&](TObject*, TShiftState, int Steps, int, int) { Turns.push_back(Steps); };
    const auto Turn = [&](int Delta, Qt::KeyboardModifiers Keys) {
        const QPointF At(50, 50);
        QWheelEvent Wheel(At, Box->Handle()->mapToGlobal(At), {}, {0, Delta}, Qt::NoButton, Keys,
                          Qt::NoScrollPhase, false);
        // A scroll area receives its wheel events through the viewport, so the event is sent
        // there.
        QApplication::sendEvent(static_cast<QAbstractScrollArea*>(Box->Handle())->viewport(),
                                &Wheel);
    };
    // A wheel step is 120 units: 240 makes 2 steps at once, while the two turns of -60 add up to a
    // single -1, with no call for the first half.
    Turn(240, Qt::ControlModifier);
    Turn(-60, Qt::ControlModifier);
    Turn(-60, Qt::ControlModifier);
    EXPECT_EQ(Turns, (std::vector<int>{2, -1}));
    Turn(-120, Qt::NoModifier);
    EXPECT_GT(Box->ScrollY(), 0);
}

TEST(StatusBar, SitsBelowTheClientAreaWhichKeepsItsSize) {
    TTestForm Form;
    Form.SetClientSize(300, 120);
    TStatusBar Status(Form, {{"File", "font.ff1*"}, {"Slot", ""}});
    Form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.Handle()));
    Status.SetText(1, "Slot 66: \"A\"");
    EXPECT_EQ(Form.ClientHeight(), 120);
    EXPECT_EQ(Form.ClientWidth(), 300);
    EXPECT_EQ(Status.Text(1), "Slot 66: \"A\"");
    const auto Labels = Form.Handle()->findChildren<QLabel*>();
    ASSERT_EQ(Labels.size(), 2);
    // The client area ends at 120, so a label starting higher would cover part of it.
    EXPECT_GE(Labels[1]->mapTo(Form.Handle(), QPoint(0, 0)).y(), 120);
    EXPECT_EQ(Labels[0]->accessibleName().toStdString(), "File");
}

// The boxes' canvases write text with the toolkit's fonts, clipped like every drawing; a canvas
// over plain memory writes none.
TEST(CanvasText, TheBoxesWriteTextAndPlainMemoryDoesNot) {
    TTestForm Form;
    Form.SetClientSize(200, 60);
    auto* Box = Form.Make<TPaintBox>();
    Box->SetBounds(0, 0, 200, 60);
    int Width = 0;
    Box->OnPaint = [&](TObject*) {
        TCanvas& Canvas = *Box->Canvas;
        Canvas.Brush.Color = clBlack;
        // Must come before the clip is narrowed: otherwise the columns from 100 on would not be
        // made black, and could count as lit below.
        Canvas.FillRect(Box->ClientRect());
        Canvas.Font.Height = 20;
        Canvas.Font.Color = clWhite;
        Canvas.SetClipRect({0, 0, 100, 60});
        // 29 characters from x = 4 would need less than 4 pixels each to end before the clip at
        // 100, so the text reaches past it.
        Canvas.TextOut(4, 4, "66 A 0x41 66 A 0x41 66 A 0x41");
        Width = Canvas.TextWidth("66 A");
    };
    Form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.Handle()));
    Box->Repaint();
    // Any pixel that is not black counts, which includes the softened edges of letters.
    int Lit = 0;
    int LitPastTheClip = 0;
    for (int Y = 0; Y < 60; ++Y)
        for (int X = 0; X < 200; ++X)
            (X < 100 ? Lit : LitPastTheClip) += Box->Canvas->Pixels(X, Y) != clBlack;
    EXPECT_GT(Lit, 20);
    EXPECT_EQ(LitPastTheClip, 0);
    EXPECT_GT(Width, 10);
    std::vector<std::uint32_t> Bits(16 * 16, 0);
    TCanvas Memory;
    Memory.Attach(Bits.data(), 16, 16, 16);
    Memory.TextOut(0, 0, "A");
    EXPECT_EQ(Memory.TextWidth("A"), 0);
    // All 16 * 16 = 256 pixels are still zero, so TextOut changed nothing.
    EXPECT_EQ(std::count(Bits.begin(), Bits.end(), 0u), 256);
}

} // namespace
