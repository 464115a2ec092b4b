// The paint box through real toolkit events: painting on demand, presses, double clicks and moves.

#include "platform/PaintBox.h"
#include "platform/Label.h"
#include "tests/support/TestForm.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct TPress {
    TMouseButton Button;
    int X;
    int Y;
};

class PaintBoxTest : public ::testing::Test {
protected:
    PaintBoxTest() : Box(Form.Make<TPaintBox>()) {
        Form.SetClientSize(200, 100);
        Box->SetBounds(10, 20, 50, 40);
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
    const int Before = Paints;
    Marked = {TMouseButton::mbLeft, 7, 9};
    Box->Repaint();
    EXPECT_EQ(Paints, Before + 1);
    EXPECT_EQ(TColor(Box->Canvas->Pixels(7, 9)), clWhite);
    EXPECT_EQ(Box->Canvas->Width(), 50);
    EXPECT_EQ(Box->Canvas->Height(), 40);
}

// The smoke run of the layer: a shown form paints its box, a click reaches the handler, and the
// screen shows the raster the handler drew.
TEST_F(PaintBoxTest, ShowsWhatThePaintHandlerDrew) {
    TLabel* Label = Form.Make<TLabel>();
    Box->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int X, int Y) {
        Marked = {TMouseButton::mbLeft, X, Y};
        Label->SetCaption(std::to_string(X) + "," + std::to_string(Y));
        Box->Repaint();
    };
    Form.Show();
    QTest::mouseClick(Box->Handle(), Qt::LeftButton, {}, QPoint(12, 30));
    const QImage Image = Shown();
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
    ASSERT_EQ(Presses.size(), 2u);
    EXPECT_EQ(Presses[0].Button, TMouseButton::mbRight);
    EXPECT_EQ(Presses[0].X, 5);
    EXPECT_EQ(Presses[0].Y, 6);
    EXPECT_EQ(Presses[1].Button, TMouseButton::mbMiddle);
}

// Sent through the window system's entry, so the toolkit itself turns the second press into a
// double click.
TEST_F(PaintBoxTest, TheSecondPressOfADoubleClickIsAnotherMouseDown) {
    Form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.Handle()));
    QTest::mouseDClick(Form.Handle()->windowHandle(), Qt::LeftButton, {}, QPoint(18, 28));
    ASSERT_EQ(Presses.size(), 2u);
    EXPECT_EQ(Presses[1].X, 8);
    EXPECT_EQ(Presses[1].Y, 8);
}

TEST_F(PaintBoxTest, MovesAreReportedWithNoButtonHeld) {
    Form.Show();
    QTest::mouseMove(Box->Handle(), QPoint(20, 25));
    ASSERT_FALSE(Moves.empty());
    EXPECT_EQ(Moves.back().X, 20);
    EXPECT_EQ(Moves.back().Y, 25);
}

TEST_F(PaintBoxTest, MovesOutsideWhileAButtonIsHeldHaveNegativeCoordinates) {
    Form.Show();
    QTest::mousePress(Box->Handle(), Qt::LeftButton, {}, QPoint(4, 4));
    const QPointF Outside(-7.5, -3);
    QMouseEvent Move(QEvent::MouseMove, Outside, Box->Handle()->mapToGlobal(Outside), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Box->Handle(), &Move);
    ASSERT_FALSE(Moves.empty());
    EXPECT_EQ(Moves.back().X, -8);
    EXPECT_EQ(Moves.back().Y, -3);
    QTest::mouseRelease(Box->Handle(), Qt::LeftButton, {}, QPoint(4, 4));
}

} // namespace
