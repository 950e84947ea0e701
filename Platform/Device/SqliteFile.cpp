#include "Platform/Device/SqliteFile.h"

#include <cstring>
#include <map>
#include <mutex>
#include <string>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {
namespace {

// Below SQLite's 512, with room for the suffixes of its log files.
constexpr size_t kLongestPlainPath = 500;
constexpr const char* kByFolder = "/proc/self/fd/";

std::mutex g_mutex;
sqlite3_vfs g_vfs{};
int (*g_fullPathname)(sqlite3_vfs*, const char*, int, char*) = nullptr;
// Folders opened so far, by path; a descriptor is never closed, since a connection may still name it.
std::map<std::string, int> g_folders;

// A name through a folder's descriptor is already absolute and short; resolving its link would make it long.
int FullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
    if (std::strncmp(name, kByFolder, std::strlen(kByFolder)) == 0) {
        const size_t length = std::strlen(name);
        if (length + 1 > static_cast<size_t>(size)) return SQLITE_CANTOPEN;
        std::memcpy(out, name, length + 1);
        return SQLITE_OK;
    }
    return g_fullPathname(vfs, name, size, out);
}

// The system's own file layer under another name, with that one change. Called under the mutex.
const char* ByFolderVfs() {
    if (!g_fullPathname) {
        sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
        if (!system) return nullptr;
        g_vfs = *system;
        g_vfs.pNext = nullptr;
        g_vfs.zName = "myproject-by-folder";
        g_fullPathname = system->xFullPathname;
        g_vfs.xFullPathname = &FullPathname;
        if (sqlite3_vfs_register(&g_vfs, 0) != SQLITE_OK) {
            g_fullPathname = nullptr;
            return nullptr;
        }
    }
    return g_vfs.zName;
}

bool SameFolder(int fd, const std::filesystem::path& folder) {
    struct stat held {}, named {};
    return ::fstat(fd, &held) == 0 && ::stat(folder.c_str(), &named) == 0 && held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

// The folder's descriptor, opened once; again when the folder was replaced. -1 with errno set when it cannot be.
int FolderDescriptor(const std::filesystem::path& folder) {
    auto found = g_folders.find(folder.string());
    if (found != g_folders.end() && SameFolder(found->second, folder)) return found->second;
    const int fd = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) g_folders[folder.string()] = fd;
    return fd;
}

}  // namespace

int OpenSqliteFile(const std::filesystem::path& file, int flags, sqlite3** db) {
    const std::string path = file.string();
    if (path.size() <= kLongestPlainPath || !file.is_absolute()) return sqlite3_open_v2(path.c_str(), db, flags, nullptr);
    std::string name;
    const char* vfs = nullptr;
    {
        std::lock_guard lock(g_mutex);
        const int folder = FolderDescriptor(file.parent_path());
        vfs = folder >= 0 ? ByFolderVfs() : nullptr;
        if (vfs) name = kByFolder + std::to_string(folder) + "/" + file.filename().string();
    }
    // Without a descriptor SQLite fails on the long path itself.
    if (!vfs) return sqlite3_open_v2(path.c_str(), db, flags, nullptr);
    return sqlite3_open_v2(name.c_str(), db, flags, vfs);
}

}  // namespace Platform
