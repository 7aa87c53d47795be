// The settings file read only where it is a plain file of a sane size, and replaced safely on
// the disk.
#include "SettingsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

namespace zorva::qt {
namespace {

// More than any settings file a person or this program writes: a larger one is no settings file.
constexpr off_t kLargestFile = off_t{64} << 20;

FileError Failure(std::string_view what, const std::string& path, int error) {
    return std::string(what) + " " + path + ": " + std::strerror(error);
}

// Writes all of contents, on through short writes and interruptions.
bool WriteAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = write(fd, contents.data(), contents.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            if (written == 0) errno = EIO;
            return false;
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The file a link at path points to, through every link on the way, whether that file is
// there or not (the file itself when it is no link): replacing it keeps the links.
std::string FinalTarget(std::string path) {
    constexpr int kMostLinks = 40;  // as the system follows them
    for (int i = 0; i < kMostLinks; ++i) {
        struct stat status {};
        if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
        char target[PATH_MAX];
        const ssize_t length = readlink(path.c_str(), target, sizeof target);
        if (length <= 0 || static_cast<std::size_t>(length) >= sizeof target) return path;
        std::string next(target, static_cast<std::size_t>(length));
        if (next.front() != '/') {
            const auto slash = path.rfind('/');
            if (slash != std::string::npos) next.insert(0, path.substr(0, slash + 1));
        }
        path = std::move(next);
    }
    return path;
}

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    // Closes it now, telling whether the last of its data reached the file.
    bool Close() {
        const int fd = std::exchange(fd_, -1);
        return close(fd) == 0;
    }

private:
    int fd_;
};

// Writes contents into a new file in folder, flushed to the disk, under the name waiting; with
// the old file's permissions where there is one. A file without a name until all of it is on
// the disk, so a save killed before then leaves nothing behind; where the filesystem has no
// such files (or /proc is missing), a file under the waiting name from the start. On failure
// nothing is left under that name.
FileError WriteWaitingFile(const std::string& folder, const std::string& waiting, std::optional<mode_t> mode,
                           std::string_view contents) {
    const auto writeAndFlush = [&](int fd) {
        // The umask narrows the new file's permissions; the old file's are taken as they were.
        if (mode) static_cast<void>(fchmod(fd, *mode));
        return WriteAll(fd, contents) && fsync(fd) == 0;
    };
    if (const int unnamed = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode.value_or(0666));
        unnamed >= 0) {
        Descriptor fd(unnamed);
        if (!writeAndFlush(fd.Get())) return Failure("cannot write", waiting, errno);
        const std::string self = "/proc/self/fd/" + std::to_string(fd.Get());
        if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, waiting.c_str(), AT_SYMLINK_FOLLOW) == 0) return {};
    }
    Descriptor fd(open(waiting.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode.value_or(0666)));
    if (fd.Get() < 0) return Failure("cannot create", waiting, errno);
    if (!writeAndFlush(fd.Get()) || !fd.Close()) {
        const int error = errno;
        static_cast<void>(unlink(waiting.c_str()));
        return Failure("cannot write", waiting, error);
    }
    return {};
}

}  // namespace

std::string ReadWholeFile(const std::string& path, FileError& error) {
    error.clear();
    // Looked at before it is opened: opening a device or a pipe may wait, or do something.
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        if (errno != ENOENT) error = Failure("cannot read", path, errno);
        return {};
    }
    const auto refuse = [&](const struct stat& file) {
        if (!S_ISREG(file.st_mode)) {
            error = path + " is not a regular file";
        } else if (file.st_size > kLargestFile) {
            error = path + " is larger than 64 MB";
        }
        return !error.empty();
    };
    if (refuse(status)) return {};
    // What is there now may differ from what was looked at: never waiting on it, and looked at
    // again.
    Descriptor fd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.Get() < 0) {
        if (errno != ENOENT) error = Failure("cannot read", path, errno);
        return {};
    }
    if (fstat(fd.Get(), &status) != 0) {
        error = Failure("cannot read", path, errno);
        return {};
    }
    if (refuse(status)) return {};
    std::string contents;
    contents.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = read(fd.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error = Failure("cannot read", path, errno);
            return {};
        }
        if (got == 0) return contents;
        contents.append(buffer, static_cast<std::size_t>(got));
        if (contents.size() > static_cast<std::size_t>(kLargestFile)) {
            error = path + " is larger than 64 MB";
            return {};
        }
    }
}

FileError ReplaceFileContents(const std::string& path, std::string_view contents) {
    const std::string target = FinalTarget(path);
    const auto slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
    // Only a plain file is replaced, and only one its owner may write (root too keeps off a
    // file made read-only).
    struct stat status {};
    const bool existed = lstat(target.c_str(), &status) == 0;
    if (existed && !S_ISREG(status.st_mode)) return target + " is not a regular file";
    if (existed && ((status.st_mode & 0222) == 0 || access(target.c_str(), W_OK) != 0)) {
        return target + " is read-only";
    }
    if (existed && status.st_size > kLargestFile) return target + " is larger than 64 MB";
    // The new text waits under this name for the rename; one that a killed save left there
    // goes first. Only one copy of the program runs, so no other save uses it.
    const std::string waiting = target + ".saving";
    static_cast<void>(unlink(waiting.c_str()));

    const std::optional<mode_t> mode = existed ? std::optional<mode_t>(status.st_mode & 07777) : std::nullopt;

    Descriptor folderFd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folderFd.Get() < 0) return Failure("cannot open the folder", folder, errno);
    if (FileError error = WriteWaitingFile(folder, waiting, mode, contents); !error.empty()) return error;
    if (rename(waiting.c_str(), target.c_str()) != 0) {
        const int error = errno;
        static_cast<void>(unlink(waiting.c_str()));
        return Failure("cannot replace", target, error);
    }
    if (fsync(folderFd.Get()) != 0) return Failure("cannot flush the folder", folder, errno);
    return {};
}

}  // namespace zorva::qt
