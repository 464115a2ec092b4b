// ff1 info of the sample as a shell runs it, start to end, against cat of the same file: the
// program's start (the libraries it loads, its own set-up) is most of what it costs.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// Runs the program to its end, its output to /dev/null; false when it could not run or failed.
bool RunToEnd(const std::vector<std::string>& Arguments) {
    std::vector<char*> Pointers;
    for (const std::string& Argument : Arguments)
        Pointers.push_back(const_cast<char*>(Argument.c_str()));
    Pointers.push_back(nullptr);
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_addopen(&Actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t Child = -1;
    const int Started =
        posix_spawn(&Child, Pointers[0], &Actions, nullptr, Pointers.data(), environ);
    posix_spawn_file_actions_destroy(&Actions);
    int Status = 0;
    return Started == 0 && waitpid(Child, &Status, 0) == Child && WIFEXITED(Status) &&
           WEXITSTATUS(Status) == 0;
}

void Run(benchmark::State& State, std::vector<std::string> Arguments) {
    for (auto _ : State)
        if (!RunToEnd(Arguments)) {
            State.SkipWithError(("could not run " + Arguments[0]).c_str());
            break;
        }
}

BENCHMARK_CAPTURE(Run, Ff1Info, {TESSOLVANE_FF1_PROGRAM, "info", TESSOLVANE_SAMPLE_FONT})
    ->Name("Ff1Info/Sample")
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Run, Cat, {"/bin/cat", TESSOLVANE_SAMPLE_FONT})
    ->Name("Floor/Cat/Sample")
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

} // namespace
