/*
 * Holds the usage and help texts and reads the arguments in two passes. AnswerInformationOptions
 * looks for the options that only print something and gives an exit code when it finds one.
 * ReadCommandLine then sorts the arguments into a font name, toolkit options and errors. The order
 * matters: the second pass has no case of its own for --help or --version, and refuses them unless
 * ToolkitOptions claims them.
 */
#include "CommandLine.h"

#include <ostream>

// A macro rather than a constant, because only string literals can be joined to the help text at
// compile time.
#define TESSOLVANE_USAGE                                                                           \
    "usage: Tessolvane [FILE]\n"                                                                   \
    "       Tessolvane --help | --version\n"

const char* const EditorUsage = TESSOLVANE_USAGE;

const char* const EditorHelp = TESSOLVANE_USAGE
    "\n"
    "Tessolvane edits FF_1 bitmap fonts: 128 glyph slots that share one height, a width for each\n"
    "slot, and two-bit grey pixel codes. The window shows the whole font at its real size and the\n"
    "selected glyph on an enlarged grid, in which a click toggles a pixel and the pens paint in\n"
    "every grey level. Its menus save the font as FF_1, BDF or text, undo and redo every change,\n"
    "create, resize, move and copy glyphs, import glyphs from other fonts, preview a line of text\n"
    "and draw new fonts from installed typefaces; Help > Keyboard shortcuts lists their keys.\n"
    "\n"
    "FILE, an FF_1 font, is opened at start as \"Open FF_1...\" opens a font; a file that cannot\n"
    "be opened is reported in a message box, and the window shows no font.\n"
    "\n"
    "While the font has unsaved edits, a recovery file of it is kept in\n"
    "$XDG_STATE_HOME/tessolvane (~/.local/state/tessolvane when that is unset), written two\n"
    "seconds after a change and removed when the edits are saved or discarded and when the\n"
    "program ends normally. After a run that ended without warning, the next start offers its\n"
    "edits back (Recover, Discard or Later) before FILE is opened.\n"
    "\n"
    "Options:\n"
    "  --help, -h   print this help and exit\n"
    "  --version    print the version and exit\n"
    "The window also takes the options of the Qt toolkit, such as -platform offscreen.\n"
    "\n"
    "Exit status: 0 when the window was closed, or after --help or --version; 1 when there is no\n"
    "display to show the window on; 2 for arguments it does not know.\n";

#undef TESSOLVANE_USAGE

namespace {

// EditorHelp states these values under "Exit status", so the text and the constants have to change
// together.
constexpr int ExitOk = 0;
constexpr int ExitUsage = 2;

} // namespace

// An exit code of 0 is an answer too, so callers must test whether the optional holds a value, not
// the value itself.
std::optional<int> AnswerInformationOptions(const std::vector<std::string>& Arguments,
                                            std::ostream& Out) {
    for (const std::string& Argument : Arguments) {
        // Stopping here lets "-- --help" open a font named --help.
        if (Argument == "--")
            break;
        if (Argument == "--help" || Argument == "-h") {
            Out << EditorHelp;
            return ExitOk;
        }
        if (Argument == "--version") {
            // TESSOLVANE_VERSION has to be a string literal, since it is joined to its neighbours
            // by the compiler.
            Out << "Tessolvane " TESSOLVANE_VERSION "\n";
            return ExitOk;
        }
    }
    return std::nullopt;
}

TCommandLine ReadCommandLine(const std::vector<std::string>& Arguments,
                             const TToolkitOptions& ToolkitOptions, std::ostream& Err) {
    TCommandLine Line;
    // Only the first error is printed, because ExitCode is already set when a later one arrives;
    // the loop still reads on to the end.
    const auto Refuse = [&](const std::string& Reason) {
        if (!Line.ExitCode)
            Err << "Tessolvane: " << Reason << "\n" << EditorUsage;
        Line.ExitCode = ExitUsage;
    };
    bool OptionsEnded = false;
    for (std::size_t Index = 0; Index < Arguments.size(); ++Index) {
        const std::string& Argument = Arguments[Index];
        // A lone "-" is too short to be an option and is taken as a file name.
        if (!OptionsEnded && Argument == "--") {
            OptionsEnded = true;
        } else if (!OptionsEnded && Argument.size() > 1 && Argument[0] == '-') {
            // Taken counts the option itself, and the loop's ++Index steps over one argument. With
            // Taken 2 at Index 0, Index becomes 1 here and 2 in the loop, past the option's value.
            if (const int Taken = ToolkitOptions(Argument); Taken > 0)
                Index += static_cast<std::size_t>(Taken) - 1;
            else
                Refuse("no option \"" + Argument + "\"; Tessolvane --help lists them");
        } else if (Line.FileName.empty()) {
            Line.FileName = Argument;
        } else {
            Refuse("opens one font at a time, not also \"" + Argument + "\"");
        }
    }
    return Line;
}
