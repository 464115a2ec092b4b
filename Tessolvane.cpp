#include "CommandLine.h"
#include "editor/EditorCommands.h"
#include "editor/Unit1.h"
#include "platform/Application.h"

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
    const TEditorCommands Commands(*Form1);
    // The window shows, with its bars, before the file given opens, so that a message about the
    // file has the window behind it.
    Form1->Show();
    if (!Line.FileName.empty())
        Dispatch([&] { Form1->OpenFontFile(Line.FileName); });
    Application->Run();
    return 0;
}
