// The editor as the program runs it, playing a script of a user's actions through the window's
// real events, so that a test can kill it at any moment of an edit session and start it again.
//
//     recovery_child FONT|- WORD...
//
// Words: "answer recover|discard|later|save|cancel" queues the answer to the next question;
// "white" takes the white pen; "pick SLOT"; "click C R", "press C R", "move C R", "release C R" on
// the glyph editor's cells; "wait MS" runs the event loop; "save"; "open FILE MS" presses Ctrl+O,
// and the open dialog, after writing "choosing", runs the event loop for MS as a user choosing
// would, then answers FILE, whose preview is taken; "report"; "quit" closes the window as a user
// does. After each word it writes "step N DIGEST", DIGEST telling the font's glyphs and fields
// apart; "save" writes "saving" first; a question with no answer queued writes "question TEXT".

#include "editor/dialogs/ImportPreviewForm.h"
#include "editor/program/EditorProgram.h"
#include "editor/window/Unit1.h"
#include "platform/Application.h"
#include "recovery/RecoveryFile.h"
#include "recovery/RecoveryFolder.h"

#include <QTest>
#include <QTimer>
#include <QWindow>
#include <deque>
#include <iostream>
#include <map>

namespace {

std::uint64_t FontDigest() {
    const std::vector<std::uint8_t> Bytes = RecoveryBytes({MainFont, "", std::nullopt, 0});
    return DigestOfBytes(Bytes.data(), Bytes.size());
}

QPoint CellCentre(int Column, int Row) {
    const QPoint InBox(Column * CellWidth + CellWidth / 2, Row * CellHeight + CellHeight / 2);
    return Form1->PaintBox_editchar->Handle()->mapTo(Form1->Handle(), InBox);
}

class TScript {
public:
    TScript(TEditorProgram& Editor, std::vector<std::string> Words)
        : Editor(Editor), Words(std::move(Words)) {}

    // Takes the answers queued before the first action, for the questions of the start.
    void TakeAnswers() {
        while (At + 1 < Words.size() && Words[At] == "answer") {
            Answers.push_back(Words[At + 1]);
            At += 2;
        }
    }

    TMsgDlgBtn Answer(const std::string& Text) {
        static const std::map<std::string, TMsgDlgBtn> Named = {{"recover", TMsgDlgBtn::mbRecover},
                                                                {"discard", TMsgDlgBtn::mbDiscard},
                                                                {"later", TMsgDlgBtn::mbLater},
                                                                {"save", TMsgDlgBtn::mbSave},
                                                                {"cancel", TMsgDlgBtn::mbCancel}};
        if (Answers.empty()) {
            std::cout << "question " << Text << std::endl;
            return TMsgDlgBtn::mbCancel;
        }
        const TMsgDlgBtn Button = Named.at(Answers.front());
        Answers.pop_front();
        return Button;
    }

    void Play() {
        for (int Step = 1; At < Words.size(); ++Step) {
            PlayOne();
            std::cout << "step " << Step << " " << FontDigest() << std::endl;
        }
    }

private:
    int Number() { return std::stoi(Words.at(At++)); }

    void PlayOne() {
        const std::string Word = Words.at(At++);
        QWindow* Window = Form1->Handle()->windowHandle();
        if (Word == "answer")
            Answers.push_back(Words.at(At++));
        else if (Word == "white")
            MainDocument.PenKind = TPenKind::White;
        else if (Word == "pick")
            Form1->SelectSlot(Number());
        else if (Word == "click" || Word == "press" || Word == "move" || Word == "release") {
            const int Column = Number();
            const QPoint At = CellCentre(Column, Number());
            if (Word == "click")
                QTest::mouseClick(Window, Qt::LeftButton, {}, At);
            else if (Word == "press")
                QTest::mousePress(Window, Qt::LeftButton, {}, At);
            else if (Word == "move")
                QTest::mouseMove(Window, At);
            else
                QTest::mouseRelease(Window, Qt::LeftButton, {}, At);
        } else if (Word == "wait")
            QTest::qWait(Number());
        else if (Word == "open") {
            const std::string FileName = Words.at(At++);
            Open(FileName, Number());
        } else if (Word == "save") {
            std::cout << "saving" << std::endl;
            Editor.Commands.Save();
        } else if (Word == "report")
            std::cout << "font " << FontDigest() << " modified " << EditHistory.Modified()
                      << " file " << FontFileName << std::endl;
        else if (Word == "quit")
            Form1->Close();
        else
            throw std::runtime_error("unknown word " + Word);
    }

    void Open(const std::string& FileName, int Choosing) {
        Editor.Commands.FontDialog->Chooser = [FileName, Choosing](std::string& Chosen) {
            std::cout << "choosing" << std::endl;
            QTest::qWait(Choosing);
            Chosen = FileName;
            return true;
        };
        Application->ModalRunner = [](TForm& Preview) {
            Preview.Show();
            if (!QTest::qWaitForWindowExposed(Preview.Handle()))
                std::cout << "message the preview never showed" << std::endl;
            QTest::mouseClick(dynamic_cast<TImportPreviewForm&>(Preview).btnTake->Handle(),
                              Qt::LeftButton);
        };
        QTest::keyClick(Form1->Handle(), Qt::Key_O, Qt::ControlModifier);
    }

    TEditorProgram& Editor;
    std::vector<std::string> Words;
    std::size_t At = 0;
    std::deque<std::string> Answers;
};

} // namespace

int main(int ArgumentCount, char** Arguments) {
    if (ArgumentCount < 2) {
        std::cerr << "usage: recovery_child FONT|- WORD...\n";
        return 2;
    }
    const std::string FontName = Arguments[1] == std::string("-") ? "" : Arguments[1];
    TApplication Program(ArgumentCount, Arguments);
    Application->Initialize();
    Application->ExceptionReporter = [](const std::string&, const std::string& Message) {
        std::cout << "message " << Message << std::endl;
    };
    Application->CreateForm(Form1);
    TEditorProgram Editor(*Form1, RecoveryFolder());
    TScript Script(Editor, std::vector<std::string>(Arguments + 2, Arguments + ArgumentCount));
    Application->MessageAsker = [&](const std::string&, const std::string& Text, TMsgDlgType,
                                    const std::vector<TMsgDlgBtn>&) { return Script.Answer(Text); };
    Form1->Show();
    if (!QTest::qWaitForWindowExposed(Form1->Handle()))
        return 1;
    Script.TakeAnswers();
    // The script plays inside the event loop, so that its "quit" ends the loop as a user's does.
    QTimer::singleShot(0, [&] {
        Dispatch([&] {
            Editor.Start(FontName);
            std::cout << "started " << FontDigest() << std::endl;
            Script.Play();
        });
    });
    Application->Run();
    return 0;
}
