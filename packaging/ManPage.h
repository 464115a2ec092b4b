#pragma once

// Manual pages written from a program's own help texts, so that the page and --help never differ.

#include <string>
#include <vector>

struct TManPageSubcommand {
    std::string Name;
    std::string Summary;
    std::string Help;
};

struct TManPageSource {
    std::string Name;
    // What the program does, for the NAME line.
    std::string Summary;
    // The package and its version, for the page's footer.
    std::string Version;
    // What --help prints: a "usage:" paragraph, text paragraphs, and optionally an "Options:"
    // paragraph of two-space-indented "option   description" lines, a "Subcommands:" list and
    // an "Exit status:" paragraph.
    std::string Help;
    // Each subcommand's help, for a SUBCOMMANDS section.
    std::vector<TManPageSubcommand> Subcommands;
    // Other pages, as "name(section)".
    std::vector<std::string> SeeAlso;
};

// The page in roff with the man macros: NAME, SYNOPSIS from the usage lines, DESCRIPTION from the
// text paragraphs, OPTIONS, SUBCOMMANDS, EXIT STATUS and SEE ALSO.
std::string RoffOfManPage(const TManPageSource& Source);
