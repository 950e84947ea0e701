#pragma once
#include <filesystem>

struct sqlite3;

namespace Platform {

// sqlite3_open_v2 for a file at any path the system takes. SQLite's own limit for a path is 512 bytes (a
// longer one fails as "unable to open database file", and a read-only retry makes it "No such file or
// directory"), so a longer one is opened through the folder's descriptor ("/proc/self/fd/N/name"), which
// SQLite is told to take as it is rather than resolve back to the long path. The folder's descriptor stays
// open for the rest of the process: the log files are opened later by the same name.
int OpenSqliteFile(const std::filesystem::path& file, int flags, sqlite3** db);

}  // namespace Platform
