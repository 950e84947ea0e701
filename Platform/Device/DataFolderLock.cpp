/*
 * Guards a data folder with a non-blocking exclusive flock on a file inside it. The constructor
 * leaves its outcome in the state and reason, and the open descriptor carries the lock until the
 * destructor closes it.
 */
#include "Platform/Device/DataFolderLock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "Platform/Device/PrivateFiles.h"

namespace Platform {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kFileName;
    if (const std::error_code ec = PrivateFiles::CreateFolders(folder)) {
        m_reason = "The data folder " + folder.string() + " could not be made (" + ec.message() + "), so it cannot be locked against a second app and this one does not start.";
        return;
    }
    // Close-on-exec: a program the app starts (the browser) must not keep the folder locked after it.
    m_fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_fd < 0) {
        m_reason = "The lock file " + file.string() + " could not be opened (" + std::strerror(errno) +
                   "), so the data folder cannot be locked against a second app and this one does not start.";
        return;
    }
    if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
        // The 0600 given to open counts only when the file is created, so one that already existed
        // is narrowed here, once the lock is ours.
        PrivateFiles::MakeOwnerOnly(m_fd);
        m_state = State::Held;
        return;
    }
    // Saved before close, which may overwrite errno.
    const int error = errno;
    ::close(m_fd);
    m_fd = -1;
    // This is LOCK_NB's answer when the lock is taken. flock belongs to the open file, not the
    // process, so a second object in this same process also ends up InUse.
    if (error == EWOULDBLOCK) {
        m_state = State::InUse;
        m_reason = "The app is already running with the data folder " + folder.string() +
                   ". Only one app at a time may use a data folder; this one ends without touching it.";
    } else {
        m_reason = "The lock file " + file.string() + " could not be locked (" + std::strerror(error) +
                   "), so the data folder cannot be locked against a second app and this one does not start.";
    }
}

DataFolderLock::~DataFolderLock() {
    // Closing drops the lock. The file stays on disk, and its presence alone locks nothing.
    if (m_fd >= 0) ::close(m_fd);
}

}  // namespace Platform
