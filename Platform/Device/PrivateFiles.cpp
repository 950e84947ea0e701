/*
 * Creates folders and files with owner-only access and narrows existing ones that are wider.
 * Creation reports the first error that stops it, while narrowing is best effort and returns
 * nothing. Modes are narrowed by masking, so a permission the owner lacked is not added.
 */
#include "Platform/Device/PrivateFiles.h"

#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform::PrivateFiles {

std::error_code CreateFolders(const std::filesystem::path& folder) {
    std::error_code ec;
    if (folder.empty() || std::filesystem::is_directory(folder, ec)) return {};
    // Only the levels made here are narrowed; a parent that already existed is not ours to change.
    std::vector<std::filesystem::path> missing;
    // Collects missing levels from the bottom up: for /data/a/b with only /data present, b then a.
    // The loop below runs in reverse, since a parent must exist before its child. The break stops
    // at a root, which is its own parent.
    for (std::filesystem::path p = folder; !p.empty() && !std::filesystem::exists(p, ec); p = p.parent_path()) {
        missing.push_back(p);
        if (p == p.parent_path()) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        std::filesystem::create_directory(*it, ec);
        if (ec) return ec;
        std::filesystem::permissions(*it, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace, ec);
    }
    if (!std::filesystem::is_directory(folder, ec)) return ec ? ec : std::make_error_code(std::errc::not_a_directory);
    return {};
}

std::error_code CreateEmptyFile(const std::filesystem::path& file) {
    std::error_code ec;
    // Looks at the link itself, so even a link to nothing counts as present and is left alone.
    if (std::filesystem::exists(std::filesystem::symlink_status(file, ec))) return {};
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    // EEXIST means someone else made the file after the check above, which serves the caller as
    // well.
    if (fd < 0) return errno == EEXIST ? std::error_code() : std::error_code(errno, std::generic_category());
    ::close(fd);
    return {};
}

namespace {

constexpr mode_t kFileBits = S_IRUSR | S_IWUSR;

// A file's mode lets more than its owner read and write.
bool Wide(mode_t mode) { return (mode & 07777 & ~kFileBits) != 0; }

}  // namespace

void MakeOwnerOnly(const std::filesystem::path& file) {
    struct stat info {};
    // Only regular files are touched. A mode of 0644 becomes 0600 and 0444 becomes 0400.
    if (::lstat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || !Wide(info.st_mode)) return;
    (void)::chmod(file.c_str(), info.st_mode & kFileBits);
}

void MakeOwnerOnly(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || !Wide(info.st_mode)) return;
    (void)::fchmod(fd, info.st_mode & kFileBits);
}

std::optional<std::filesystem::perms> WiderThanOwnerOnly(const std::filesystem::path& folder) {
    struct stat info {};
    // The mask covers the special bits too, so 02700 is reported although group and others have no
    // access.
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || (info.st_mode & 07777 & ~S_IRWXU) == 0) return std::nullopt;
    return static_cast<std::filesystem::perms>(info.st_mode & 07777);
}

void NarrowTree(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // A link given as the starting folder is refused, not followed.
    if (!fs::is_directory(fs::symlink_status(folder, ec))) return;
    const auto narrow = [](const fs::path& path, fs::file_status status) {
        std::error_code ignored;
        const fs::perms wanted = fs::is_directory(status) ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write;
        if (!fs::is_directory(status) && !fs::is_regular_file(status)) return;
        // Only what is wider than owner-only is narrowed; a file made read-only stays so.
        if ((status.permissions() & ~fs::perms::owner_all) == fs::perms::none) return;
        // For a file 0755 becomes 0600; for a folder it becomes 0700, since the owner needs the
        // execute bit to enter.
        fs::permissions(path, status.permissions() & wanted, fs::perm_options::replace, ignored);
    };
    narrow(folder, fs::status(folder, ec));
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    // An error while walking ends the walk; an error while changing one entry's mode does not.
    for (const fs::recursive_directory_iterator end; !ec && it != end; it.increment(ec)) {
        const fs::file_status status = it->symlink_status(ec);
        if (ec) break;
        if (fs::is_symlink(status)) {
            it.disable_recursion_pending();
            continue;
        }
        narrow(it->path(), status);
    }
}

}  // namespace Platform::PrivateFiles
