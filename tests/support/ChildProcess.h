#pragma once

// Runs one of the project's programs as a process of its own, as a user's shell would start it:
// the signal dispositions at their defaults, so that the program sets its own.

#include <optional>
#include <string>
#include <utility>
#include <vector>

struct TChildSetup {
    // RLIMIT_FSIZE, in bytes, when set.
    std::optional<long> FileSizeLimit = std::nullopt;
    // Variables to set ("NAME=VALUE") or, without "=", to remove.
    std::vector<std::string> Environment = {};
};

struct TChildRun {
    // The exit code, or -1 when a signal ended the process.
    int Exit = -1;
    // The signal that ended the process, or 0.
    int Signal = 0;
    std::string Out;
    std::string Err;
};

// Runs Arguments[0] with the arguments that follow, to its end.
TChildRun RunChild(const std::vector<std::string>& Arguments, const TChildSetup& Setup = {});
