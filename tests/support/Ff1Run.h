#pragma once

// Runs ff1 in the test's own process, as its command line would.

#include "tools/ff1/Ff1.h"

#include <sstream>
#include <string>
#include <vector>

struct TRun {
    int Exit;
    std::string Out;
    std::string Err;
};

inline TRun Ff1(const std::vector<std::string>& Arguments) {
    std::ostringstream Out;
    std::ostringstream Err;
    const int Exit = RunFf1(Arguments, Out, Err);
    return {Exit, Out.str(), Err.str()};
}
