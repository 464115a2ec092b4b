/*
 * Tests how the application object names itself and reports exceptions, and that the file dialog
 * leaves no settings behind. Handlers run either through real clicks or through Dispatch, and a
 * TMessageCatcher collects what would be shown to the user. Where a real modal window opens, a
 * timer set beforehand inspects and closes it from inside the window's own event loop.
 */
#include "platform/Button.h"
#include "platform/Exception.h"
#include "platform/OpenDialog.h"
#include "tests/support/FontBuilder.h"
#include "tests/support/TestForm.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A second application object beside the running one, with its defaults untouched.
class FreshApplication : public ::testing::Test {
protected:
    // Running is declared before Fresh, so it takes the global pointer before Fresh is
    // constructed.
    FreshApplication() : Running(Application), Fresh(Count, Arguments) {}
    // This body runs before the members are destroyed, so Application points to the running object
    // again by the time Fresh goes.
    ~FreshApplication() override { Application = Running; }

    // Name, Arguments and Count stand before Fresh because members are initialised in order of
    // declaration and its constructor is given them. Name is an array since argv entries are
    // writable.
    char Name[32] = "/opt/tools/Tessolvane.exe";
    char* Arguments[2] = {Name, nullptr};
    int Count = 1;
    TApplication* Running;
    TApplication Fresh;
};

TEST_F(FreshApplication, TitleIsTheProgramFileNameWithoutExtension) {
    EXPECT_EQ(Fresh.Title, "Tessolvane");
}

TEST(Application, AnExceptionFromAHandlerIsShownAndTheLoopGoesOn) {
    TMessageCatcher Catcher;
    TTestForm Form;
    TButton* Button = Form.Make<TButton>();
    int Clicks = 0;
    Button->OnClick = [&](TObject*) {
        ++Clicks;
        throw Exception("Cannot open file \"/x.ff1\". No such file or directory");
    };
    Form.Show();
    QTest::mouseClick(Button->Handle(), Qt::LeftButton);
    // The second click shows that the first exception neither ended event handling nor disabled
    // the button.
    QTest::mouseClick(Button->Handle(), Qt::LeftButton);
    EXPECT_EQ(Clicks, 2);
    ASSERT_EQ(Catcher.Messages.size(), 2u);
    EXPECT_EQ(Catcher.Messages[0], "Cannot open file \"/x.ff1\". No such file or directory");
    EXPECT_EQ(Catcher.Titles[0], Application->Title);
}

TEST(Application, ForeignExceptionsAreShownToo) {
    TMessageCatcher Catcher;
    // A standard exception is shown by its what() text; a thrown int has no text, so a fixed
    // sentence takes its place.
    Dispatch([] { throw std::out_of_range("slot 200"); });
    Dispatch([] { throw 42; });
    EXPECT_EQ(Catcher.Messages,
              (std::vector<std::string>{"slot 200", "An unknown error occurred."}));
}

// The default reporter is a modal box with the stop icon, one OK button and the title.
TEST_F(FreshApplication, DefaultReporterShowsAStopBoxWithOneOkButton) {
    QString Title, Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    int Buttons = 0;
    // The box blocks ShowException until it is closed, so the check must be queued first. The
    // timer fires in the box's own loop, and accept() lets the call below return.
    QTimer::singleShot(0, [&] {
        for (QWidget* Window : QApplication::topLevelWidgets())
            if (auto* Box = qobject_cast<QMessageBox*>(Window); Box && Box->isVisible()) {
                Title = Box->windowTitle();
                Text = Box->text();
                Icon = Box->icon();
                Buttons = static_cast<int>(Box->buttons().size());
                Box->accept();
            }
    });
    Fresh.ShowException(Exception("It went wrong."));
    EXPECT_EQ(Title.toStdString(), "Tessolvane");
    EXPECT_EQ(Text.toStdString(), "It went wrong.");
    EXPECT_EQ(Icon, QMessageBox::Critical);
    EXPECT_EQ(Buttons, 1);
}

// Nothing is kept between runs: the toolkit's file dialog, which would note its last folder in
// the user's settings, writes no settings file.
TEST(Application, TheFileDialogKeepsNothingBetweenRuns) {
    TTempFolder Folder;
    const std::string Chosen = Folder.Write("chosen.ff1", {0});
    TTestForm Form;
    auto* Dialog = Form.Make<TOpenDialog>();
    // Queued before Execute for the same reason: the dialog is modal, and this step picks the file
    // and closes it.
    QTimer::singleShot(0, [&] {
        auto* Shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(Shown, nullptr);
        Shown->selectFile(QString::fromStdString(Chosen));
        // accept() is a protected slot of QFileDialog, so it is invoked by name.
        QMetaObject::invokeMethod(Shown, "accept");
    });
    ASSERT_TRUE(Dialog->Execute());
    EXPECT_EQ(Dialog->FileName, Chosen);
    // Qt's file dialog stores its last folder under the organisation QtProject, so that is the
    // settings file to look at.
    const QSettings Settings(QSettings::UserScope, "QtProject");
    EXPECT_FALSE(Settings.contains("FileDialog/lastVisited"));
    EXPECT_FALSE(std::filesystem::exists(Settings.fileName().toStdString()))
        << Settings.fileName().toStdString();
}

} // namespace
