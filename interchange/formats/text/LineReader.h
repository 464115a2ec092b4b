#pragma once

// The lines of a text file for ff1's readers, counted so that an error names the file, the line
// and the reason.

#include "font/FontError.h"

#include <istream>
#include <string>
#include <utility>

class TLineReader {
public:
    TLineReader(std::istream& In, std::string Name) : In(In), Name(std::move(Name)) {}

    // The next line without its line end, LF or CRLF; false at the end of the file.
    bool Next(std::string& Line) {
        if (!std::getline(In, Line))
            return false;
        ++LineNumber;
        if (!Line.empty() && Line.back() == '\r')
            Line.pop_back();
        return true;
    }

    // The number of the line Next gave last, counted from 1.
    int Number() const { return LineNumber; }

    [[noreturn]] void Fail(const std::string& Reason) const { Fail(LineNumber, Reason); }

    // Raises EFontError naming the file, Line and the reason.
    [[noreturn]] void Fail(int Line, const std::string& Reason) const {
        throw EFontError(Name + ":" + std::to_string(Line) + ": " + Reason);
    }

private:
    std::istream& In;
    std::string Name;
    int LineNumber = 0;
};
