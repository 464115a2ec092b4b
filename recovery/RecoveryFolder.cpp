/*
 * Gives each run one recovery file under its own name and finds the files that ended runs left
 * behind. The lock beside a recovery file tells whether a run still owns it, so every path here
 * takes the lock before it touches the file. Keep locks once and then rewrites the same file. When
 * a run ends, the recovery file goes first and the lock last.
 */
#include "recovery/RecoveryFolder.h"

#include "platform/Exception.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string_view>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The random number keeps a later run that gets the same process id off an older run's files.
// Process 4242 drawing 17 gets "4242-17", to which ".recovery" and ".lock" are added.
std::string NewStem(const std::string& Folder) {
    std::random_device Random;
    return (fs::path(Folder) / (std::to_string(::getpid()) + "-" + std::to_string(Random())))
        .string();
}

std::string LockNameOf(const fs::path& RecoveryFile) {
    return fs::path(RecoveryFile).replace_extension(".lock").string();
}

// Moves a file that cannot be read out of the way, so that it blocks no start and is reported
// once; it is kept, not deleted, since it may still hold work someone can rescue by hand.
TLeftRecovery MoveAside(TLeftRecovery Left, const std::string& Reason) {
    Left.Damage = Reason;
    Left.MovedTo = Left.FileName + ".damaged";
    std::error_code Error;
    fs::rename(Left.FileName, Left.MovedTo, Error);
    if (Error)
        Left.MovedTo.clear();
    // The lock file goes even when the rename failed; an empty MovedTo then tells the caller that
    // the file kept its name.
    Left.Lock->RemoveFile();
    return Left;
}

// What runs that ended left behind besides their recovery files: a lock file whose recovery file
// is gone (killed between removing the one and the other), and a recovery file half written
// beside its own (killed while writing it).
void RemoveLeftovers(const std::string& Folder) {
    constexpr std::string_view HalfWritten = ".recovery.saving-";
    std::error_code Error;
    for (const auto& Entry : fs::directory_iterator(Folder, Error)) {
        const std::string Name = Entry.path().string();
        if (const auto Half = Name.find(HalfWritten);
            Half != std::string::npos && Entry.path().extension() == ".tmp") {
            // A run still writing holds this lock, so its half-written file is left to it.
            if (const auto Lock = TFileLock::TryLock(Name.substr(0, Half) + ".lock")) {
                fs::remove(Name, Error);
                if (!fs::exists(Name.substr(0, Half) + ".recovery"))
                    Lock->RemoveFile();
            }
        } else if (Entry.path().extension() == ".lock" &&
                   !fs::exists(fs::path(Name).replace_extension(".recovery"))) {
            // A living run can hold a lock with no recovery file beside it, before its first write
            // or after Forget; TryLock then fails and the lock file stays.
            if (const auto Lock = TFileLock::TryLock(Name))
                Lock->RemoveFile();
        }
    }
}

} // namespace

std::string RecoveryFolder() {
    const char* State = std::getenv("XDG_STATE_HOME");
    if (State && fs::path(State).is_absolute())
        return (fs::path(State) / "tessolvane").string();
    const char* Home = std::getenv("HOME");
    if (Home && fs::path(Home).is_absolute())
        return (fs::path(Home) / ".local" / "state" / "tessolvane").string();
    return {};
}

// Stem is built from the member, as the parameter has been moved from by then; Folder must stay
// declared before Stem.
TRecoverySession::TRecoverySession(std::string Folder)
    : Folder(std::move(Folder)), Stem(NewStem(this->Folder)) {}

TRecoverySession::~TRecoverySession() {
    Forget();
    if (Lock)
        Lock->RemoveFile();
}

void TRecoverySession::Keep(const TRecoveryRecord& Record) {
    if (!Lock) {
        std::error_code Error;
        if (Folder.empty())
            throw EFCreateError("Cannot keep a recovery file: neither XDG_STATE_HOME nor HOME "
                                "names a folder.",
                                "no folder");
        // A folder that exists already is no error. Error is not looked at afterwards: whether the
        // lock can be taken decides.
        fs::create_directories(Folder, Error);
        if (!Error)
            fs::permissions(Folder, fs::perms::owner_all, Error);
        Lock = TFileLock::TryLock(Stem + ".lock");
        if (!Lock)
            throw EFCreateError("Cannot keep a recovery file in \"" + Folder +
                                    "\": the folder cannot be made or written.",
                                "cannot lock");
    }
    // If this raises, the lock stays held and Kept is unchanged, so a later Keep just writes
    // again.
    WriteRecoveryFile(FileName(), Record);
    Kept = true;
}

void TRecoverySession::Forget() {
    if (!Kept)
        return;
    std::error_code Error;
    fs::remove(FileName(), Error);
    Kept = false;
}

std::vector<TLeftRecovery> FindLeftRecoveries(const std::string& Folder) {
    std::vector<TLeftRecovery> Readable;
    std::vector<TLeftRecovery> Damaged;
    if (Folder.empty())
        return Readable;
    RemoveLeftovers(Folder);
    std::error_code Error;
    for (const auto& Entry : fs::directory_iterator(Folder, Error)) {
        const fs::path& Path = Entry.path();
        if (Path.extension() != ".recovery")
            continue;
        // The lock comes before the test for the file: once it is held, no owner can be writing or
        // removing the file.
        TLeftRecovery Left{Path.string(), TFileLock::TryLock(LockNameOf(Path)), {}, {}, {}};
        // Held: a running editor keeps it. Gone: that run ended normally meanwhile.
        if (!Left.Lock || !fs::exists(Path))
            continue;
        try {
            Left.Record = ReadRecoveryFile(Left.FileName);
            // Left is moved from only after the read succeeded, so the handler below still has it
            // whole.
            Readable.push_back(std::move(Left));
        } catch (const Exception& Failure) {
            Damaged.push_back(MoveAside(std::move(Left), Failure.Message));
        }
    }
    // Every entry sorted here has a Record; damaged ones have none, which is why they are added
    // after the sort.
    std::sort(Readable.begin(), Readable.end(), [](const auto& One, const auto& Other) {
        return One.Record->ChangedAt > Other.Record->ChangedAt;
    });
    std::move(Damaged.begin(), Damaged.end(), std::back_inserter(Readable));
    return Readable;
}

void DiscardLeftRecovery(TLeftRecovery& Left) {
    std::error_code Error;
    fs::remove(Left.FileName, Error);
    if (Left.Lock)
        Left.Lock->RemoveFile();
}
