#pragma once
#include <filesystem>
#include <string>

namespace Platform {

// One app process per data folder: a second one would write the same stores under the first one's feet
// (its open moves logs aside, its checkpoints race the first one's commits). The lock is a file in the
// folder held with flock for as long as this object lives; the system lets it go when the process dies,
// a kill included, so a crashed run never locks the next one out.
class DataFolderLock {
public:
    enum class State {
        Held,         // this process has the folder
        InUse,        // another process holds it: the app must not start
        Unavailable,  // no lock could be made (a read-only or missing folder, a lock file that does not open): the app must not start either
    };
    static constexpr const char* kFileName = "app.lock";

    // Makes the folder when missing and tries the lock once, without waiting.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State GetState() const { return m_state; }
    // What to tell the user when the lock is not held, naming the folder.
    const std::string& Reason() const { return m_reason; }

private:
    int m_fd = -1;
    State m_state = State::Unavailable;
    std::string m_reason;
};

}  // namespace Platform
