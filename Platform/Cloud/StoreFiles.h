#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Cloud {

class SqliteConnection;

// What the write-ahead log beside a database file holds, read before SQLite sees it. SQLite uses the frames
// from the first on while each belongs to the log's generation and continues its checksum, and silently
// drops the rest, acknowledged commits included. What a kill leaves there is no damage; a finished commit
// behind the point where the chain stops is.
struct LogCheck {
    bool present = false;          // a log with at least its header
    bool damaged = false;          // frames were lost to damage, not to a kill during a write
    bool alreadyInDatabase = false;  // every committed page of the log is in the database file as it is
    std::string reason;            // what is damaged, for the log
};
LogCheck CheckWriteAheadLog(const std::filesystem::path& database);

// What was found wrong with a store's files at open and what was done, so the user can be told.
struct StoreRecovery {
    enum class Action {
        LogRecovered,   // a damaged log was kept aside; SQLite recovered the commits before the damage
        LogSetAside,    // a damaged log was kept aside; the database alone is sound and was used
        Restored,       // the damaged database was kept aside and the last good copy put in its place
        StartedEmpty,   // the damaged database was kept aside; no good copy, so the store starts empty
    };
    Action action = Action::LogRecovered;
    std::filesystem::path file;                 // the store's database file
    std::filesystem::path keptAs;               // the damaged file's copy
    std::string reason;                         // what was damaged, for the log
    bool lostRecentWrites = false;              // writes acknowledged before the damage may be missing
    std::optional<std::string> copyDate;        // "YYYY-MM-DD" of the copy now in use (Restored)
};

// Opens a store's database with care for damage: checks and keeps a damaged log, lets `prepare` configure
// and verify the connection (it throws CloudException(DatabaseDamaged) for a damaged file), keeps damaged
// files aside with their date and restores the newest good daily copy, then takes today's copy when there
// is none. Nothing damaged is removed without a copy beside the store. Other failures propagate.
struct StoreOpening {
    std::filesystem::path file;
    std::string label;   // "document database", "account database": for messages
    std::function<void(SqliteConnection&)> prepare;
    std::chrono::system_clock::time_point now;
    bool keepDailyCopy = true;
    // Bytes free in a folder (none when unknown); the file system's own answer when empty.
    std::function<std::optional<int64_t>(const std::filesystem::path&)> freeSpace;
};
// The daily copy is skipped when it would leave less than this free beside it.
constexpr int64_t kCopyReserveBytes = int64_t{64} << 20;
std::unique_ptr<SqliteConnection> OpenStoreWithCare(const StoreOpening& opening, std::vector<StoreRecovery>& recoveries);

// Throws CloudException(DatabaseDamaged) when SQLite's structural check finds a fault.
void CheckStructure(SqliteConnection& db);
// Creates the schema in an empty file. A file with other tables is no such store (DatabaseDamaged); another
// schema version is a newer build's file (Internal).
void EnsureSchema(SqliteConnection& db, const char* schema, int64_t version, const std::string& storeName);

// The daily copies beside a database, newest first ("<file>.backup-YYYY-MM-DD").
std::vector<std::filesystem::path> StoreCopies(const std::filesystem::path& database);

// The copies of damaged logs beside a database, newest first ("<file>-wal.damaged-YYYYMMDD-HHMMSS[-N]"). At
// open only the newest are kept, as many as fit in the bound (the newest always).
std::vector<std::filesystem::path> DamagedLogCopies(const std::filesystem::path& database);
constexpr size_t kDamagedLogCopiesKept = 3;
constexpr uintmax_t kDamagedLogCopyBytes = uintmax_t{64} << 20;

// Renames the database and its log files aside with a time stamp; the new name of the main file.
std::filesystem::path MoveStoreAside(const std::filesystem::path& database, std::chrono::system_clock::time_point now);

}  // namespace Platform::Cloud
