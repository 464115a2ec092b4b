#include "tests/support/ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string ReadAll(std::FILE* File) {
    std::string Text;
    std::rewind(File);
    char Buffer[4096];
    for (std::size_t Got; (Got = std::fread(Buffer, 1, sizeof Buffer, File)) > 0;)
        Text.append(Buffer, Got);
    return Text;
}

// In the child, between fork and exec: only calls that are safe there.
[[noreturn]] void BecomeChild(const std::vector<char*>& Argv, const TChildSetup& Setup, int Out,
                              int Err) {
    dup2(Out, STDOUT_FILENO);
    dup2(Err, STDERR_FILENO);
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
    _exit(127);
}

} // namespace

TChildRun RunChild(const std::vector<std::string>& Arguments, const TChildSetup& Setup) {
    // Temporary files rather than pipes, so that a chatty child never blocks on a full pipe.
    std::FILE* Out = std::tmpfile();
    std::FILE* Err = std::tmpfile();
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
        BecomeChild(Argv, Setup, fileno(Out), fileno(Err));
    const int ForkError = Child < 0 ? errno : 0;
    for (auto Entry = Saved.rbegin(); Entry != Saved.rend(); ++Entry) {
        if (Entry->second)
            setenv(Entry->first.c_str(), Entry->second->c_str(), 1);
        else
            unsetenv(Entry->first.c_str());
    }
    TChildRun Run;
    if (ForkError != 0) {
        Run.Err = std::string("fork: ") + std::strerror(ForkError);
        return Run;
    }
    int Status = 0;
    while (waitpid(Child, &Status, 0) < 0 && errno == EINTR)
        ;
    if (WIFEXITED(Status))
        Run.Exit = WEXITSTATUS(Status);
    else if (WIFSIGNALED(Status))
        Run.Signal = WTERMSIG(Status);
    Run.Out = ReadAll(Out);
    Run.Err = ReadAll(Err);
    std::fclose(Out);
    std::fclose(Err);
    return Run;
}
