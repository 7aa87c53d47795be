// The single-instance lock: flock on a file that is never removed. The kernel drops the lock
// with the process that held it, so whatever a copy that died left in the file (its number,
// nothing, garbage) holds no later start back, and two starts at once cannot both take it.
#include "SingleInstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <utility>

namespace zorva::qt {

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
