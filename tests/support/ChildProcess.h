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

// A child that runs while the caller reads what it writes, line by line, and may kill it.
class TRunningChild {
public:
    TRunningChild(const std::vector<std::string>& Arguments, const TChildSetup& Setup = {});
    // Kills the child if it still runs.
    ~TRunningChild();
    TRunningChild(const TRunningChild&) = delete;
    TRunningChild& operator=(const TRunningChild&) = delete;

    // The next line of its standard output, without the line end; nothing when the output ended
    // or no line came within Milliseconds.
    std::optional<std::string> NextLine(int Milliseconds);
    // Sends the signal and waits for the child's end.
    TChildRun Kill(int Signal);
    // Waits for the child's end; Out holds what it wrote that was not read as lines.
    TChildRun Wait();

private:
    int Pid = -1;
    int Out = -1;
    std::string Pending;
    bool Ended = false;
};
