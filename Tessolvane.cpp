#include "CommandLine.h"
#include "editor/program/EditorProgram.h"
#include "editor/window/Unit1.h"
#include "platform/Application.h"
#include "recovery/RecoveryFolder.h"

#include <iostream>

namespace {

std::vector<std::string> ArgumentsAfterTheName(int Count, char** Arguments) {
    return std::vector<std::string>(Arguments + 1, Arguments + Count);
}

} // namespace

int main(int ArgumentCount, char** Arguments) {
    if (const auto Answered =
            AnswerInformationOptions(ArgumentsAfterTheName(ArgumentCount, Arguments), std::cout))
        return *Answered;
    const TCommandLine Line = ReadCommandLine(ArgumentsAfterTheName(ArgumentCount, Arguments),
                                              ToolkitArgumentCount, std::cerr);
    if (Line.ExitCode)
        return *Line.ExitCode;
    TApplication Program(ArgumentCount, Arguments);
    Application->Initialize();
    Application->CreateForm(Form1);
    TEditorProgram Editor(*Form1, RecoveryFolder());
    // The window shows, with its bars, before the file given opens and before earlier runs'
    // unsaved edits are offered, so that their questions have the window behind them.
    Form1->Show();
    Dispatch([&] { Editor.Start(Line.FileName); });
    Application->Run();
    return 0;
}
