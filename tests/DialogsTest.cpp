/*
 * Shows the application's real question, number and file dialogs and answers them from inside. A
 * dialog call blocks until its window closes, so each test first queues a zero-delay timer; its
 * callback runs in the dialog's own event loop, finds the active modal widget, notes what it shows
 * and closes it by a key or a rejection. The call then returns, and the test compares its answer
 * with the notes. The fixtures build on QueryDialog, which supplies a second application object,
 * while the parsing of typed numbers is checked without a window.
 */
#include "platform/Dialogs.h"
#include "platform/Application.h"
#include "platform/OpenDialog.h"
#include "tests/support/NamedCases.h"
#include "tests/support/TestForm.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using TestCases::CaseName;
using TestCases::operator<<;

// One typed text and the number it gives; an empty Value means the text is refused.
struct TNumberCase {
    const char* Name;
    const char* Typed;
    std::optional<int> Value;
};

// A field of 1 to 254, as the new font's height.
const TQueryField Height{"Glyph height in pixels", 12, 1, 254, {}};

// Both ends of the range, 1 and 254, are taken, and their neighbours 0 and 255 are refused. The
// twenty nines exceed even a 64-bit integer, so the parser has to report overflow instead of
// wrapping into the range.
const TNumberCase NumberCases[] = {
    {"InRange", "20", 20},
    {"Lowest", "1", 1},
    {"Highest", "254", 254},
    {"SpacesAround", " 7 ", 7},
    {"Zero", "0", std::nullopt},
    {"PastTheHighest", "255", std::nullopt},
    {"Negative", "-3", std::nullopt},
    {"Empty", "", std::nullopt},
    {"Blank", "  ", std::nullopt},
    {"NotANumber", "twelve", std::nullopt},
    {"TrailingLetters", "12px", std::nullopt},
    {"Fraction", "12.5", std::nullopt},
    {"TooLongForAnInteger", "99999999999999999999", std::nullopt},
};

class QueryNumberCase : public ::testing::TestWithParam<TNumberCase> {};

TEST_P(QueryNumberCase, TakesOnlyAWholeNumberInTheRange) {
    EXPECT_EQ(QueryNumber(GetParam().Typed, Height), GetParam().Value);
}

INSTANTIATE_TEST_SUITE_P(Typed, QueryNumberCase, ::testing::ValuesIn(NumberCases), CaseName);

// The real dialog of a second application object with its defaults untouched, answered by typing
// into it once it shows.
class QueryDialog : public ::testing::Test {
protected:
    // Running is declared before Fresh, so the global pointer is saved before the second
    // application is constructed. The destructor's body runs before the members are destroyed, so
    // the global is put back while Fresh still exists.
    QueryDialog() : Running(Application), Fresh(Count, Arguments) {}
    ~QueryDialog() override { Application = Running; }

    // Runs InputQuery; once the dialog shows, types Text over the number, notes what the dialog
    // shows, then presses Enter and, if the dialog is still open, Escape.
    bool AskTyping(const QString& Text, TQuery& Query) {
        // Queued before InputQuery, because nothing after that call runs until the dialog has
        // closed. A failed ASSERT in the callback leaves only the callback, not the test.
        QTimer::singleShot(0, [&] {
            auto* Dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(Dialog, nullptr);
            auto* Number = Dialog->findChild<QLineEdit*>();
            // Typed keys replace a selection; without it the new digits would join those already
            // in the field.
            Number->selectAll();
            QTest::keyClicks(Number, Text);
            OkEnabled =
                Dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled();
            // Hidden labels are left out, so a test can tell whether the hint about the range was
            // on show. The bar keeps a searched text from matching across two labels.
            for (const QLabel* Label : Dialog->findChildren<QLabel*>())
                if (Label->isVisible())
                    Shown += Label->text().toStdString() + "|";
            // Enter leaves the dialog open when the number is refused; without the Escape that
            // follows, InputQuery would then never return.
            QTest::keyClick(Number, Qt::Key_Return);
            if (Dialog->isVisible())
                QTest::keyClick(Number, Qt::Key_Escape);
        });
        return InputQuery(Query);
    }

    // Name, Arguments and Count stand before Fresh because members are initialised in the order of
    // declaration and Fresh is constructed from them.
    char Name[16] = "Tessolvane";
    char* Arguments[2] = {Name, nullptr};
    int Count = 1;
    TApplication* Running;
    TApplication Fresh;
    bool OkEnabled = false;
    std::string Shown;
};

// 0 is just below the lowest value: Enter does not confirm it, Escape ends the dialog, and the
// field keeps its 12.
TEST_F(QueryDialog, ANumberOutOfItsRangeCannotBeConfirmedAndTheRangeIsSaid) {
    TQuery Query{"New font", {Height}};
    EXPECT_FALSE(AskTyping("0", Query));
    EXPECT_FALSE(OkEnabled);
    EXPECT_EQ(Query.Fields[0].Value, 12);
    EXPECT_NE(Shown.find("Glyph height in pixels (1 to 254)"), std::string::npos) << Shown;
    EXPECT_NE(Shown.find("a whole number from 1 to 254"), std::string::npos) << Shown;
}

TEST_F(QueryDialog, ANumberInItsRangeIsConfirmedWithEnter) {
    TQuery Query{"New font", {Height}};
    EXPECT_TRUE(AskTyping("20", Query));
    EXPECT_TRUE(OkEnabled);
    EXPECT_EQ(Query.Fields[0].Value, 20);
    EXPECT_EQ(Shown.find("a whole number"), std::string::npos) << Shown;
}

} // namespace

namespace {

struct TKeyCase {
    const char* Name;
    std::vector<TMsgDlgBtn> Buttons;
    TMsgDlgBtn Enter;
    TMsgDlgBtn Escape;
};

// Enter and Escape give the same answer in each case but Recover, where Enter recovers and Escape
// puts the question off.
const TKeyCase KeyCases[] = {
    {"SaveChanges",
     {TMsgDlgBtn::mbSave, TMsgDlgBtn::mbDiscard, TMsgDlgBtn::mbCancel},
     TMsgDlgBtn::mbCancel,
     TMsgDlgBtn::mbCancel},
    {"SaveOverAChangedFile",
     {TMsgDlgBtn::mbSaveAnyway, TMsgDlgBtn::mbSaveAs, TMsgDlgBtn::mbCancel},
     TMsgDlgBtn::mbCancel,
     TMsgDlgBtn::mbCancel},
    {"ChangedOnDisk",
     {TMsgDlgBtn::mbKeepMine, TMsgDlgBtn::mbReload},
     TMsgDlgBtn::mbKeepMine,
     TMsgDlgBtn::mbKeepMine},
    {"Recover",
     {TMsgDlgBtn::mbRecover, TMsgDlgBtn::mbDiscard, TMsgDlgBtn::mbLater},
     TMsgDlgBtn::mbRecover,
     TMsgDlgBtn::mbLater},
    {"AnotherRecovery",
     {TMsgDlgBtn::mbDiscard, TMsgDlgBtn::mbLater},
     TMsgDlgBtn::mbLater,
     TMsgDlgBtn::mbLater},
    {"Replace", {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbNo},
    {"Tell", {TMsgDlgBtn::mbOK}, TMsgDlgBtn::mbOK, TMsgDlgBtn::mbOK},
};

// The real message box, answered by a key pressed once it shows.
class MessageKeys : public QueryDialog, public ::testing::WithParamInterface<TKeyCase> {
protected:
    TMsgDlgBtn AskPressing(Qt::Key Key) {
        QTimer::singleShot(0, [Key] {
            QWidget* Box = QApplication::activeModalWidget();
            ASSERT_NE(Box, nullptr);
            QTest::keyClick(Box, Key);
        });
        return MessageDlg("A question", TMsgDlgType::mtConfirmation, GetParam().Buttons);
    }
};

// The two answer functions are checked first, then the real box, opened once for each key, must
// agree with them.
TEST_P(MessageKeys, EnterAndEscapeGiveTheAnswersThatKeepTheWork) {
    EXPECT_EQ(EnterAnswer(GetParam().Buttons), GetParam().Enter);
    EXPECT_EQ(EscapeAnswer(GetParam().Buttons), GetParam().Escape);
    EXPECT_EQ(AskPressing(Qt::Key_Return), GetParam().Enter);
    EXPECT_EQ(AskPressing(Qt::Key_Escape), GetParam().Escape);
}

INSTANTIATE_TEST_SUITE_P(Questions, MessageKeys, ::testing::ValuesIn(KeyCases), CaseName);

} // namespace

namespace {

// The real file dialog of a second application object, closed once it shows, with what it
// offered.
class FileDialogFilters : public QueryDialog {
protected:
    // The filters are copied before the rejection, which ends Execute with false.
    QStringList Offered(const std::string& Filter) {
        TTestForm Form;
        TOpenDialog Dialog(Form);
        Dialog.Filter = Filter;
        QStringList Filters;
        QTimer::singleShot(0, [&] {
            auto* Shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(Shown, nullptr);
            Filters = Shown->nameFilters();
            Shown->reject();
        });
        EXPECT_FALSE(Dialog.Execute());
        return Filters;
    }
};

// A kind whose description shows its patterns names them once.
TEST_F(FileDialogFilters, EachKindShowsItsPatternsOnce) {
    // The filter string alternates descriptions and patterns. "All files" shows no pattern, so
    // "(*)" is added; a description that has its patterns keeps one list, with spaces between
    // them.
    EXPECT_EQ(Offered("FF_1 font (*.ff1)|*.ff1|All files|*"),
              (QStringList{"FF_1 font (*.ff1)", "All files (*)"}));
    EXPECT_EQ(Offered("BDF or text font (*.bdf, *.txt)|*.bdf;*.txt"),
              (QStringList{"BDF or text font (*.bdf *.txt)"}));
}

} // namespace

namespace {

// A question names a file as the system spells it, UTF-8, as an error does.
TEST_F(QueryDialog, AQuestionShowsAFileNameAsTheSystemSpellsIt) {
    QString Shown;
    QTimer::singleShot(0, [&] {
        auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(Box, nullptr);
        Shown = Box->text();
        QTest::keyClick(Box, Qt::Key_Escape);
    });
    // The name's letters outside ASCII take two bytes each in UTF-8 and the diamond three, so
    // reading the text byte by byte would show extra characters.
    MessageDlg("Save changes to Gr\u00F6\u00DFe \u25C6.ff1?", TMsgDlgType::mtConfirmation,
               {TMsgDlgBtn::mbSave, TMsgDlgBtn::mbDiscard, TMsgDlgBtn::mbCancel});
    EXPECT_EQ(Shown, QString::fromUtf8("Save changes to Gr\u00F6\u00DFe \u25C6.ff1?"));
}

// A text too long for a message box, as the list of shortcuts, scrolls in a box that fits the
// screen, and Enter closes it.
TEST_F(QueryDialog, ALongTextScrollsInABoxThatFitsTheScreen) {
    std::string Text;
    // Eighty lines in the 600 pixels allowed would leave 7.5 pixels each, too few for ordinary
    // text, so the view has to scroll.
    for (int Line = 0; Line < 80; ++Line)
        Text += "Menu > Item " + std::to_string(Line) + ": Ctrl+" + std::to_string(Line) + "\n";
    bool Scrolls = false;
    int Height = 0;
    QTimer::singleShot(0, [&] {
        QWidget* Box = QApplication::activeModalWidget();
        ASSERT_NE(Box, nullptr);
        const auto* View = Box->findChild<QPlainTextEdit*>();
        ASSERT_NE(View, nullptr);
        // A scroll bar's maximum stays at 0 while the whole text fits. If the callback stops
        // early, Height stays 0 and passes its check, but Scrolls stays false and fails the test.
        Scrolls = View->verticalScrollBar()->maximum() > 0;
        Height = Box->height();
        QTest::keyClick(Box, Qt::Key_Return);
    });
    EXPECT_EQ(MessageDlg(Text, TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK}), TMsgDlgBtn::mbOK);
    EXPECT_TRUE(Scrolls);
    EXPECT_LE(Height, 600);
}

} // namespace
