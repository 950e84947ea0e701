#include "Platform/Cloud/SqliteConnection.h"

#include <sqlite3.h>

#include <cerrno>
#include <climits>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include "Platform/Cloud/CloudError.h"
#include "Platform/Core/Log.h"
#include "Platform/Device/PrivateFiles.h"
#include "Platform/Device/SqliteFile.h"

namespace Platform::Cloud {
namespace {

// The one place that tells the storage failures apart: the kind callers decide by, and the reason in words.
struct StorageFailure {
    ErrorKind kind;
    std::string reason;
};

StorageFailure ClassifyStorageFailure(int rc, int systemErrno) {
    switch (rc & 0xFF) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return {ErrorKind::DatabaseDamaged, "the database file is damaged"};
        case SQLITE_FULL: return {ErrorKind::ResourceExhausted, "the disk is full"};
        case SQLITE_READONLY: return {ErrorKind::StorageReadOnly, "the data folder is read-only"};
        default: break;
    }
    switch (systemErrno) {
        case ENOSPC:
        case EDQUOT: return {ErrorKind::ResourceExhausted, "the disk is full"};
        case EROFS:
        case EACCES:
        case EPERM: return {ErrorKind::StorageReadOnly, std::string("the data folder is read-only (") + std::strerror(systemErrno) + ")"};
        case ENAMETOOLONG:
            return {ErrorKind::Internal, "the path is longer than the system takes (" + std::to_string(PATH_MAX - 1) + " bytes in a path, " +
                                             std::to_string(NAME_MAX) + " in one name)"};
        default: break;
    }
    if ((rc & 0xFF) == SQLITE_CANTOPEN || (rc & 0xFF) == SQLITE_IOERR) {
        return {ErrorKind::Internal, systemErrno ? std::string("the file cannot be used: ") + std::strerror(systemErrno) : "the file cannot be used"};
    }
    return {ErrorKind::Internal, sqlite3_errstr(rc)};
}

}  // namespace

void ThrowFileFailure(const std::string& action, const std::filesystem::path& file, std::error_code ec) {
    int systemErrno = ec.category() == std::generic_category() || ec.category() == std::system_category() ? ec.value() : 0;
    StorageFailure failure = ClassifyStorageFailure(SQLITE_CANTOPEN, systemErrno);
    throw CloudException(failure.kind, "Cannot " + action + " " + file.string() + ": " + failure.reason + ".");
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(m_stmt); }

SqliteStatement& SqliteStatement::Bind(int index, int64_t value) {
    int rc = sqlite3_bind_int64(m_stmt, index, value);
    if (rc != SQLITE_OK) m_db.Fail(rc, "bind");
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, double value) {
    int rc = sqlite3_bind_double(m_stmt, index, value);
    if (rc != SQLITE_OK) m_db.Fail(rc, "bind");
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
    int rc = sqlite3_bind_text64(m_stmt, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    if (rc != SQLITE_OK) m_db.Fail(rc, "bind");
    return *this;
}

SqliteStatement& SqliteStatement::BindBlob(int index, const void* data, size_t size) {
    int rc = sqlite3_bind_blob64(m_stmt, index, data, size, SQLITE_TRANSIENT);
    if (rc != SQLITE_OK) m_db.Fail(rc, "bind");
    return *this;
}

SqliteStatement& SqliteStatement::BindNull(int index) {
    int rc = sqlite3_bind_null(m_stmt, index);
    if (rc != SQLITE_OK) m_db.Fail(rc, "bind");
    return *this;
}

bool SqliteStatement::Step() {
    int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    sqlite3_reset(m_stmt);
    m_db.Fail(rc, "step");
}

void SqliteStatement::Run() {
    while (Step()) {
    }
    Reset();
}

void SqliteStatement::Reset() {
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

int64_t SqliteStatement::ColumnInt64(int column) const { return sqlite3_column_int64(m_stmt, column); }
double SqliteStatement::ColumnDouble(int column) const { return sqlite3_column_double(m_stmt, column); }

std::string_view SqliteStatement::ColumnText(int column) const {
    auto p = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    int n = sqlite3_column_bytes(m_stmt, column);
    return p ? std::string_view(p, static_cast<size_t>(n)) : std::string_view();
}

std::string_view SqliteStatement::ColumnBlob(int column) const {
    auto p = static_cast<const char*>(sqlite3_column_blob(m_stmt, column));
    int n = sqlite3_column_bytes(m_stmt, column);
    return p ? std::string_view(p, static_cast<size_t>(n)) : std::string_view();
}

bool SqliteStatement::ColumnIsNull(int column) const { return sqlite3_column_type(m_stmt, column) == SQLITE_NULL; }

SqliteStatement::Kind SqliteStatement::ColumnKind(int column) const {
    switch (sqlite3_column_type(m_stmt, column)) {
        case SQLITE_INTEGER: return Kind::Integer;
        case SQLITE_FLOAT: return Kind::Real;
        case SQLITE_TEXT: return Kind::Text;
        case SQLITE_BLOB: return Kind::Blob;
        default: return Kind::Null;
    }
}

SqliteConnection::SqliteConnection(const std::filesystem::path& file) : m_file(file) {
    std::string name = file.empty() ? std::string(":memory:") : file.string();
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    // Made here, so that a refusal carries its true reason and the file is private from its first byte.
    if (!file.empty()) {
        if (auto ec = PrivateFiles::CreateEmptyFile(file)) ThrowFileFailure("open database", file, ec);
    }
    int rc = file.empty() ? sqlite3_open_v2(name.c_str(), &m_db, flags, nullptr) : OpenSqliteFile(file, flags, &m_db);
    if (rc != SQLITE_OK) {
        std::string why = m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc);
        StorageFailure failure = ClassifyStorageFailure(rc, m_db ? sqlite3_system_errno(m_db) : 0);
        sqlite3_close(m_db);
        m_db = nullptr;
        throw CloudException(failure.kind, "Cannot open database " + name + ": " + failure.reason + " (" + why + ")");
    }
    sqlite3_extended_result_codes(m_db, 1);
    // Account and play data are the user's alone; new journal files take the same permissions, and ones an
    // earlier build left wider are narrowed with the database.
    if (!file.empty()) {
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::filesystem::path side = file;
            side += suffix;
            PrivateFiles::MakeOwnerOnly(side);
        }
    }
    // One connection on the main thread: a lock by another process is waited on briefly, not forever.
    sqlite3_busy_timeout(m_db, 2000);
}

// The thread and connection that copy the log into the database. Commits only wake it; it copies what the
// log holds then (a passive checkpoint, which never blocks the writer) and sleeps again.
class SqliteConnection::Checkpointer {
public:
    Checkpointer(sqlite3* writer, const std::filesystem::path& file, int pages) : m_writer(writer), m_file(file), m_pages(pages) {
        if (sqlite3_threadsafe() == 0) return;  // a library built for one thread only
        int rc = OpenSqliteFile(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, &m_db);
        if (rc != SQLITE_OK) {
            sqlite3_close(m_db);
            m_db = nullptr;
            return;
        }
        sqlite3_busy_timeout(m_db, 2000);
        // A connection finds the log only with its first read; until then a checkpoint silently does nothing.
        int logFrames = -1;
        if (sqlite3_exec(m_db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK ||
            sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, nullptr) != SQLITE_OK || logFrames < 0) {
            sqlite3_close(m_db);
            m_db = nullptr;
            return;
        }
        sqlite3_wal_hook(writer, &Checkpointer::OnCommit, this);
        m_thread = std::thread([this] { Run(); });
    }

    ~Checkpointer() {
        if (!m_db) return;
        sqlite3_wal_hook(m_writer, nullptr, nullptr);
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_one();
        m_thread.join();
        sqlite3_close(m_db);
    }

    bool Running() const { return m_db != nullptr; }

private:
    static int OnCommit(void* self, sqlite3* writer, const char* schema, int frames) {
        auto& c = *static_cast<Checkpointer*>(self);
        bool copyTail = false;
        bool copyAll = false;
        {
            std::unique_lock lock(c.m_mutex);
            // A shorter log than at the last commit: the log started over, and the count with it.
            if (frames < c.m_lastFrames) {
                ++c.m_cycle;
                c.m_nextAt = 0;
                c.m_copied = 0;
            }
            c.m_lastFrames = frames;
            // Under steady commits the copy never reaches the end of the log, so the log never starts over
            // and grows on new disk blocks. When only a short tail is left, this commit copies it itself.
            copyTail = !c.m_copying && c.m_copied > 0 && frames - c.m_copied <= c.m_pages / 4;
            if (copyTail) c.m_copied = 0;  // once a log: a failed try is not repeated at every commit
            else {
                // Copying again at once would sync the disk back to back; the next copy waits for more log.
                if (frames < c.m_pages || frames < c.m_nextAt) return SQLITE_OK;
                // Commits faster than the copy would grow the log without end; then the writer copies it to
                // the end itself, so the next commit starts the log over. Only one connection can copy at a
                // time (SQLite refuses a second at once, busy handler or not), so the writer waits for the
                // thread's copy to finish and keeps it asleep until its own is done.
                copyAll = frames >= 8 * c.m_pages;
                if (copyAll) {
                    c.m_writerCopying = true;
                    c.m_idle.wait(lock, [&c] { return !c.m_copying; });
                } else {
                    c.m_requested = true;
                }
            }
        }
        if (copyTail) {
            sqlite3_wal_checkpoint_v2(writer, schema, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        } else if (copyAll) {
            sqlite3_wal_checkpoint_v2(writer, schema, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
            std::lock_guard lock(c.m_mutex);
            c.m_writerCopying = false;
        } else {
            c.m_wake.notify_one();
        }
        return SQLITE_OK;
    }

    void Run() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return (m_requested && !m_writerCopying) || m_stop; });
            if (m_stop) return;
            m_requested = false;
            m_copying = true;
            const uint64_t cycle = m_cycle;
            lock.unlock();
            int logFrames = 0, copied = 0;
            int rc = sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, &copied);
            lock.lock();
            m_copying = false;
            m_idle.notify_all();
            if (m_cycle == cycle && rc == SQLITE_OK) {
                m_nextAt = logFrames + m_pages;
                m_copied = copied;
            }
            lock.unlock();
            // Busy means the writer copies at this moment; the next commit wakes this thread again.
            if (rc != SQLITE_OK && (rc & 0xFF) != SQLITE_BUSY && (rc & 0xFF) != SQLITE_LOCKED) {
                Log::Warning("Copying the write-ahead log into " + m_file.string() + " failed (" + sqlite3_errstr(rc) +
                             "); it stays in the log and is copied later.");
            }
            lock.lock();
        }
    }

    sqlite3* m_writer;
    sqlite3* m_db = nullptr;
    std::filesystem::path m_file;
    int m_pages;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;  // the thread's copy is done
    bool m_requested = false;
    bool m_stop = false;
    int m_lastFrames = 0;     // the log's length at the last commit
    int m_nextAt = 0;         // the length at which the next copy is due
    int m_copied = 0;         // frames of this log already in the database
    bool m_copying = false;
    bool m_writerCopying = false;  // the writer copies to the end; the thread waits
    uint64_t m_cycle = 0;     // times the log started over
    std::thread m_thread;
};

SqliteConnection::~SqliteConnection() {
    // The copying connection goes first, so this one is the last and SQLite copies and removes the log.
    m_checkpointer.reset();
    m_statements.clear();
    sqlite3_close(m_db);
}

void SqliteConnection::CheckpointInBackground(int pages) {
    if (m_file.empty() || m_checkpointer) return;
    // Turning SQLite's own copy off clears the commit hook, so it goes before ours is set.
    Exec("PRAGMA wal_autocheckpoint=0");
    auto checkpointer = std::make_unique<Checkpointer>(m_db, m_file, pages);
    if (checkpointer->Running()) m_checkpointer = std::move(checkpointer);
    else sqlite3_wal_autocheckpoint(m_db, pages);  // commits keep copying the log themselves
}

void SqliteConnection::Exec(const char* sql) {
    char* err = nullptr;
    int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, &err);
    sqlite3_free(err);
    if (rc != SQLITE_OK) Fail(rc, "exec");
}

SqliteStatement& SqliteConnection::Prepare(std::string_view sql) {
    auto it = m_statements.find(std::string(sql));
    if (it != m_statements.end()) {
        it->second->Reset();
        return *it->second;
    }
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v3(m_db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    if (rc != SQLITE_OK) Fail(rc, "prepare");
    auto owned = std::make_unique<SqliteStatement>(*this, stmt);
    auto& ref = *owned;
    m_statements.emplace(std::string(sql), std::move(owned));
    return ref;
}

int64_t SqliteConnection::Changes() const { return sqlite3_changes64(m_db); }

bool SqliteConnection::InTransaction() const { return sqlite3_get_autocommit(m_db) == 0; }

void SqliteConnection::Fail(int rc, std::string_view context) const {
    std::string where = m_file.empty() ? std::string("in-memory database") : m_file.string();
    std::string message = "SQLite " + std::string(context) + " failed on " + where + ": " + sqlite3_errstr(rc);
    if (m_db) {
        const char* detail = sqlite3_errmsg(m_db);
        if (detail && std::string_view(detail) != sqlite3_errstr(rc)) message += std::string(" (") + detail + ")";
    }
    StorageFailure failure = ClassifyStorageFailure(rc, m_db ? sqlite3_system_errno(m_db) : 0);
    throw CloudException(failure.kind, message + ": " + failure.reason + ".");
}

void SqliteConnection::BackupTo(const std::filesystem::path& target) const {
    std::filesystem::path partial = target;
    partial += ".partial";
    sqlite3* copy = nullptr;
    std::error_code ec = PrivateFiles::CreateEmptyFile(partial);
    if (ec) ThrowFileFailure("copy " + m_file.string() + " to", target, ec);
    int rc = OpenSqliteFile(partial, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &copy);
    if (rc == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", m_db, "main");
        if (backup) {
            sqlite3_backup_step(backup, -1);
            sqlite3_backup_finish(backup);
        }
        rc = sqlite3_errcode(copy);
    }
    int systemErrno = copy ? sqlite3_system_errno(copy) : 0;
    sqlite3_close(copy);
    if (rc == SQLITE_OK) {
        PrivateFiles::MakeOwnerOnly(partial);
        std::filesystem::rename(partial, target, ec);
        if (!ec) return;
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        ThrowFileFailure("copy " + m_file.string() + " to", target, ec);
    }
    std::filesystem::remove(partial, ec);
    StorageFailure failure = ClassifyStorageFailure(rc == SQLITE_OK ? SQLITE_IOERR : rc, systemErrno);
    throw CloudException(failure.kind, "Cannot copy " + m_file.string() + " to " + target.string() + ": " + failure.reason + ".");
}

SqliteTransaction::SqliteTransaction(SqliteConnection& db) : m_db(db) { m_db.Exec("BEGIN IMMEDIATE"); }

SqliteTransaction::~SqliteTransaction() {
    if (m_done || !m_db.InTransaction()) return;
    try {
        m_db.Exec("ROLLBACK");
    } catch (...) {
        // A failed rollback leaves SQLite to roll back on the next statement; nothing else can be done here.
    }
}

void SqliteTransaction::Commit() {
    m_db.Exec("COMMIT");
    m_done = true;
}

}  // namespace Platform::Cloud
