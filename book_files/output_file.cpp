#include "book_files/output_file.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kalmoren {

namespace {

namespace fs = std::filesystem;

// The temporary that a signal must take away with it, empty when there is
// none. Written only while those signals are held back.
char temporaryToRemove[PATH_MAX];

#ifndef __EMSCRIPTEN__

constexpr int stoppingSignals[] = {SIGINT, SIGTERM, SIGHUP};

void removeTemporaryAndStop(int signal)
{
    if (temporaryToRemove[0] != '\0')
        unlink(temporaryToRemove);
    // Reset on entry (SA_RESETHAND): the signal, held back until this
    // returns, then ends the run as it would have, and the caller's shell
    // sees it in the exit status.
    raise(signal);
}

// Once per run. A signal the caller ignores (nohup's SIGHUP, SIGINT for a
// job started with `&`) stays ignored.
void removeTemporaryOnStop()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    for (const int signal : stoppingSignals) {
        struct sigaction current {};
        sigaction(signal, nullptr, &current);
        if (current.sa_handler == SIG_IGN)
            continue;
        struct sigaction removing {};
        removing.sa_handler = removeTemporaryAndStop;
        removing.sa_flags = SA_RESETHAND;
        sigemptyset(&removing.sa_mask);
        for (const int other : stoppingSignals)
            sigaddset(&removing.sa_mask, other);
        sigaction(signal, &removing, nullptr);
    }
}

// Holds the stopping signals back while the temporary is made, named or
// renamed, so that none is left behind between two of those steps.
class SignalsHeld {
public:
    SignalsHeld()
    {
        sigset_t held;
        sigemptyset(&held);
        for (const int signal : stoppingSignals)
            sigaddset(&held, signal);
        sigprocmask(SIG_BLOCK, &held, &before_);
    }
    ~SignalsHeld() { sigprocmask(SIG_SETMASK, &before_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t before_;
};

#else // a WebAssembly program gets no signals

void removeTemporaryOnStop() {}

struct SignalsHeld {
    SignalsHeld() {}
    ~SignalsHeld() {}
};

#endif

// The file a chain of symbolic links ends at, which need not exist yet.
fs::path linkFollowed(const std::string& name, const fs::path& path)
{
    fs::path followed = path;
    for (int links = 0;; ++links) {
        std::error_code error;
        if (!fs::is_symlink(followed, error))
            return followed;
        if (links == 40)
            throw OutputError(name, ELOOP);
        const fs::path to = fs::read_symlink(followed, error);
        if (error)
            throw OutputError(name, error.value());
        followed = to.is_absolute() ? to : followed.parent_path() / to;
    }
}

// The start of a file's name, kept short enough that the temporary's name
// stays within a file system's 255 bytes, cut between UTF-8 characters.
std::string shortened(const std::string& fileName)
{
    std::size_t end = std::min<std::size_t>(fileName.size(), 100);
    while (end > 0 && end < fileName.size() &&
           (static_cast<unsigned char>(fileName[end]) & 0xC0) == 0x80)
        --end;
    return fileName.substr(0, end);
}

mode_t newFileMode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return mode_t(0666 & ~mask);
}

} // namespace

OutputFile::OutputFile(const std::string& path) : name_(path)
{
    struct stat existing {};
    const bool exists = stat(path.c_str(), &existing) == 0;
    if (!exists && errno != ENOENT)
        throw OutputError(name_, errno);
    // Opened by the name given, not by the links followed: /dev/stdout leads
    // through /proc to "pipe:[...]", which is no path.
    if (exists && !S_ISREG(existing.st_mode)) {
        const int descriptor = open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        if (descriptor < 0)
            throw OutputError(name_, errno);
        buffer_.emplace(descriptor, name_);
        return;
    }
    target_ = linkFollowed(name_, path);
    const fs::path directory = target_.has_parent_path() ? target_.parent_path() : ".";
    openBeside(directory, target_.filename().string());
    // Spreadsheet files are shared in a group's folder: the answer keeps the
    // group and the mode the file had, where mkstemp's 0600 would lock the
    // others out. A group the user is not in is refused, and the file then
    // has the user's own, as a new one would; a file system without modes
    // refuses the mode, and has none to lose.
    const int descriptor = buffer_->descriptor();
    [[maybe_unused]] const int regrouped =
        exists ? fchown(descriptor, uid_t(-1), existing.st_gid) : 0;
    [[maybe_unused]] const int moded =
        fchmod(descriptor, exists ? existing.st_mode & 07777 : newFileMode());
}

void OutputFile::openBeside(const fs::path& directory, const std::string& fileName)
{
    std::string pattern = (directory / ("." + shortened(fileName) + ".kalmoren-XXXXXX")).string();
    if (pattern.size() >= sizeof temporaryToRemove)
        throw OutputError(name_, ENAMETOOLONG);
    removeTemporaryOnStop();
    const SignalsHeld held;
    const int descriptor = mkstemp(pattern.data());
    if (descriptor < 0)
        throw OutputError(name_, errno);
    std::memcpy(temporaryToRemove, pattern.c_str(), pattern.size() + 1);
    temporary_ = pattern;
    buffer_.emplace(descriptor, name_);
}

void OutputFile::commit()
{
    buffer_->pubsync();
#ifndef __EMSCRIPTEN__
    // A file system may take the bytes now and refuse them on the way to the
    // disk (NFS, a thin volume): the sync's answer is the last word.
    if (!temporary_.empty() && fsync(buffer_->descriptor()) != 0)
        throw OutputError(name_, errno);
#endif
    buffer_->close();
    if (temporary_.empty())
        return;
    const SignalsHeld held;
    if (std::rename(temporary_.c_str(), target_.c_str()) != 0)
        throw OutputError(name_, errno);
    temporary_.clear();
    temporaryToRemove[0] = '\0';
}

OutputFile::~OutputFile()
{
    buffer_.reset();
    if (temporary_.empty())
        return;
    const SignalsHeld held;
    unlink(temporary_.c_str());
    temporaryToRemove[0] = '\0';
}

} // namespace kalmoren
