/*
 * Dispatches the ff1 command line through one table, which pairs each subcommand's name with the
 * function that runs it and with its summary and help. RunFf1 looks the first argument up there,
 * passes the rest on, and turns the exceptions EUsage and Exception into a message on Err and exit
 * code 2. Help, Ff1Usage and Ff1Subcommands read the same table, so a new entry shows up in all of
 * them without further changes.
 */
#include "tools/ff1/Ff1.h"

#include "platform/Exception.h"
#include "tools/ff1/Commands.h"

#include <algorithm>
#include <map>
#include <ostream>

namespace {

// A text of the help: written out here, or made when it is shown (from the tables of formats and of
// options, or of the effects), so that a run that shows no help makes none.
class THelpText {
public:
    // Neither constructor is explicit, so the table can give a string literal or a function's name
    // directly and overload resolution picks the right one.
    THelpText(const char* Text) : Text(Text) {}
    THelpText(std::string (*Make)()) : Make(Make) {}
    // Each constructor sets one pointer and leaves the other null, so a null Make means Text is
    // there to return.
    std::string operator()() const { return Make != nullptr ? Make() : Text; }

private:
    // Only the pointer is kept, so the text must live as long as the table; string literals do.
    const char* Text = nullptr;
    std::string (*Make)() = nullptr;
};

// The table fills this by position, so the order of the fields matters: Summary and Help have the
// same type, and swapping them would still compile.
struct TSubcommand {
    int (*Run)(const TArguments&, std::ostream&, std::ostream&);
    THelpText Summary;
    THelpText Help;
};

// The map sorts by name, so the help lists check, dump, export and so on, whatever the order of
// the entries here. Building the table only stores the pointers to functions such as ExportHelp;
// none of them is called until a text is shown. Help texts are printed as they stand and must end
// with their own newline, while a summary has none because Ff1Usage adds it.
const std::map<std::string, TSubcommand> Subcommands = {
    {"export", {ExportCommand, ExportSummary, ExportHelp}},
    {"import", {ImportCommand, ImportSummary, ImportHelp}},
    {"info", {InfoCommand, "show a font's header and its table of slots", InfoHelp}},
    {"check",
     {CheckCommand, "report what would surprise the editor's user",
      "usage: ff1 check [--json] FONT...\n\n"
      "Reads each font as the editor would and prints one line a problem: a file shorter than the\n"
      "header, bitmap offsets inside the header, bitmaps past the end of the file, bitmaps that\n"
      "overlap, a glyph height of 0 or 255, and widths or a height over 100. A problem found on\n"
      "three slots or more is one line that lists them. A file in which most glyphs of a full\n"
      "table lie past its end or inside its header is first called not an FF_1 font, or one cut\n"
      "short. --json prints one JSON object a line instead, with the slot a problem is about "
      "(null\n"
      "for the whole file or many slots) and the list of slots it concerns. Exits 0 when nothing\n"
      "was found, 1 when something was, and 2 when a file could not be read.\n"}},
    {"lint", {LintCommand, "check a font's design for the device it is made for", LintHelp}},
    {"new",
     {NewCommand, "draw a new font from an installed typeface",
      "usage: ff1 new [--force] --typeface FAMILY --size N OUT.ff1\n\n"
      "Draws the characters of codes 32 to 126 in the installed typeface FAMILY at N pixels\n"
      "(1 to 254) with anti-aliasing, turns their grey levels into the pixel codes (white,\n"
      "silver and grey by brightness), and saves them as a complete FF_1 font: code c in slot\n"
      "c + 1. Glyphs are as high as a line of the typeface, at most 254 rows, and as wide as\n"
      "each character's advance. fc-list : family lists the typefaces installed. Needs no\n"
      "display. A read-only OUT.ff1 is refused unless --force is given.\n"}},
    {"render",
     {RenderCommand, "draw a font as a PNG picture",
      "usage: ff1 render FONT -o OUT.png [--text TEXT [--spacing N]] [--scale N]\n"
      "                  [--ramp normal|inverted] [--force]\n"
      "       ff1 render FONT -o OUT.png --display WxH [--palette NAME] [--as FORMAT\n"
      "                  [--bits 1|2] [--ink LEVELS]] [--text TEXT] [--spacing N]\n"
      "                  [--margin N | --at X,Y] [--line-spacing N] [--zoom N [--gap]] "
      "[--force]\n\n"
      "Draws the overview as the editor shows it (257 x 329 pixels), or with --text a line of\n"
      "text set in the font: each character goes through Windows-1252 to code page 850, and\n"
      "code c is drawn from slot c + 1, N empty columns after it (0 to 16; 0 by default, as the\n"
      "exports set text on a device). --scale enlarges every pixel to N x N without\n"
      "smoothing; --ramp inverted draws dark glyphs on white. A read-only OUT.png is refused\n"
      "unless --force is given.\n\n"
      "With --display, draws a device's screen of W x H pixels (1 to 2048 each) as the editor's\n"
      "device preview does: TEXT (a sample sentence by default) wrapped at the screen's width,\n"
      "at a margin of N pixels (0 by default) or from the point X,Y, lines --line-spacing N\n"
      "rows apart, in the panel's colours: --palette oled-white (the default), oled-blue,\n"
      "oled-yellow-blue, oled-grey, epaper-grey, epaper, lcd-green, inverted or font. One-bit\n"
      "panels light silver and white. --as FORMAT shows the glyphs as that export holds them:\n"
      "its codes alone, at --bits 1 by the ink rule (--ink LEVELS, silver and white by default)\n"
      "or 2 by brightness, with the letter spacing it takes. A character the font has no glyph\n"
      "for is marked. --zoom N draws each pixel N x N, --gap with a line between pixels.\n"}},
    {"dump",
     {DumpCommand, "print every glyph as a text grid",
      "usage: ff1 dump FONT\n\n"
      "Prints every present glyph as rows of characters, one per pixel code, with a legend at the\n"
      "top: stable and easy to compare between versions of a font.\n"}},
    {"transform", {TransformCommand, TransformSummary, TransformHelp}},
};

void PrintUsage(std::ostream& Out) {
    Out << Ff1Usage();
}

// Only the first argument is looked up; any after it are ignored. An unknown name is an error on
// Err with exit code 2, while a help text that was asked for goes to Out with 0.
int Help(const TArguments& Arguments, std::ostream& Out, std::ostream& Err) {
    if (Arguments.empty()) {
        PrintUsage(Out);
        return ExitOk;
    }
    const auto Found = Subcommands.find(Arguments[0]);
    if (Found == Subcommands.end()) {
        Err << "ff1: no subcommand \"" << Arguments[0] << "\"; ff1 --help lists them\n";
        return ExitUsage;
    }
    Out << Found->second.Help();
    return ExitOk;
}

} // namespace

std::string Ff1Usage() {
    std::string Usage = "usage: ff1 SUBCOMMAND [ARGUMENTS]\n\n"
                        "Looks at, checks, draws and converts FF_1 bitmap fonts, the fonts the\n"
                        "Tessolvane editor edits, without opening a window.\n\nSubcommands:\n";
    // The summaries line up two spaces after the longest name. With "transform", 9 letters, as the
    // longest, "new" is followed by 9 + 2 - 3 = 8 spaces. Longest is at least as large as each
    // name's size, so the unsigned subtraction cannot wrap.
    std::size_t Longest = 0;
    for (const auto& [Name, Subcommand] : Subcommands)
        Longest = std::max(Longest, Name.size());
    for (const auto& [Name, Subcommand] : Subcommands)
        Usage +=
            "  " + Name + std::string(Longest + 2 - Name.size(), ' ') + Subcommand.Summary() + "\n";
    return Usage +
           "\nff1 help SUBCOMMAND shows the arguments of one.\n\n"
           "Exit status: 0 when the subcommand did its work, 1 when check or lint\n"
           "found a problem, 2 for bad usage or a file that could not be read or written.\n";
}

// Makes every summary and help text at once, including those built from tables, unlike a normal
// run, which makes none.
std::vector<TSubcommandHelp> Ff1Subcommands() {
    std::vector<TSubcommandHelp> Helps;
    for (const auto& [Name, Subcommand] : Subcommands)
        Helps.push_back({Name, Subcommand.Summary(), Subcommand.Help()});
    return Helps;
}

int RunFf1(const std::vector<std::string>& Arguments, std::ostream& Out, std::ostream& Err) {
    // No arguments counts as bad usage: the text is the same as for --help, but it goes to Err and
    // the exit code is 2. Returning here also keeps Arguments[0] and begin() + 1 below valid.
    if (Arguments.empty()) {
        PrintUsage(Err);
        return ExitUsage;
    }
    const std::string& Name = Arguments[0];
    const TArguments Rest(Arguments.begin() + 1, Arguments.end());
    // --help, -h and help are handled before the lookup, so they need no entry in the table and an
    // entry named help would never be reached.
    if (Name == "--help" || Name == "-h")
        return Help({}, Out, Err);
    if (Name == "help")
        return Help(Rest, Out, Err);
    const auto Found = Subcommands.find(Name);
    if (Found == Subcommands.end()) {
        Err << "ff1: no subcommand \"" << Name << "\"; ff1 --help lists them\n";
        return ExitUsage;
    }
    try {
        return Found->second.Run(Rest, Out, Err);
    } catch (const EUsage& Error) {
        // Bad usage also points to the subcommand's help: "ff1 check --all" prints "ff1: check has
        // no option --all; ff1 help check shows the usage". An Exception gets its message alone,
        // as the usage would not help there. Exceptions of other types pass through to the caller.
        Err << "ff1: " << Error.what() << "; ff1 help " << Name << " shows the usage\n";
    } catch (const Exception& Error) {
        Err << "ff1: " << Error.Message << "\n";
    }
    // Reached only after one of the handlers above, since a run that succeeds returns its own
    // code.
    return ExitUsage;
}
