// The status bar through the toolkit: each panel draws its text as the toolkit's label does, a new
// text repaints its own panel alone, and a text longer than the panel's longest still shows whole.

#include "platform/StatusBar.h"
#include "tests/support/TestForm.h"

#include <QApplication>
#include <QEvent>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <gtest/gtest.h>
#include <map>

namespace {

QLabel* PanelLabel(QWidget* Window, const char* Name) {
    for (QLabel* Label : Window->findChildren<QLabel*>())
        if (Label->accessibleName() == Name)
            return Label;
    return nullptr;
}

QImage Rendered(QWidget& Widget) {
    QImage Image(Widget.size(), QImage::Format_ARGB32_Premultiplied);
    Image.fill(Qt::white);
    Widget.render(&Image, QPoint(), QRegion(), QWidget::DrawChildren);
    return Image;
}

class StatusBarTest : public ::testing::Test {
protected:
    StatusBarTest()
        : Bar(Form, {{"File", ""},
                     {"Slot", "Slot 127 \"\u2302\", code 126 (0x7E)"},
                     {"Cell", "Cell -100,-100: silver"},
                     {"Note", ""}}) {
        Form.SetClientSize(700, 60);
        Bar.SetText(0, "font.ff1");
        Bar.SetText(1, "Slot 66 \"A\", code 65 (0x41)");
        Bar.SetText(2, "Cell 0,0: grey");
        Bar.SetText(3, "Saved");
        Form.Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Form.Handle()));
    }

    TTestForm Form;
    TStatusBar Bar;
};

// Texts in the order shown: one laid out for the first time, one in another typeface's glyphs, one
// shown again from what the panel remembers of it.
TEST_F(StatusBarTest, APanelDrawsItsTextPixelForPixelAsALabelDoes) {
    QLabel* Panel = PanelLabel(Form.Handle(), "Slot");
    ASSERT_NE(Panel, nullptr);
    for (const char* Text : {"Slot 1 \"!\", code 33 (0x21)", "Slot 127 \"\u2302\", code 126 (0x7E)",
                             "\u00e9\u2591 fi AV To Wa", "Slot 1 \"!\", code 33 (0x21)"}) {
        Bar.SetText(1, Text);
        QApplication::processEvents();
        QLabel Plain;
        Plain.setFont(Panel->font());
        Plain.setTextFormat(Qt::PlainText);
        Plain.setText(QString::fromUtf8(Text));
        Plain.resize(Panel->size());
        EXPECT_EQ(Rendered(*Panel), Rendered(Plain)) << Text;
    }
}

TEST_F(StatusBarTest, ANewTextThatFitsRepaintsItsPanelAlone) {
    std::map<std::string, int> Paints;
    struct TCounter : QObject {
        std::map<std::string, int>& Paints;
        explicit TCounter(std::map<std::string, int>& Paints) : Paints(Paints) {}
        bool eventFilter(QObject* Watched, QEvent* Event) override {
            if (Event->type() == QEvent::Paint)
                ++Paints[static_cast<QWidget*>(Watched)->accessibleName().toStdString()];
            return false;
        }
    } Counter(Paints);
    QApplication::processEvents();
    for (QLabel* Label : Form.Handle()->findChildren<QLabel*>())
        Label->installEventFilter(&Counter);
    for (const char* Text : {"Cell 0,0: silver", "Cell 12,100: black", "Cell 0,0: grey"}) {
        Bar.SetText(2, Text);
        QApplication::processEvents();
    }
    EXPECT_EQ(Paints, (std::map<std::string, int>{{"Cell", 3}}));
}

TEST_F(StatusBarTest, ATextLongerThanThePanelsLongestStillShowsWhole) {
    const QString Long = "Cell 0,0: a level with a name far longer than any";
    Bar.SetText(2, Long.toStdString());
    QApplication::processEvents();
    QLabel* Panel = PanelLabel(Form.Handle(), "Cell");
    ASSERT_NE(Panel, nullptr);
    EXPECT_GE(Panel->visibleRegion().boundingRect().width(),
              Panel->fontMetrics().horizontalAdvance(Long));
    EXPECT_EQ(Bar.Text(2), Long.toStdString());
}

// A text wider than the room its panel has is cut short, and shown whole in a tooltip when the
// pointer rests on it or it is clicked; a text that fits shows no tooltip.
TEST_F(StatusBarTest, ATextCutShortShowsWholeInATooltipOnHoverAndOnAClick) {
    const QString Long =
        "Opened a font; left out: " + QString("a glyph of a character, ").repeated(12);
    Bar.SetText(3, Long.toStdString());
    QApplication::processEvents();
    QLabel* Note = PanelLabel(Form.Handle(), "Note");
    ASSERT_NE(Note, nullptr);
    ASSERT_LT(Note->parentWidget()->width(), Note->fontMetrics().horizontalAdvance(Long));
    const QPoint Inside(20, Note->height() / 2);
    QTest::mouseClick(Note, Qt::LeftButton, {}, Inside);
    EXPECT_TRUE(QToolTip::isVisible()) << "a click shows nothing";
    EXPECT_EQ(QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText(), Long);
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    QHelpEvent Hover(QEvent::ToolTip, Inside, Note->mapToGlobal(Inside));
    QApplication::sendEvent(Note, &Hover);
    EXPECT_TRUE(QToolTip::isVisible()) << "resting on it shows nothing";
    EXPECT_EQ(QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText(), Long);
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));

    QLabel* Fitting = PanelLabel(Form.Handle(), "File");
    QHelpEvent HoverFitting(QEvent::ToolTip, QPoint(2, 2), Fitting->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(Fitting, &HoverFitting);
    EXPECT_FALSE(QToolTip::isVisible()) << "a text that fits shows a tooltip";
}

} // namespace
