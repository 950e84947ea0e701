/*
 * Writes a file through a temporary neighbour: create, write, fsync, close, rename over the
 * target, then sync the folder. The order matters, since a rename ahead of the data's sync could
 * leave a short file under the real name after a power loss. From the opened temporary up to the
 * rename, a failed step unlinks the temporary and throws. Write and RemoveStaleTemporaries share
 * the name pattern by which leftovers are found.
 */
#include "Base/Scripts/System/SaveData/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>
#include <system_error>

#include "Platform/Device/PrivateFiles.h"

namespace MyProject::AtomicFile {

namespace {

// Reads errno, so nothing that may change it can run between the failed call and this one.
[[noreturn]] void Fail(const char* what, const std::filesystem::path& path) {
    throw std::filesystem::filesystem_error(what, path, std::error_code(errno, std::generic_category()));
}

void WriteAll(int fd, std::string_view bytes, const std::filesystem::path& path) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            // A signal came before any byte was written; the same bytes are tried again.
            if (errno == EINTR) continue;
            Fail("write", path);
        }
        // write may take fewer bytes than offered: if it takes 4 of 10, the next round offers the
        // last 6.
        bytes.remove_prefix(static_cast<size_t>(n));
    }
}

// Makes the rename itself durable; some file systems refuse fsync on a folder, which is harmless.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

constexpr std::string_view kTemporaryTag = ".tmp-";

std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
    // Shared by all targets, so no two writes of this process get the same name: process 120
    // writing "save" may use save.tmp-120-1, then save.tmp-120-2.
    static std::atomic<unsigned long> counter{0};
    std::filesystem::path tmp = path;
    tmp += std::string(kTemporaryTag) + std::to_string(::getpid()) + "-" + std::to_string(++counter);
    return tmp;
}

}  // namespace

void Write(const std::filesystem::path& path, std::string_view bytes) {
    // A bare file name has no parent, so the current folder is used.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    if (std::error_code ec = Platform::PrivateFiles::CreateFolders(folder)) throw std::filesystem::filesystem_error("create folder", folder, ec);
    const std::filesystem::path tmp = TemporaryPathFor(path);
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) Fail("open", tmp);
    try {
        WriteAll(fd, bytes, tmp);
        if (::fsync(fd) != 0) Fail("fsync", tmp);
    } catch (...) {
        ::close(fd);
        ::unlink(tmp.c_str());
        // The exception already holds its error code, so the close and unlink above cannot change
        // it.
        throw;
    }
    if (::close(fd) != 0) {
        // unlink may overwrite errno, which Fail reads, so the first error is kept and put back.
        const int error = errno;
        ::unlink(tmp.c_str());
        errno = error;
        Fail("close", tmp);
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(tmp.c_str());
        errno = error;
        Fail("rename", path);
    }
    // The new file is already in place, so a failed folder sync is not reported.
    SyncFolder(folder);
}

void RemoveStaleTemporaries(const std::filesystem::path& path) {
    const std::string prefix = path.filename().string() + std::string(kTemporaryTag);
    // The closing dash keeps process 12 from taking save.tmp-123-1 for its own.
    const std::string own = prefix + std::to_string(::getpid()) + "-";
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        // This process's own temporaries may belong to a write in flight.
        if (!name.starts_with(prefix) || name.starts_with(own)) continue;
        std::error_code removeError;
        // A file that cannot be removed is skipped and the loop goes on.
        std::filesystem::remove(entry.path(), removeError);
    }
}

}  // namespace MyProject::AtomicFile
