// The single-instance lock: flock on a file that is never removed. The kernel drops the lock
// with the process that held it, so whatever a copy that died left in the file (its number,
// nothing, garbage) holds no later start back, and two starts at once cannot both take it.
#include "SingleInstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>

namespace zorva::qt {

std::string LockFolder(std::string& problem) {
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && runtime[0] != '\0')
        return runtime;
    // In a shared temporary folder anyone may make a folder of that name first: it is used only
    // when it is this user's own, closed to everyone else.
    const char* temporary = std::getenv("TMPDIR");
    const std::string folder =
        std::string(temporary != nullptr && temporary[0] != '\0' ? temporary : "/tmp") + "/zorvacalc-" +
        std::to_string(geteuid());
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        problem = folder + ": " + std::strerror(errno);
        return {};
    }
    struct stat status {};
    if (lstat(folder.c_str(), &status) != 0) {
        problem = folder + ": " + std::strerror(errno);
        return {};
    }
    if (!S_ISDIR(status.st_mode) || status.st_uid != geteuid() || (status.st_mode & 077) != 0) {
        problem = folder + " is not a folder of this user's alone";
        return {};
    }
    return folder;
}

SingleInstanceLock::SingleInstanceLock(std::string path) : path_(std::move(path)) {}

SingleInstanceLock::~SingleInstanceLock() {
    if (fd_ >= 0) close(fd_);
}

SingleInstanceLock::Result SingleInstanceLock::Take() {
    // Not followed through a link: in a shared temporary folder anyone may have put one there.
    fd_ = open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0) {
        problem_ = path_ + ": " + std::strerror(errno);
        return Result::Unusable;
    }
    int locked = -1;
    do {
        locked = flock(fd_, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const int error = errno;
        close(fd_);
        fd_ = -1;
        if (error == EWOULDBLOCK) return Result::Held;
        problem_ = path_ + ": " + std::strerror(error);
        return Result::Unusable;
    }
    // The running copy's process number, for people who look; nothing reads it.
    const std::string pid = std::to_string(getpid()) + "\n";
    if (ftruncate(fd_, 0) == 0) static_cast<void>(pwrite(fd_, pid.data(), pid.size(), 0));
    return Result::Taken;
}

}  // namespace zorva::qt
