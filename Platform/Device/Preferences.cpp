/*
 * Keeps all preferences in the map m_values and mirrors each change to one SQLite table. Opening
 * loads the whole table into the map; after that getters read the map alone, and setters change
 * the map first and the file second. An open m_db means changes are written; a null one means
 * memory only, and every write path checks it. Damage, whether found at opening or by a later
 * write, leads through SetAside to a new file, which WriteFailed refills from the map. Public
 * methods take m_mutex, and the private ones rely on it being held.
 */
#include "Platform/Device/Preferences.h"

#include <sqlite3.h>

#include <string_view>
#include <system_error>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Device/AppPaths.h"
#include "Platform/Device/PrivateFiles.h"
#include "Platform/Device/SqliteFile.h"

namespace Platform {
namespace {

// These numbers are stored in the kind column; changing one would make existing files read
// wrongly.
enum Kind : int { kString = 0, kInt = 1, kFloat = 2 };

// Damaged lets TryOpen replace the file; Failed leaves it where it is.
enum class OpenResult { Ok, Damaged, Failed };

bool IsDamage(int rc) {
    // Extended codes keep the primary code in the low byte: SQLITE_CORRUPT_VTAB is 267, and 267 &
    // 0xff is 11, SQLITE_CORRUPT.
    rc &= 0xff;
    return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB;
}

// A statement finalised when the scope ends.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    int rc;
    // On failure stmt stays null, which sqlite3_finalize accepts, so callers test rc before they
    // step.
    Statement(sqlite3* db, const char* sql) { rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
};

// The whole text, NUL bytes included.
std::string ColumnText(sqlite3_stmt* stmt, int column) {
    // The text is fetched before its length: the fetch may convert the value, and the length must
    // be that of the converted bytes.
    const unsigned char* text = sqlite3_column_text(stmt, column);
    int n = sqlite3_column_bytes(stmt, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(n)) : std::string();
}

// Names the copy of the log that TryOpen makes and SetAside picks up; both must build the same
// path.
constexpr const char* kLogCopySuffix = "-wal.opening";

int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

}  // namespace

Preferences::Preferences(std::filesystem::path file) : m_file(std::move(file)) {
    // The mutex is not recursive, so Open and the other private methods must not lock it again.
    std::lock_guard lock(m_mutex);
    Open();
}

Preferences::~Preferences() {
    std::lock_guard lock(m_mutex);
    if (m_db) sqlite3_exec(m_db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    Close();
}

std::filesystem::path Preferences::DefaultFile() { return AppPaths::PersistentDataPath() / "preferences.db"; }

namespace {
// The running engine's default store.
struct DefaultPreferences final : EngineSystem {
    // Guards the choice and replacement of the store; the store's own mutex guards its values.
    std::mutex mutex;
    std::unique_ptr<Preferences> store;
};
}  // namespace

// The reference lasts until a later call finds a different path and replaces the store, so it is
// better fetched again than kept.
Preferences& Preferences::Default() {
    auto& slot = Engine::Current().GetSystem<DefaultPreferences>();
    std::lock_guard lock(slot.mutex);
    std::filesystem::path file = DefaultFile();
    if (!slot.store || slot.store->File() != file) {
        // The old store is closed, its log folded in, before the new one opens.
        slot.store.reset();
        slot.store = std::make_unique<Preferences>(file);
    }
    return *slot.store;
}

void Preferences::Close() {
    // The v2 call tolerates unfinished statements: Remove still holds one when WriteFailed gets
    // here, and the connection goes once it is finalised.
    if (m_db) sqlite3_close_v2(m_db);
    m_db = nullptr;
}

// Nothing damaged goes without a copy: the file and its log files are renamed aside, or copied where
// renaming fails.
void Preferences::SetAside() {
    std::error_code ec;
    std::filesystem::path aside = m_file;
    aside += ".damaged";
    // Earlier copies are not overwritten: preferences.db.damaged is tried first, then .damaged-1,
    // .damaged-2 and so on.
    for (int n = 1; std::filesystem::exists(aside, ec); ++n) {
        aside = m_file;
        aside += ".damaged-" + std::to_string(n);
    }
    std::filesystem::path logCopy = m_file;
    logCopy += kLogCopySuffix;
    const bool copied = std::filesystem::exists(logCopy, ec);
    for (const char* suffix : {"", "-wal", "-journal"}) {
        std::filesystem::path side = m_file, sideAside = aside;
        side += suffix;
        sideAside += suffix;
        // The log keeps its suffix after the new name, as in preferences.db.damaged-wal, so SQLite
        // can still pair it with the set-aside file.
        if (copied && std::string_view(suffix) == "-wal") side = logCopy;
        if (!std::filesystem::exists(side, ec)) continue;
        std::filesystem::rename(side, sideAside, ec);
        if (ec && std::filesystem::copy_file(side, sideAside, ec)) std::filesystem::remove(side, ec);
    }
    for (const char* suffix : {"-shm", "-wal"}) {  // an index SQLite rebuilds; the log, kept above
        std::filesystem::path side = m_file;
        side += suffix;
        // Without a copy the loop above has already dealt with the real log. With one, the
        // original may still be here and must not lie beside the new database, to which it doesn't
        // belong.
        if (std::string_view(suffix) == "-shm" || copied) std::filesystem::remove(side, ec);
    }
}

void Preferences::Open() {
    std::string error;
    if (TryOpen(error)) return;
    Close();
    Log::Warning("Preferences are kept in memory only: " + error);
}

// Opens the file and reads every value. On damage, sets the file aside and starts an empty one.
bool Preferences::TryOpen(std::string& error) {
    // One try at opening and loading. It leaves m_db set even when it fails, so the caller must
    // Close, and values may then be partly filled.
    auto attempt = [&](std::map<std::string, Value>& values) -> std::pair<OpenResult, std::string> {
        if (m_file.has_parent_path()) {
            if (auto ec = PrivateFiles::CreateFolders(m_file.parent_path())) return std::make_pair(OpenResult::Failed, ec.message());
        }
        // Made first: SQLite would give a read-only folder's refusal as "unable to open database file".
        if (auto ec = PrivateFiles::CreateEmptyFile(m_file)) return std::make_pair(OpenResult::Failed, ec.message());
        int rc = OpenSqliteFile(m_file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, &m_db);
        // Its log files take the main file's permissions.
        if (rc == SQLITE_OK) PrivateFiles::MakeOwnerOnly(m_file);
        auto fail = [&](int code) {
            // The message belongs to the connection, so it is taken before anything closes it.
            std::string text = m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(code);
            return std::make_pair(IsDamage(code) ? OpenResult::Damaged : OpenResult::Failed, text);
        };
        if (rc != SQLITE_OK) return fail(rc);
        // Waits up to 2 seconds for another connection's lock before giving up with SQLITE_BUSY.
        sqlite3_busy_timeout(m_db, 2000);
        if ((rc = Exec(m_db, "PRAGMA journal_mode=WAL")) != SQLITE_OK) return fail(rc);
        // With a write-ahead log this syncs at checkpoints rather than at each commit: a power cut
        // may lose the latest changes but does not corrupt the file.
        if ((rc = Exec(m_db, "PRAGMA synchronous=NORMAL")) != SQLITE_OK) return fail(rc);
        {
            Statement check(m_db, "PRAGMA quick_check");
            if (check.rc != SQLITE_OK) return fail(check.rc);
            // Problems come back as rows of text, not as an error code, so the first row has to be
            // compared with "ok".
            rc = sqlite3_step(check.stmt);
            if (rc != SQLITE_ROW) return fail(rc);
            std::string verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.stmt, 0));
            if (verdict != "ok") return std::make_pair(OpenResult::Damaged, "integrity check: " + verdict);
        }
        // The value column has no declared type, so SQLite keeps what is bound: the string "12"
        // stays text.
        rc = Exec(m_db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID");
        if (rc != SQLITE_OK) return fail(rc);
        Statement read(m_db, "SELECT key, kind, value FROM prefs");
        if (read.rc != SQLITE_OK) return fail(read.rc);
        while ((rc = sqlite3_step(read.stmt)) == SQLITE_ROW) {
            std::string key = ColumnText(read.stmt, 0);
            switch (sqlite3_column_int(read.stmt, 1)) {
                case kInt: values[key] = static_cast<int64_t>(sqlite3_column_int64(read.stmt, 2)); break;
                case kFloat: values[key] = sqlite3_column_double(read.stmt, 2); break;
                default: values[key] = ColumnText(read.stmt, 2);
            }
        }
        // The loop also ends on an error; only SQLITE_DONE proves that every row was read.
        if (rc != SQLITE_DONE) return fail(rc);
        return std::make_pair(OpenResult::Ok, std::string());
    };

    std::map<std::string, Value> values;
    // SQLite removes the log of a file it cannot read when it closes it; a copy taken first goes with the
    // damaged file.
    std::error_code ec;
    std::filesystem::path log = m_file, logCopy = m_file;
    log += "-wal";
    logCopy += kLogCopySuffix;
    // For a missing log file_size returns a huge number and sets ec, hence the second test.
    if (std::filesystem::file_size(log, ec) > 0 && !ec) std::filesystem::copy_file(log, logCopy, std::filesystem::copy_options::overwrite_existing, ec);
    auto [result, text] = attempt(values);
    if (result == OpenResult::Ok) {
        std::filesystem::remove(logCopy, ec);
        // Replaced only after a complete read, so a failed open leaves the map as it was.
        m_values = std::move(values);
        return true;
    }
    Close();
    if (result == OpenResult::Failed) {
        std::filesystem::remove(logCopy, ec);
        error = "could not open " + m_file.string() + " (" + text + ")";
        return false;
    }
    Log::Warning("The preferences file " + m_file.string() + " is damaged (" + text +
                 "); it is set aside and the preferences start empty.");
    SetAside();
    m_recreated = true;
    values.clear();
    // Tried once more and no further. A new file has no rows, so success needs no copy into
    // m_values.
    auto [again, againText] = attempt(values);
    if (again == OpenResult::Ok) return true;
    Close();
    error = "could not make a new " + m_file.string() + " (" + againText + ")";
    return false;
}

void Preferences::WriteFailed(int rc, const std::string& what) {
    // Other errors, such as a full disk, cost only this write: the map keeps the change and the
    // connection stays open for the next one.
    if (!IsDamage(rc)) {
        Log::Warning("Could not " + what + " in the preferences file: " + std::string(m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc)));
        return;
    }
    // Damaged since it was opened: start a new file from what memory holds.
    Log::Warning("The preferences file " + m_file.string() + " was damaged while in use; it is set aside and rewritten.");
    Close();
    SetAside();
    m_recreated = true;
    // TryOpen replaces m_values with the new file's empty contents when it succeeds at once, so
    // the values are held here meanwhile.
    auto keep = m_values;
    std::string error;
    if (!TryOpen(error)) {
        Close();
        m_values = std::move(keep);
        Log::Warning("Preferences are kept in memory only: " + error);
        return;
    }
    m_values = std::move(keep);
    // One transaction, so the new file gets all the rows or none.
    Exec(m_db, "BEGIN");
    for (const auto& [k, v] : m_values) {
        // A failure here ends in memory-only mode and does not call WriteFailed again, which could
        // go round without end.
        if (int failed = WriteRow(k, v); failed != SQLITE_DONE) {
            Exec(m_db, "ROLLBACK");
            Close();
            Log::Warning("Preferences are kept in memory only: the new file could not be written (" +
                         std::string(sqlite3_errstr(failed)) + ")");
            return;
        }
    }
    Exec(m_db, "COMMIT");
}

// Returns SQLITE_DONE on success, not SQLITE_OK. Explicit lengths keep NUL bytes inside keys and
// strings, and SQLITE_TRANSIENT makes SQLite take its own copy.
int Preferences::WriteRow(const std::string& key, const Value& value) {
    Statement put(m_db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)");
    if (put.rc != SQLITE_OK) return put.rc;
    sqlite3_bind_text(put.stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (auto s = std::get_if<std::string>(&value)) {
        sqlite3_bind_int(put.stmt, 2, kString);
        sqlite3_bind_text(put.stmt, 3, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
    } else if (auto i = std::get_if<int64_t>(&value)) {
        sqlite3_bind_int(put.stmt, 2, kInt);
        sqlite3_bind_int64(put.stmt, 3, *i);
    } else {
        sqlite3_bind_int(put.stmt, 2, kFloat);
        sqlite3_bind_double(put.stmt, 3, std::get<double>(value));
    }
    return sqlite3_step(put.stmt);
}

void Preferences::Store(const std::string& key, const Value& value) {
    // Memory comes first: if the write finds damage, the rewrite from m_values already includes
    // this change.
    m_values[key] = value;
    if (!m_db) return;
    int rc = WriteRow(key, value);
    if (rc != SQLITE_DONE) WriteFailed(rc, "store \"" + key + "\"");
}

// A null key means every key. Deleting a key that has no row also ends in SQLITE_DONE.
void Preferences::Remove(const std::string* key) {
    if (key) m_values.erase(*key);
    else m_values.clear();
    if (!m_db) return;
    Statement del(m_db, key ? "DELETE FROM prefs WHERE key = ?1" : "DELETE FROM prefs");
    int rc = del.rc;
    if (rc == SQLITE_OK) {
        if (key) sqlite3_bind_text(del.stmt, 1, key->data(), static_cast<int>(key->size()), SQLITE_TRANSIENT);
        rc = sqlite3_step(del.stmt);
        if (rc == SQLITE_DONE) return;
    }
    WriteFailed(rc, key ? "delete \"" + *key + "\"" : std::string("clear the preferences"));
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    std::lock_guard lock(m_mutex);
    Store(key, value);
}

void Preferences::SetInt(const std::string& key, int value) {
    std::lock_guard lock(m_mutex);
    Store(key, static_cast<int64_t>(value));
}

void Preferences::SetFloat(const std::string& key, float value) {
    std::lock_guard lock(m_mutex);
    // Every float fits a double exactly, so GetFloat returns the very value that was set.
    Store(key, static_cast<double>(value));
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
    std::lock_guard lock(m_mutex);
    auto it = m_values.find(key);
    if (it == m_values.end()) return defaultValue;
    auto s = std::get_if<std::string>(&it->second);
    return s ? *s : defaultValue;
}

int Preferences::GetInt(const std::string& key, int defaultValue) const {
    std::lock_guard lock(m_mutex);
    auto it = m_values.find(key);
    if (it == m_values.end()) return defaultValue;
    auto i = std::get_if<int64_t>(&it->second);
    return i ? static_cast<int>(*i) : defaultValue;
}

float Preferences::GetFloat(const std::string& key, float defaultValue) const {
    std::lock_guard lock(m_mutex);
    auto it = m_values.find(key);
    if (it == m_values.end()) return defaultValue;
    auto d = std::get_if<double>(&it->second);
    return d ? static_cast<float>(*d) : defaultValue;
}

bool Preferences::HasKey(const std::string& key) const {
    std::lock_guard lock(m_mutex);
    return m_values.count(key) > 0;
}

void Preferences::DeleteKey(const std::string& key) {
    std::lock_guard lock(m_mutex);
    Remove(&key);
}

void Preferences::DeleteAll() {
    std::lock_guard lock(m_mutex);
    Remove(nullptr);
}

void Preferences::Flush() {
    std::lock_guard lock(m_mutex);
    if (!m_db) return;
    int rc = Exec(m_db, "PRAGMA wal_checkpoint(TRUNCATE)");
    // Damage noticed here takes the same path as a failed write: set aside and rewritten.
    if (rc != SQLITE_OK) WriteFailed(rc, "flush");
}

bool Preferences::IsPersistent() const {
    std::lock_guard lock(m_mutex);
    // May turn false during use, when a damaged file cannot be replaced.
    return m_db != nullptr;
}

}  // namespace Platform
