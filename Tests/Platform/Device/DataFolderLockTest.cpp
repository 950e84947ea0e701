/*
 * Checks that one process at a time can hold a data folder, with a real forked process as the
 * rival. LockHolder forks a child that takes the lock, reports the resulting state over one pipe
 * and then blocks on a second pipe until the parent closes it or kills the child. The table test
 * starts a rival for each case, lets the case end it or not, and then tries the same folder from
 * the test process. The other tests cover a folder that cannot be created and the permissions of
 * the lock file.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

#include "DeviceTestSupport.h"
#include "Platform/Device/DataFolderLock.h"

using namespace Platform;
namespace fs = std::filesystem;

namespace {

// A second process that takes the folder's lock through the same code and keeps it until told to end.
class LockHolder {
public:
    // Returns in the parent only after the child has sent its state, so the child's attempt at the
    // lock is over before the test makes its own.
    explicit LockHolder(const fs::path& folder) {
        int ready[2];
        int end[2];
        if (pipe(ready) != 0 || pipe(end) != 0) throw std::runtime_error("pipe");
        m_pid = fork();
        if (m_pid < 0) throw std::runtime_error("fork");
        if (m_pid == 0) {
            // The child must drop its copy of end[1]: while any write end is open, its read below
            // would not see the end of the pipe when the parent closes its own.
            close(ready[0]);
            close(end[1]);
            const DataFolderLock lock(folder);
            const char state = static_cast<char>(lock.GetState());
            if (write(ready[1], &state, 1) != 1) _exit(4);
            char byte = 0;
            // Until the test closes its end of the pipe (or kills this process).
            while (read(end[0], &byte, 1) > 0) {
            }
            // _exit runs no destructors, so even this orderly end leaves the release of the lock
            // to the death of the process.
            _exit(0);
        }
        // With the parent's write end closed, the read below returns 0 if the child dies early,
        // instead of blocking for good.
        close(ready[1]);
        close(end[0]);
        m_end = end[1];
        char state = -1;
        if (read(ready[0], &state, 1) != 1) throw std::runtime_error("the holder died before it locked");
        close(ready[0]);
        m_state = static_cast<DataFolderLock::State>(state);
    }
    ~LockHolder() {
        if (m_pid > 0) End(false);
    }
    DataFolderLock::State State() const { return m_state; }
    // Ends the holder, killed or on its own; waits for it.
    void End(bool kill) {
        // Call this once per holder: m_pid is -1 afterwards, which the destructor tests, and kill
        // would take -1 as every process it may signal.
        if (kill) ::kill(m_pid, SIGKILL);
        close(m_end);
        int status = 0;
        // The next lock attempt must not start until the child is gone, or the result would depend
        // on timing.
        waitpid(m_pid, &status, 0);
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
    int m_end = -1;
    DataFolderLock::State m_state = DataFolderLock::State::Unavailable;
};

}  // namespace

TEST(DataFolderLock, OnlyOneProcessAtATimeHoldsADataFolder) {
    struct Case {
        const char* name;
        std::function<void(LockHolder&)> before;  // what happens to the first holder before the second try
        DataFolderLock::State second;
    };
    const Case cases[] = {
        {"the first still runs", [](LockHolder&) {}, DataFolderLock::State::InUse},
        {"the first ended", [](LockHolder& h) { h.End(false); }, DataFolderLock::State::Held},
        {"the first was killed", [](LockHolder& h) { h.End(true); }, DataFolderLock::State::Held},
    };
    for (const Case& c : cases) {
        DeviceTest::TempFolder temp;
        const fs::path folder = temp.Path() / "data";
        LockHolder first(folder);
        ASSERT_EQ(first.State(), DataFolderLock::State::Held) << c.name;
        // Written while the first holder has the folder and compared at the end, to show that
        // neither a refused nor a successful second lock touches the store.
        std::ofstream(folder / "documents.db") << "the first one's store";
        c.before(first);
        const DataFolderLock second(folder);
        EXPECT_EQ(second.GetState(), c.second) << c.name << ": " << second.Reason();
        if (c.second == DataFolderLock::State::InUse) {
            EXPECT_NE(second.Reason().find("already running"), std::string::npos) << second.Reason();
            EXPECT_NE(second.Reason().find(folder.string()), std::string::npos) << second.Reason();
        } else {
            EXPECT_EQ(second.Reason(), "") << c.name;
        }
        EXPECT_EQ(DeviceTest::ReadFile(folder / "documents.db"), "the first one's store") << c.name;
    }
}

TEST(DataFolderLock, ALockThatCannotBeMadeIsUnavailableAndSaysWhy) {
    DeviceTest::TempFolder temp;
    // A regular file in the place of a parent folder makes creating the path fail for every user,
    // root included.
    std::ofstream(temp.Path() / "file") << "not a folder";
    const DataFolderLock lock(temp.Path() / "file" / "data");
    EXPECT_EQ(lock.GetState(), DataFolderLock::State::Unavailable);
    EXPECT_NE(lock.Reason().find((temp.Path() / "file" / "data").string()), std::string::npos) << lock.Reason();
}

TEST(DataFolderLock, TheLockFileIsTheOwnersAlone) {
    DeviceTest::TempFolder temp;
    const DataFolderLock lock(temp.Path() / "data");
    ASSERT_EQ(lock.GetState(), DataFolderLock::State::Held);
    // The mask drops bits outside the ordinary permissions, leaving 0600 as the expected value.
    EXPECT_EQ(fs::status(temp.Path() / "data" / DataFolderLock::kFileName).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}
