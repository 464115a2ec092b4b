/*
 * Turns help text into a roff manual page. The text is cut into paragraphs at blank lines, and the
 * first line of each decides which section it joins, so the page keeps its fixed section order
 * whatever the order in the help. Lines are trimmed before they are escaped, because the escaping
 * must see the character that will really start the line.
 */
#include "packaging/ManPage.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace {

std::vector<std::string> LinesOf(const std::string& Text) {
    std::vector<std::string> Lines;
    std::istringstream In(Text);
    for (std::string Line; std::getline(In, Line);)
        Lines.push_back(Line);
    return Lines;
}

// Paragraphs are separated by blank lines.
std::vector<std::vector<std::string>> ParagraphsOf(const std::string& Text) {
    // There is at least one paragraph to add to, and a new one is opened only after a filled one,
    // so runs of blank lines leave no empty paragraphs. Callers can therefore use front() on each;
    // empty text gives none.
    std::vector<std::vector<std::string>> Paragraphs(1);
    for (const std::string& Line : LinesOf(Text)) {
        if (Line.empty()) {
            if (!Paragraphs.back().empty())
                Paragraphs.emplace_back();
        } else {
            Paragraphs.back().push_back(Line);
        }
    }
    if (Paragraphs.back().empty())
        Paragraphs.pop_back();
    return Paragraphs;
}

// For a line of spaces only, the search gives npos; the minimum turns that into the size, so
// substr returns an empty text instead of throwing.
std::string TrimmedLeft(const std::string& Text) {
    return Text.substr(std::min(Text.find_first_not_of(' '), Text.size()));
}

// Text as roff reads it literally: backslashes and hyphens escaped, and a line that starts with a
// control character kept from being read as a request.
std::string Escaped(const std::string& Text) {
    // ".nf" becomes "\&.nf", and "--help" becomes "\-\-help".
    std::string Roff;
    bool LineStart = true;
    for (const char Character : Text) {
        if (LineStart && (Character == '.' || Character == '\''))
            Roff += "\\&";
        if (Character == '\\')
            Roff += "\\e";
        else if (Character == '-')
            Roff += "\\-";
        else
            Roff += Character;
        LineStart = Character == '\n';
    }
    return Roff;
}

// Leading spaces go because roff would break the line at them instead of filling the paragraph.
std::string Joined(const std::vector<std::string>& Lines) {
    std::string Text;
    for (const std::string& Line : Lines)
        Text += TrimmedLeft(Line) + "\n";
    return Text;
}

// The usage lines, without "usage:", as they stand.
std::string Usage(const std::vector<std::string>& Lines) {
    // Filling is turned off so that each usage line stays a line of its own.
    std::string Roff = ".nf\n";
    for (const std::string& Line : Lines)
        Roff += Escaped(TrimmedLeft(Line.starts_with("usage:") ? Line.substr(6) : Line)) + "\n";
    return Roff + ".fi\n";
}

// "  --help, -h   print this help" lines become tagged paragraphs; other lines plain text.
std::string Options(const std::vector<std::string>& Lines) {
    std::string Roff;
    // Starts at 1 to leave out the "Options:" heading.
    for (std::size_t Index = 1; Index < Lines.size(); ++Index) {
        const std::string& Line = Lines[Index];
        // The search starts past the indent, so it finds the gap before the description: at 12 in
        // "  --help, -h   print this help". The single space after the comma does not split the
        // option names.
        const std::size_t Gap = Line.find("  ", 2);
        if (Line.starts_with("  ") && Gap != std::string::npos)
            Roff += ".TP\n.B " + Escaped(TrimmedLeft(Line.substr(0, Gap))) + "\n" +
                    Escaped(TrimmedLeft(Line.substr(Gap))) + "\n";
        else
            Roff += ".PP\n" + Escaped(TrimmedLeft(Line)) + "\n";
    }
    return Roff;
}

std::string Upper(std::string Text) {
    // The character goes in as unsigned because toupper is undefined for negative values other
    // than EOF.
    std::transform(Text.begin(), Text.end(), Text.begin(),
                   [](unsigned char Character) { return std::toupper(Character); });
    return Text;
}

} // namespace

std::string RoffOfManPage(const TManPageSource& Source) {
    // The local Options hides the function of that name, hence the :: in the call below.
    std::string Synopsis, Description, Options, ExitStatus;
    for (const std::vector<std::string>& Paragraph : ParagraphsOf(Source.Help)) {
        // A "Subcommands:" list is dropped, as Source.Subcommands supplies that section. The 13
        // characters cut from the exit status are "Exit status:" and the space or line end after
        // it; Joined ends each line, so there are always that many.
        const std::string& First = Paragraph.front();
        if (First.starts_with("usage:"))
            Synopsis += Usage(Paragraph);
        else if (First == "Options:")
            Options += ::Options(Paragraph);
        else if (First.starts_with("Exit status:"))
            ExitStatus += Escaped(Joined(Paragraph).substr(13));
        else if (First != "Subcommands:")
            Description += ".PP\n" + Escaped(Joined(Paragraph));
    }
    std::string Roff = ".TH " + Upper(Source.Name) + " 1 \"\" \"" + Source.Version +
                       "\" \"User Commands\"\n.SH NAME\n" + Escaped(Source.Name) + " \\- " +
                       Escaped(Source.Summary) + "\n.SH SYNOPSIS\n" + Synopsis +
                       ".SH DESCRIPTION\n" + Description;
    if (!Options.empty())
        Roff += ".SH OPTIONS\n" + Options;
    if (!Source.Subcommands.empty()) {
        Roff += ".SH SUBCOMMANDS\n";
        for (const TManPageSubcommand& Subcommand : Source.Subcommands) {
            Roff += ".SS " + Escaped(Subcommand.Name) + "\n" + Escaped(Subcommand.Summary) + "\n";
            // Only usage paragraphs are set apart here; others, an "Options:" one included, become
            // filled text.
            for (const std::vector<std::string>& Paragraph : ParagraphsOf(Subcommand.Help))
                Roff += Paragraph.front().starts_with("usage:")
                            ? ".PP\n" + Usage(Paragraph)
                            : ".PP\n" + Escaped(Joined(Paragraph));
        }
    }
    if (!ExitStatus.empty())
        Roff += ".SH \"EXIT STATUS\"\n" + ExitStatus;
    if (!Source.SeeAlso.empty()) {
        Roff += ".SH \"SEE ALSO\"\n";
        for (std::size_t Index = 0; Index < Source.SeeAlso.size(); ++Index) {
            const std::string& Page = Source.SeeAlso[Index];
            // Each entry needs its "(": without one, the second substr would throw. "ff1(1)" gives
            // ".BR ff1 (1)", a bold name and a plain section, with a comma joined on unless it is
            // the last.
            const std::size_t Open = Page.find('(');
            Roff += ".BR " + Escaped(Page.substr(0, Open)) + " " + Page.substr(Open) +
                    (Index + 1 < Source.SeeAlso.size() ? "," : "") + "\n";
        }
    }
    return Roff;
}
