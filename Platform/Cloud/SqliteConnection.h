#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace Platform::Cloud {

class SqliteConnection;

// A failed file operation of a store as CloudException: read-only, disk full or another reason, naming the file.
[[noreturn]] void ThrowFileFailure(const std::string& action, const std::filesystem::path& file, std::error_code ec);

// One prepared statement, kept by its connection and reused. Values are always bound, never spliced into SQL.
class SqliteStatement {
public:
    SqliteStatement(SqliteConnection& db, sqlite3_stmt* stmt) : m_db(db), m_stmt(stmt) {}
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    SqliteStatement& Bind(int index, int64_t value);
    SqliteStatement& Bind(int index, double value);
    SqliteStatement& Bind(int index, std::string_view text);
    SqliteStatement& BindBlob(int index, const void* data, size_t size);
    SqliteStatement& BindNull(int index);

    // True while there is a row to read; false once done.
    bool Step();
    // Runs a statement that returns no rows.
    void Run();
    void Reset();

    int64_t ColumnInt64(int column) const;
    double ColumnDouble(int column) const;
    std::string_view ColumnText(int column) const;
    std::string_view ColumnBlob(int column) const;
    bool ColumnIsNull(int column) const;
    enum class Kind { Integer, Real, Text, Blob, Null };
    Kind ColumnKind(int column) const;

private:
    SqliteConnection& m_db;
    sqlite3_stmt* m_stmt;
};

// Resets a statement when the scope ends, so no read stays open between operations.
class StatementScope {
public:
    explicit StatementScope(SqliteStatement& s) : m_s(s) {}
    ~StatementScope() { m_s.Reset(); }
    StatementScope(const StatementScope&) = delete;
    StatementScope& operator=(const StatementScope&) = delete;
    SqliteStatement& operator*() const { return m_s; }
    SqliteStatement* operator->() const { return &m_s; }

private:
    SqliteStatement& m_s;
};

// An open SQLite database on the calling thread. Failures become CloudException with a kind that tells a
// damaged file (DatabaseDamaged), a full disk (ResourceExhausted) and a read-only data folder
// (StorageReadOnly) from other faults; the message names the file and the reason.
class SqliteConnection {
public:
    // An empty path opens a private in-memory database.
    explicit SqliteConnection(const std::filesystem::path& file);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    void Exec(const char* sql);
    // A cached statement, reset and with its bindings cleared.
    SqliteStatement& Prepare(std::string_view sql);
    int64_t Changes() const;
    bool InTransaction() const;
    const std::filesystem::path& File() const { return m_file; }
    // A consistent copy of the whole database in a new file (written aside, then renamed into place).
    void BackupTo(const std::filesystem::path& target) const;
    // Copies the write-ahead log into the database on a thread of its own once it holds `pages` pages, so
    // no commit waits for the copy (a commit is safe once it is in the log). The copy runs on its own
    // connection. A commit copies only a short tail the thread left (so the log can start over under steady
    // commits), and past 8 times `pages`, when commits outpace the thread, waits for the copy to finish.
    void CheckpointInBackground(int pages);

    [[noreturn]] void Fail(int rc, std::string_view context) const;

private:
    class Checkpointer;
    sqlite3* m_db = nullptr;
    std::filesystem::path m_file;
    std::unordered_map<std::string, std::unique_ptr<SqliteStatement>> m_statements;
    std::unique_ptr<Checkpointer> m_checkpointer;
};

// BEGIN IMMEDIATE .. COMMIT; rolls back when left without Commit (a throw).
class SqliteTransaction {
public:
    explicit SqliteTransaction(SqliteConnection& db);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;
    void Commit();

private:
    SqliteConnection& m_db;
    bool m_done = false;
};

}  // namespace Platform::Cloud
