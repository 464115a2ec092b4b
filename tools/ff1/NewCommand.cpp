#include "font/FontFile.h"
#include "tools/ff1/Commands.h"
#include "tools/ff1/Ff1.h"
#include "typeface/FontFromTypeface.h"

#include <charconv>

namespace {

constexpr int LargestSize = 254;

int ParseSize(const std::string& Value) {
    int Size = 0;
    const auto [End, Error] = std::from_chars(Value.data(), Value.data() + Value.size(), Size);
    if (Error != std::errc() || End != Value.data() + Value.size() || Size < 1 ||
        Size > LargestSize)
        throw EUsage("--size takes a whole number of pixels from 1 to " +
                     std::to_string(LargestSize));
    return Size;
}

} // namespace

int NewCommand(const TArguments& Arguments, std::ostream&, std::ostream&) {
    std::string Family;
    std::string Output;
    int Size = 0;
    for (std::size_t Index = 0; Index < Arguments.size(); ++Index) {
        const std::string& Argument = Arguments[Index];
        const auto Value = [&]() -> const std::string& {
            if (++Index == Arguments.size())
                throw EUsage(Argument + " needs a value");
            return Arguments[Index];
        };
        if (Argument == "--typeface")
            Family = Value();
        else if (Argument == "--size")
            Size = ParseSize(Value());
        else if (Argument.starts_with("-"))
            throw EUsage("new has no option " + Argument);
        else if (Output.empty())
            Output = Argument;
        else
            throw EUsage("new writes one font");
    }
    if (Family.empty() || Size == 0 || Output.empty())
        throw EUsage("new needs --typeface FAMILY, --size N and OUT.ff1");
    SaveFont(Output, FontFromTypeface(Family, Size));
    return ExitOk;
}
