/*
 * Makes an FF_1 font from a typeface at a given pixel size. The option readers store into locals,
 * the checks follow once all arguments are read, and the font is made and saved last.
 */
#include "font/FontWriter.h"
#include "tools/ff1/Commands.h"
#include "tools/ff1/Ff1.h"
#include "tools/ff1/Options.h"
#include "typeface/FontFromTypeface.h"
#include "typeface/TypefaceModule.h"

int NewCommand(const TArguments& Arguments, std::ostream&, std::ostream&) {
    std::string Family;
    std::string Output;
    // Zero means not given; WholeNumber accepts nothing below 1, so the option cannot produce it.
    int Size = 0;
    bool Force = false;
    const TOptionReaders Readers = {
        {"--typeface", [&](const std::string& Value) { Family = Value; }},
        {"--size",
         [&](const std::string& Value) {
             Size = WholeNumber(Value, 1, LargestTypefaceSize,
                                "--size takes a whole number of pixels from 1 to " +
                                    std::to_string(LargestTypefaceSize));
         }},
    };
    ReadOptions(Arguments, "new", Readers,
                [&](const std::string& Argument) {
                    if (!Output.empty())
                        throw EUsage("new writes one font");
                    Output = Argument;
                },
                {{"--force", &Force}});
    if (Family.empty() || Size == 0 || Output.empty())
        throw EUsage("new needs --typeface FAMILY, --size N and OUT.ff1");
    // Stands before the font is made, so a read-only output is refused without that work.
    RefuseReadOnly(Output, Force);
    SaveFont(Output, FontFromTypefaceModule(Family, Size));
    return ExitOk;
}
