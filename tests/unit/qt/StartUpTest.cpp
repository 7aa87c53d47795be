// The Linux program's start-up pieces: the single-instance lock, whatever an earlier copy left
// at its path, and the home folder when the environment names none.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "HomeFolder.h"
#include "SingleInstanceLock.h"

namespace zorva::qt {
namespace {

using Result = SingleInstanceLock::Result;

// A lock path inside a temporary folder that is removed after each test.
class LockFolder : public testing::Test {
protected:
    std::string Path() const { return folder_.filePath(QStringLiteral("zorvacalc.lock")).toStdString(); }
    void Leave(const std::string& contents) const { std::ofstream(Path(), std::ios::binary) << contents; }

private:
    QTemporaryDir folder_;
};

struct LeftCase {
    const char* name;
    // Written in binary, so bytes such as 0xff go in unchanged.
    const char* contents;  // what a copy that ended left in the file
};

// Joining the fixture with WithParamInterface gives each TEST_P both Path and GetParam.
class ALockFileLeftBehind : public LockFolder, public testing::WithParamInterface<LeftCase> {};

// Whatever a copy left in the file, a new lock is taken at once, even with the number of a live
// process ("1"): what counts is whether anyone holds the lock.
TEST_P(ALockFileLeftBehind, IsTakenOverAtOnce) {
    Leave(GetParam().contents);
    SingleInstanceLock lock(Path());
    EXPECT_EQ(lock.Take(), Result::Taken);
}

INSTANTIATE_TEST_SUITE_P(
    Contents, ALockFileLeftBehind,
    testing::Values(LeftCase{"Empty", ""}, LeftCase{"Garbage", "\x01\xff garbage\n\n\n"},
                    LeftCase{"ADeadCopysNumber", "999999999\nzorvacalc\nhost\n"},
                    LeftCase{"ALiveProcesssNumber", "1\nzorvacalc\n\n"}),  // in use, holding no lock
    [](const testing::TestParamInfo<LeftCase>& info) { return std::string(info.param.name); });

TEST_F(LockFolder, IsHeldUntilItsCopyEnds) {
    // Held in an optional so that the running copy can end mid-test; reset runs its destructor,
    // after which a third lock must be Taken.
    std::optional<SingleInstanceLock> running(std::in_place, Path());
    ASSERT_EQ(running->Take(), Result::Taken);
    SingleInstanceLock second(Path());
    EXPECT_EQ(second.Take(), Result::Held);
    running.reset();
    SingleInstanceLock third(Path());
    EXPECT_EQ(third.Take(), Result::Taken);
}

// A directory at the lock path makes Take report Unusable; Problem must name the path and stay on
// one line.
TEST_F(LockFolder, ADirectoryAtThePathIsUnusableAndSaysWhy) {
    ASSERT_EQ(mkdir(Path().c_str(), 0700), 0);
    SingleInstanceLock lock(Path());
    EXPECT_EQ(lock.Take(), Result::Unusable);
    EXPECT_NE(lock.Problem().find(Path()), std::string::npos) << lock.Problem();
    EXPECT_EQ(lock.Problem().find('\n'), std::string::npos) << lock.Problem();
}

// Sets HOME (or unsets it for nullptr) for one test, and puts the old value back.
class Home : public testing::Test {
protected:
    void Set(const char* value) {
        if (value == nullptr) {
            unsetenv("HOME");
        } else {
            setenv("HOME", value, 1);
        }
    }
    ~Home() override {
        if (saved_) {
            setenv("HOME", saved_->c_str(), 1);
        } else {
            unsetenv("HOME");
        }
    }

private:
    // Read when the fixture is built, before any Set, so the destructor puts back the test run's
    // own HOME.
    std::optional<std::string> saved_ =
        std::getenv("HOME") != nullptr ? std::optional<std::string>(std::getenv("HOME")) : std::nullopt;
};

// An unset HOME and an empty one must both end as the user's home directory from the password
// database.
TEST_F(Home, UnsetOrEmptyComesFromTheUserDatabase) {
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    for (const char* home : {static_cast<const char*>(nullptr), ""}) {
        Set(home);
        TakeHomeFromUserDatabase();
        ASSERT_NE(std::getenv("HOME"), nullptr);
        EXPECT_STREQ(std::getenv("HOME"), user->pw_dir);
    }
}

// A HOME that is set and not empty is left alone.
TEST_F(Home, ASetOneStays) {
    Set("/somewhere/else");
    TakeHomeFromUserDatabase();
    EXPECT_STREQ(std::getenv("HOME"), "/somewhere/else");
}

}  // namespace
}  // namespace zorva::qt
