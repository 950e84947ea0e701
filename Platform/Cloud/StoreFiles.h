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

// What the write-ahead log beside a database file holds, read before SQLite sees it (SQLite silently drops
// every frame from the first bad one on, acknowledged commits included).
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
};
std::unique_ptr<SqliteConnection> OpenStoreWithCare(const StoreOpening& opening, std::vector<StoreRecovery>& recoveries);

// Throws CloudException(DatabaseDamaged) when SQLite's structural check finds a fault.
void CheckStructure(SqliteConnection& db);
// Creates the schema in an empty file. A file with other tables is no such store (DatabaseDamaged); another
// schema version is a newer build's file (Internal).
void EnsureSchema(SqliteConnection& db, const char* schema, int64_t version, const std::string& storeName);

// The daily copies beside a database, newest first ("<file>.backup-YYYY-MM-DD").
std::vector<std::filesystem::path> StoreCopies(const std::filesystem::path& database);

// Renames the database and its log files aside with a time stamp; the new name of the main file.
std::filesystem::path MoveStoreAside(const std::filesystem::path& database, std::chrono::system_clock::time_point now);

}  // namespace Platform::Cloud
