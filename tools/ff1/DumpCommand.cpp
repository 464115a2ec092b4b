/*
 * Prints the one font it is given as FontText's text; it catches nothing, so RunFf1 reports bad
 * usage.
 */
#include "font/FontReader.h"
#include "interchange/formats/text/TextFormat.h"
#include "tools/ff1/Commands.h"
#include "tools/ff1/Ff1.h"

int DumpCommand(const TArguments& Arguments, std::ostream& Out, std::ostream&) {
    if (Arguments.size() != 1)
        throw EUsage("dump takes one font");
    Ttipofont1 Font;
    LoadFont(Arguments[0], Font);
    Out << FontText(Font);
    return ExitOk;
}
