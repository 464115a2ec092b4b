/*
 * Turns one small command description into a manual page and compares the result with the full
 * expected roff text, so a change to any heading, escape or line break fails the test. Source
 * supplies both the help text and a subcommand's own help, and RoffOfManPage merges the two into
 * one page. The page is compared as one string, so the order of the sections is checked too.
 */
#include "packaging/ManPage.h"

#include <gtest/gtest.h>

namespace {

// The awkward cases are packed in here: a second usage line, a backslash, a leading dot, plain
// text straight after an option, and a heading with its text on the same line.
const TManPageSource Source = {
    "tool",
    "does a thing",
    "Tessolvane 9.9",
    "usage: tool [--fast] FILE\n"
    "       tool --help\n"
    "\n"
    "Reads FILE. A back\\slash and a line\n"
    ".starting with a dot stay as they are.\n"
    "\n"
    "Options:\n"
    "  --fast, -f   go fast\n"
    "Other text.\n"
    "\n"
    "Subcommands:\n"
    "  one     the first\n"
    "\n"
    "Exit status: 0 on success, 2 for bad usage.\n",
    {{"one", "the first", "usage: tool one X\n\nDoes one X.\n"}},
    {"ff1(1)", "Tessolvane(1)"},
};

TEST(ManPage, WritesEachPartOfTheHelpInItsSection) {
    // Roff would take a line starting with a dot as a request, hence the \& before it; a backslash
    // becomes \e, and a heading of two words needs quotes to stay one argument.
    EXPECT_EQ(RoffOfManPage(Source), ".TH TOOL 1 \"\" \"Tessolvane 9.9\" \"User Commands\"\n"
                                     ".SH NAME\n"
                                     "tool \\- does a thing\n"
                                     ".SH SYNOPSIS\n"
                                     ".nf\n"
                                     "tool [\\-\\-fast] FILE\n"
                                     "tool \\-\\-help\n"
                                     ".fi\n"
                                     ".SH DESCRIPTION\n"
                                     ".PP\n"
                                     "Reads FILE. A back\\eslash and a line\n"
                                     "\\&.starting with a dot stay as they are.\n"
                                     ".SH OPTIONS\n"
                                     ".TP\n"
                                     ".B \\-\\-fast, \\-f\n"
                                     "go fast\n"
                                     ".PP\n"
                                     "Other text.\n"
                                     ".SH SUBCOMMANDS\n"
                                     ".SS one\n"
                                     "the first\n"
                                     ".PP\n"
                                     ".nf\n"
                                     "tool one X\n"
                                     ".fi\n"
                                     ".PP\n"
                                     "Does one X.\n"
                                     ".SH \"EXIT STATUS\"\n"
                                     "0 on success, 2 for bad usage.\n"
                                     ".SH \"SEE ALSO\"\n"
                                     ".BR ff1 (1),\n"
                                     ".BR Tessolvane (1)\n");
}

} // namespace
