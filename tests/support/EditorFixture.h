#pragma once

// The editor's window, created fresh for each test with the program's state as at start.

#include "editor/commands/EditorCommands.h"
#include "editor/dialogs/ImportPreviewForm.h"
#include "editor/window/Unit1.h"
#include "tests/support/FontBuilder.h"
#include "tests/support/TestForm.h"

#include <QApplication>
#include <QPoint>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

class EditorTest : public ::testing::Test {
protected:
    // How modal forms run before a test changes it.
    const std::function<void(TForm&)> ModalRunner = Application->ModalRunner;

    EditorTest() {
        ResetProgramState();
        Window = std::make_unique<TForm1>();
        Form1 = Window.get();
        Window->DoCreate();
        Menus = std::make_unique<TEditorCommands>(*Window);
        Window->Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Window->Handle()));
    }

    ~EditorTest() override {
        Application->ModalRunner = ModalRunner;
        Menus.reset();
        Form1 = nullptr;
    }

    // Every preview of a font of another kind is taken as it first shows, after Look has seen it.
    void TakePreviews(std::function<void(TImportPreviewForm&)> Look = {}) {
        Application->ModalRunner = [Look](TForm& Form) {
            auto* Preview = dynamic_cast<TImportPreviewForm*>(&Form);
            ASSERT_NE(Preview, nullptr);
            Form.Show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(Form.Handle()));
            if (Look)
                Look(*Preview);
            QTest::mouseClick(Preview->btnTake->Handle(), Qt::LeftButton);
        };
    }

    // The open dialog answers with Path, or is cancelled when Path is empty.
    void AnswerOpenDialogWith(const std::string& Path) {
        Window->OpenDialog->Chooser = [Path](std::string& Name) {
            if (Path.empty())
                return false;
            Name = Path;
            return true;
        };
    }

    // Opens a font through the "Open FF_1..." button, as a user would.
    void OpenFont(const TFontBuilder& Font, const std::string& Name = "font.ff1") {
        AnswerOpenDialogWith(Folder.Write(Name, Font.Build()));
        ClickOpen();
    }

    void ClickOpen() { QTest::mouseClick(Window->btnOpenChar->Handle(), Qt::LeftButton); }

    // Clicks at (X, Y) of a control through the window system's entry, as a real mouse would.
    void Click(TControl* Control, int X, int Y, Qt::MouseButton Button = Qt::LeftButton) {
        const QPoint At = Control->Handle()->mapTo(Window->Handle(), QPoint(X, Y));
        QTest::mouseClick(Window->Handle()->windowHandle(), Button, {}, At);
    }

    // Presses Button at the first point of a control, moves through the others with it held, and
    // lets it go at the last, through the window system's entry, as a real mouse would.
    void Drag(TControl* Control, const std::vector<QPoint>& Points,
              Qt::MouseButton Button = Qt::LeftButton) {
        QWindow* Screen = Window->Handle()->windowHandle();
        const auto At = [&](QPoint Point) {
            return Control->Handle()->mapTo(Window->Handle(), Point);
        };
        QTest::mousePress(Screen, Button, {}, At(Points.front()));
        for (std::size_t Index = 1; Index < Points.size(); ++Index)
            QTest::mouseMove(Screen, At(Points[Index]));
        QTest::mouseRelease(Screen, Button, {}, At(Points.back()));
    }

    // A double click at (X, Y) of a control, through the window system's entry.
    void DoubleClick(TControl* Control, int X, int Y) {
        const QPoint At = Control->Handle()->mapTo(Window->Handle(), QPoint(X, Y));
        QTest::mouseDClick(Window->Handle()->windowHandle(), Qt::LeftButton, {}, At);
    }

    // Presses a key with modifiers as the keyboard would: to whichever control has the focus.
    void Press(Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::ControlModifier) {
        QWidget* Focus = Window->Handle()->focusWidget();
        QTest::keyClick(Focus != nullptr ? Focus : Window->Handle(), Key, Modifiers);
    }

    TEditorCommands& Commands() { return *Menus; }

    // The user comes back to the window, as from another program: it becomes the active one.
    void Activate() {
        Window->Handle()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window->Handle()));
        QEvent Change(QEvent::ActivationChange);
        QApplication::sendEvent(Window->Handle(), &Change);
    }

    // The item of a menu of the menu bar, by their captions without the access key marks.
    TMenuItem* Item(const std::string& Menu, const std::string& Caption) {
        TMenuItem* Found = nullptr;
        if (const TMenuItem* Bar = Menus->MainMenu->Find(Menu))
            Found = Bar->Find(Caption);
        EXPECT_NE(Found, nullptr) << Menu << " > " << Caption;
        return Found;
    }

    static TColor PixelOf(TPaintBox* Box, int X, int Y) { return Box->Canvas->Pixels(X, Y); }

    // How many pixels of a view differ from what painting it whole shows (the view is then
    // painted whole).
    static std::size_t PixelsUnlikeAWholeRepaint(TPaintBox* Box) {
        std::vector<TColor> Shown;
        for (int Y = 0; Y < Box->Height(); ++Y)
            for (int X = 0; X < Box->Width(); ++X)
                Shown.push_back(PixelOf(Box, X, Y));
        Box->Repaint();
        std::size_t Differences = 0;
        for (int Y = 0, At = 0; Y < Box->Height(); ++Y)
            for (int X = 0; X < Box->Width(); ++X, ++At)
                Differences += Shown[At] != PixelOf(Box, X, Y);
        return Differences;
    }

    // From now on, Repaints lists the views in the order they paint: "editor" and "overview".
    void RecordRepaints() {
        for (auto [Box, Name] : {std::pair{Window->PaintBox_editchar, "editor"},
                                 std::pair{Window->PaintBox, "overview"}})
            Box->OnPaint = [this, Name, Paint = Box->OnPaint](TObject* Sender) {
                Repaints.push_back(Name);
                Paint(Sender);
            };
    }

    std::vector<std::string> Repaints;

    TTempFolder Folder;
    std::unique_ptr<TForm1> Window;
    std::unique_ptr<TEditorCommands> Menus;
};
