/*
 * Starts a program with fork and exec, then reports how it ended and what it wrote. Both ways in
 * share StartChild, which prepares arguments and environment in the parent, and WaitFor, which
 * turns the wait status into an exit code or a signal. RunChild lets the output go to temporary
 * files and reads them after the child's end. TRunningChild reads a pipe while the child runs and
 * keeps bytes not yet handed out in Pending; its Ended flag stops a reaped pid from being
 * signalled or waited for again.
 */
#include "tests/support/ChildProcess.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string ReadAll(std::FILE* File) {
    std::string Text;
    // The child shares this file's offset and leaves it after its last write, so reading has to go
    // back to the start.
    std::rewind(File);
    char Buffer[4096];
    for (std::size_t Got; (Got = std::fread(Buffer, 1, sizeof Buffer, File)) > 0;)
        Text.append(Buffer, Got);
    return Text;
}

// In the child, between fork and exec: only calls that are safe there.
[[noreturn]] void BecomeChild(const std::vector<char*>& Argv, const TChildSetup& Setup, int Out,
                              int Err) {
    // The copies dup2 makes lack close-on-exec, so they survive execv although the pipe's own ends
    // do not.
    dup2(Out, STDOUT_FILENO);
    dup2(Err, STDERR_FILENO);
    // Ignored signals stay ignored across exec, and the blocked mask is inherited too, so both are
    // reset.
    for (int Signal = 1; Signal < NSIG; ++Signal)
        std::signal(Signal, SIG_DFL);
    sigset_t None;
    sigemptyset(&None);
    sigprocmask(SIG_SETMASK, &None, nullptr);
    if (Setup.FileSizeLimit) {
        const rlimit Limit{static_cast<rlim_t>(*Setup.FileSizeLimit),
                           static_cast<rlim_t>(*Setup.FileSizeLimit)};
        setrlimit(RLIMIT_FSIZE, &Limit);
    }
    execv(Argv[0], Argv.data());
    // Reached when execv fails. _exit skips the exit handlers and the stdio flushing inherited
    // from the parent, which would otherwise run twice.
    _exit(127);
}

// Starts the child with its output to Out and Err; the pid, or -1 with errno set.
pid_t StartChild(const std::vector<std::string>& Arguments, const TChildSetup& Setup, int Out,
                 int Err) {
    std::vector<char*> Argv;
    for (const std::string& Argument : Arguments)
        Argv.push_back(const_cast<char*>(Argument.c_str()));
    Argv.push_back(nullptr);
    // The environment is changed in the parent, around the fork, because setenv is not safe
    // between fork and exec.
    std::vector<std::pair<std::string, std::optional<std::string>>> Saved;
    for (const std::string& Change : Setup.Environment) {
        const auto Equals = Change.find('=');
        const std::string Name = Change.substr(0, Equals);
        const char* Old = std::getenv(Name.c_str());
        Saved.emplace_back(Name, Old ? std::optional<std::string>(Old) : std::nullopt);
        if (Equals == std::string::npos)
            unsetenv(Name.c_str());
        else
            setenv(Name.c_str(), Change.c_str() + Equals + 1, 1);
    }
    const pid_t Child = fork();
    if (Child == 0)
        BecomeChild(Argv, Setup, Out, Err);
    const int ForkError = Child < 0 ? errno : 0;
    // Undone backwards, so that a name changed twice ends at its first value: with A unset, "A=1"
    // and "A=2" save nothing, then "1"; going back sets A to 1, then removes it.
    for (auto Entry = Saved.rbegin(); Entry != Saved.rend(); ++Entry) {
        if (Entry->second)
            setenv(Entry->first.c_str(), Entry->second->c_str(), 1);
        else
            unsetenv(Entry->first.c_str());
    }
    // setenv and unsetenv may overwrite errno, which RunChild turns into its message.
    errno = ForkError;
    return Child;
}

TChildRun WaitFor(pid_t Child) {
    TChildRun Run;
    int Status = 0;
    while (waitpid(Child, &Status, 0) < 0 && errno == EINTR)
        ;
    if (WIFEXITED(Status))
        Run.Exit = WEXITSTATUS(Status);
    else if (WIFSIGNALED(Status))
        Run.Signal = WTERMSIG(Status);
    return Run;
}

} // namespace

TChildRun RunChild(const std::vector<std::string>& Arguments, const TChildSetup& Setup) {
    // Temporary files rather than pipes, so that a chatty child never blocks on a full pipe.
    std::FILE* Out = std::tmpfile();
    std::FILE* Err = std::tmpfile();
    const pid_t Child = StartChild(Arguments, Setup, fileno(Out), fileno(Err));
    if (Child < 0) {
        TChildRun Run;
        Run.Err = std::string("fork: ") + std::strerror(errno);
        std::fclose(Out);
        std::fclose(Err);
        return Run;
    }
    TChildRun Run = WaitFor(Child);
    Run.Out = ReadAll(Out);
    Run.Err = ReadAll(Err);
    std::fclose(Out);
    std::fclose(Err);
    return Run;
}

TRunningChild::TRunningChild(const std::vector<std::string>& Arguments, const TChildSetup& Setup) {
    int Pipe[2];
    if (pipe2(Pipe, O_CLOEXEC) != 0)
        return;
    Pid = StartChild(Arguments, Setup, Pipe[1], STDERR_FILENO);
    // While the parent held the write end open, reading would never meet the end of the output.
    close(Pipe[1]);
    Out = Pipe[0];
}

TRunningChild::~TRunningChild() {
    if (!Ended && Pid > 0)
        Kill(SIGKILL);
    if (Out >= 0)
        close(Out);
}

// Hands out buffered lines first, even when Milliseconds is 0, and waits within one deadline
// however many reads a line takes. A last piece without a line end is not returned; it stays in
// Pending for Wait.
std::optional<std::string> TRunningChild::NextLine(int Milliseconds) {
    const auto Until = std::chrono::steady_clock::now() + std::chrono::milliseconds(Milliseconds);
    while (true) {
        if (const auto End = Pending.find('\n'); End != std::string::npos) {
            std::string Line = Pending.substr(0, End);
            Pending.erase(0, End + 1);
            return Line;
        }
        const auto Left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              Until - std::chrono::steady_clock::now())
                              .count();
        pollfd Wait{Out, POLLIN, 0};
        if (Out < 0 || Left <= 0 || poll(&Wait, 1, static_cast<int>(Left)) <= 0)
            return std::nullopt;
        char Buffer[4096];
        const ssize_t Got = read(Out, Buffer, sizeof Buffer);
        if (Got <= 0)
            return std::nullopt;
        Pending.append(Buffer, static_cast<std::size_t>(Got));
    }
}

TChildRun TRunningChild::Kill(int Signal) {
    if (Pid > 0 && !Ended)
        kill(Pid, Signal);
    return Wait();
}

TChildRun TRunningChild::Wait() {
    if (Pid <= 0 || Ended)
        return {};
    // The output is drained before the wait, because a child blocked on a full pipe would never
    // exit. A second call returns a default TChildRun, with Exit at -1.
    Ended = true;
    char Buffer[4096];
    for (ssize_t Got; Out >= 0 && (Got = read(Out, Buffer, sizeof Buffer)) > 0;)
        Pending.append(Buffer, static_cast<std::size_t>(Got));
    TChildRun Run = WaitFor(Pid);
    Run.Out = Pending;
    return Run;
}
