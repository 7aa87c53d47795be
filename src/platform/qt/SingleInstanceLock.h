// The single-instance lock of the Linux program: an advisory lock on a file in a folder of the
// user's own, held for as long as the program runs.
#pragma once

#include <string>

namespace zorva::qt {

// The folder for the lock: the user's runtime folder (XDG_RUNTIME_DIR), else "zorvacalc-UID" in
// the temporary folder (TMPDIR, else /tmp), made for this user alone and checked to be a folder
// (no link) this user owns that no one else may enter. Empty, with the reason in problem, when
// there is none: another user may have made that folder first.
std::string LockFolder(std::string& problem);

class SingleInstanceLock {
public:
    enum class Result {
        Taken,     // this copy is the one that runs
        Held,      // a running copy holds it
        Unusable,  // the lock file cannot be used (see Problem)
    };

    explicit SingleInstanceLock(std::string path);
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    Result Take();
    // Why the lock could not be used, in one line.
    const std::string& Problem() const { return problem_; }

private:
    std::string path_;
    std::string problem_;
    int fd_ = -1;
};

}  // namespace zorva::qt
