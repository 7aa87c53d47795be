// The single-instance lock of the Linux program: an advisory lock on a file in the user's
// runtime folder, held for as long as the program runs.
#pragma once

#include <string>

namespace zorva::qt {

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
