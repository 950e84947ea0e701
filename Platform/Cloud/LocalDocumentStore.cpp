/*
 * Keeps documents in one SQLite database and answers single reads, queries and counts from it.
 * Open builds an Impl, prepares its connection and brings the schema up to date; the public calls
 * then hand their work to that Impl. A commit goes through Apply, which validates first and then
 * checks preconditions and writes inside one transaction, keeping field_index in step with
 * documents. A query takes one of three routes: a single SQL statement, a walk of the order index
 * that stops at the limit, or a scan in memory when a nested field path is involved.
 */
#include "Platform/Cloud/LocalDocumentStore.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <fstream>
#include <unordered_map>

#include "Platform/Cloud/CloudError.h"
#include "Platform/Cloud/Secrets.h"
#include "Platform/Cloud/SqliteConnection.h"
#include "Platform/Cloud/StoreFiles.h"
#include "Platform/Cloud/ValueCodec.h"
#include "Platform/Core/Log.h"
#include "Platform/Device/PrivateFiles.h"

namespace Platform::Cloud {
namespace {

// PrepareSchema stamps this number into user_version after migrating a store of version 1 or 2, so
// a change to the tables or the index below needs a higher number and a step from the older ones.
constexpr int64_t kSchemaVersion = 3;
// Measured on the coded text that Save is about to store, not on the fields in memory. 1 << 20 is
// 1,048,576 bytes; a text of exactly that size is still accepted.
constexpr size_t kMaxDocumentBytes = 1 << 20;
// The log is copied into the database, off the commit path, once it holds this many pages (SQLite's own
// default point).
constexpr int kCheckpointPages = 1000;

// Documents keep their fields as one coded text; field_index holds one row per top-level field so that
// ordered and filtered reads walk an index instead of decoding every document. Collections are numbered so
// their long paths are stored once. Documents and their index rows are stored in the order they were first
// written (`number`), not by their random ids: a batch of new documents fills the last pages instead of
// changing a page for every document. The order index too keeps equal values in write order (ties are put
// in id order by the read), so a value many documents share takes new entries at the end of its run; only
// the id index and values that are themselves random take random places.
constexpr const char* kCollectionsTable = R"sql(
CREATE TABLE collections(
    id INTEGER PRIMARY KEY,
    path TEXT NOT NULL UNIQUE);
)sql";
// UNIQUE(collection, id) is what Save's ON CONFLICT relies on, and it also serves lookups by id
// and reads in id order. `value` has no declared type, so SQLite keeps integers, reals, text and
// blobs as they were bound; a declared type could convert them and upset the ordering described at
// Rank.
constexpr const char* kDocumentTables = R"sql(
CREATE TABLE documents(
    number INTEGER PRIMARY KEY,
    collection INTEGER NOT NULL,
    id TEXT NOT NULL,
    fields TEXT NOT NULL,
    version INTEGER NOT NULL,
    UNIQUE(collection, id));
CREATE TABLE field_index(
    document INTEGER NOT NULL,
    field TEXT NOT NULL,
    collection INTEGER NOT NULL,
    id TEXT NOT NULL,
    rank INTEGER NOT NULL,
    value,
    PRIMARY KEY(document, field)) WITHOUT ROWID;
)sql";
// The leading columns pin one field of one collection, rank and value give the order, and document
// puts ties in write order. With id at the end, an ordered walk gets what it needs from the index
// without visiting the documents.
constexpr const char* kDocumentIndexes = R"sql(
CREATE INDEX field_index_order ON field_index(collection, field, rank, value, document, id);
)sql";

// The second version ordered equal values by id in the order index.
constexpr const char* kFromVersion2 = "DROP INDEX field_index_order;";

// Stores of the first version kept documents and index rows by (collection, id).
constexpr const char* kFromVersion1 = R"sql(
DROP INDEX field_index_order;
ALTER TABLE documents RENAME TO documents_v1;
ALTER TABLE field_index RENAME TO field_index_v1;
)sql";
// Documents are copied first because the index rows take their new number from them by joining on
// collection and id. Sorting by version hands out the numbers in order of last write: documents of
// versions 5 and 9 become numbers 1 and 2.
constexpr const char* kFromVersion1Copy = R"sql(
INSERT INTO documents(collection, id, fields, version) SELECT collection, id, fields, version FROM documents_v1 ORDER BY version;
INSERT INTO field_index(document, field, collection, id, rank, value)
    SELECT d.number, f.field, f.collection, f.id, f.rank, f.value
    FROM field_index_v1 AS f JOIN documents AS d ON d.collection = f.collection AND d.id = f.id;
DROP TABLE field_index_v1;
DROP TABLE documents_v1;
)sql";

// Values of different types order by type first; within a type by value. SQLite's own ordering of the stored
// column then agrees: numbers numerically (NaN is stored as NULL, so first), text and blobs bytewise.
enum Rank : int { kNull = 0, kBool = 1, kNumber = 2, kTime = 3, kText = 4, kRef = 5, kArray = 6, kMap = 7 };

// One field value in the form the index stores. `kind` says which of i, d and bytes is meaningful;
// with Null none of them is, and the rank alone tells a null, a NaN, an array and a map apart.
struct IndexKey {
    enum class Kind { Null, Int, Real, Text, Blob } kind = Kind::Null;
    int rank = kNull;
    int64_t i = 0;
    double d = 0;
    std::string bytes;
};

// Gives 12 bytes, eight for the seconds and four for the nanoseconds. Second -1 starts with byte
// 7F and second 0 with byte 80, so times before 1970 sort ahead of later ones.
std::string TimeKey(Timestamp t) {
    // Big-endian with the sign bit flipped, so bytewise order is time order.
    uint64_t s = static_cast<uint64_t>(t.seconds) ^ (uint64_t{1} << 63);
    // The nanoseconds need no sign flip as long as they count forward from the second and are not
    // negative.
    auto n = static_cast<uint32_t>(t.nanoseconds);
    std::string out(12, '\0');
    // The first pass shifts by 56 and the last by 0, so the most significant byte comes first
    // whatever the byte order of the machine.
    for (int k = 0; k < 8; ++k) out[k] = static_cast<char>(s >> (56 - 8 * k));
    for (int k = 0; k < 4; ++k) out[8 + k] = static_cast<char>(n >> (24 - 8 * k));
    return out;
}

// Places a value in the index order. Integers and doubles share a rank, so 2, 2.5 and 3 sort as
// numbers. Write placeholders have no place in it and throw, so they must be resolved before a
// document is indexed.
IndexKey KeyOf(const Value& v) {
    IndexKey k;
    switch (v.Type()) {
        case ValueType::Null: break;
        case ValueType::Bool:
            k.rank = kBool;
            k.kind = IndexKey::Kind::Int;
            k.i = v.AsBool() ? 1 : 0;
            break;
        case ValueType::Integer:
            k.rank = kNumber;
            k.kind = IndexKey::Kind::Int;
            k.i = v.AsInt64();
            break;
        case ValueType::Double:
            k.rank = kNumber;
            k.d = v.AsDouble();
            // SQLite turns a bound NaN into NULL. Marking the key Null here makes it equal to what
            // StoredKey reads back, so Reindex sees no change where there is none and CompareKeys
            // agrees with the index.
            k.kind = std::isnan(k.d) ? IndexKey::Kind::Null : IndexKey::Kind::Real;
            break;
        case ValueType::Timestamp:
            k.rank = kTime;
            // Bound as a blob because the key contains zero bytes and bytes that are not valid
            // text; blobs compare byte by byte.
            k.kind = IndexKey::Kind::Blob;
            k.bytes = TimeKey(*v.AsTimestamp());
            break;
        case ValueType::String:
            k.rank = kText;
            k.kind = IndexKey::Kind::Text;
            k.bytes = v.AsString();
            break;
        case ValueType::Reference:
            k.rank = kRef;
            k.kind = IndexKey::Kind::Text;
            k.bytes = *v.AsReference();
            break;
        // Arrays and maps keep their rank but no content, so [1] and [9] tie in an ordered read
        // and are told apart by id.
        case ValueType::Array: k.rank = kArray; break;
        case ValueType::Map: k.rank = kMap; break;
        case ValueType::ServerTimestamp:
        case ValueType::Delete:
            throw CloudException(ErrorKind::InvalidArgument, "A write placeholder cannot be compared.");
    }
    return k;
}

// The kind picks the SQLite storage class, and the order of the index depends on that class.
// StoredKey is the reverse, so a new kind has to be added to both.
void BindKey(SqliteStatement& st, int index, const IndexKey& k) {
    switch (k.kind) {
        case IndexKey::Kind::Null: st.BindNull(index); break;
        case IndexKey::Kind::Int: st.Bind(index, k.i); break;
        case IndexKey::Kind::Real: st.Bind(index, k.d); break;
        case IndexKey::Kind::Text: st.Bind(index, std::string_view(k.bytes)); break;
        case IndexKey::Kind::Blob: st.BindBlob(index, k.bytes.data(), k.bytes.size()); break;
    }
}

// The same order as the index, for the reads that cannot use it (nested field paths).
int CompareKeys(const IndexKey& a, const IndexKey& b) {
    // The type decides before the value: true has rank 1 and sorts before the number -5, which has
    // rank 2.
    if (a.rank != b.rank) return a.rank < b.rank ? -1 : 1;
    bool an = a.kind == IndexKey::Kind::Null, bn = b.kind == IndexKey::Kind::Null;
    // Two Null kinds of one rank tie, as two arrays or two NaNs do. Otherwise Null goes first, so
    // NaN sorts before the other numbers, just as NULL does in the index.
    if (an || bn) return an == bn ? 0 : (an ? -1 : 1);
    // Two integers are compared as integers, because a double cannot tell large neighbours apart:
    // 9007199254740992 and 9007199254740993 would tie.
    if (a.kind == IndexKey::Kind::Int && b.kind == IndexKey::Kind::Int) return a.i < b.i ? -1 : (a.i > b.i ? 1 : 0);
    // The ranks are equal and neither side is Null by now, so when a is numeric b is too. Mixed
    // pairs compare as doubles, which makes 1 and 1.0 a tie.
    if (a.kind == IndexKey::Kind::Int || a.kind == IndexKey::Kind::Real) {
        double x = a.kind == IndexKey::Kind::Int ? static_cast<double>(a.i) : a.d;
        double y = b.kind == IndexKey::Kind::Int ? static_cast<double>(b.i) : b.d;
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    // std::string compares its chars as unsigned bytes, and a prefix sorts before the longer text.
    // That matches SQLite's default text order and its blob order, and keeps the high bytes of a
    // TimeKey in place.
    int c = a.bytes.compare(b.bytes);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// Rebuilds the key KeyOf made from an index row. A NULL column leaves the kind at its default, and
// the rank read beforehand says whether it stood for a null, a NaN, an array or a map.
IndexKey StoredKey(const SqliteStatement& st, int rankColumn, int valueColumn) {
    IndexKey k;
    k.rank = static_cast<int>(st.ColumnInt64(rankColumn));
    switch (st.ColumnKind(valueColumn)) {
        case SqliteStatement::Kind::Integer:
            k.kind = IndexKey::Kind::Int;
            k.i = st.ColumnInt64(valueColumn);
            break;
        case SqliteStatement::Kind::Real:
            k.kind = IndexKey::Kind::Real;
            k.d = st.ColumnDouble(valueColumn);
            break;
        case SqliteStatement::Kind::Text:
            k.kind = IndexKey::Kind::Text;
            k.bytes = std::string(st.ColumnText(valueColumn));
            break;
        case SqliteStatement::Kind::Blob:
            k.kind = IndexKey::Kind::Blob;
            k.bytes = std::string(st.ColumnBlob(valueColumn));
            break;
        case SqliteStatement::Kind::Null: break;
    }
    return k;
}

// Same kind and the same stored bits (1 and 1.0 compare equal but are stored differently).
bool SameStored(const IndexKey& a, const IndexKey& b) {
    // The switch looks at a's kind alone, so the caller must have checked that both kinds agree.
    // Two Null keys match: an array that changes from [1] to [2] keeps its index row, since the
    // row holds no content.
    switch (a.kind) {
        case IndexKey::Kind::Null: return true;
        case IndexKey::Kind::Int: return a.i == b.i;
        case IndexKey::Kind::Real: return a.d == b.d;
        default: return a.bytes == b.bytes;
    }
}

// The key of an array or map carries just its rank, so an equality filter built from one would
// match any array or any map. Such filters are refused instead.
IndexKey FilterKey(const Value& v) {
    if (v.Type() == ValueType::Array || v.Type() == ValueType::Map) {
        throw CloudException(ErrorKind::InvalidArgument, "Equality filters take scalar values, not arrays or maps.");
    }
    return KeyOf(v);
}

// Called from coroutine bodies, so the exception goes to the task's promise and not straight to
// the code that made the call.
[[noreturn]] void Unreachable() {
    throw CloudException(ErrorKind::FailedToGetDocumentsFromServer,
                         "Failed to read from the server: it cannot be reached (network is off).");
}

}  // namespace

// The state behind one open store. No member here takes a lock, and the collection cache and
// version counter change during reads and writes, so calls must not overlap.
struct LocalDocumentStore::Impl {
    Settings settings;
    // Stays empty when persistence is off; Configure and Open test for that to skip the steps that
    // need a real file.
    std::filesystem::path file;
    std::unique_ptr<SqliteConnection> db;
    std::vector<StoreRecovery> recoveries;
    // Collection numbers by path, filled as they are looked up or created. No statement here
    // deletes a collection row, so an entry goes stale only when the transaction that created its
    // row rolls back, and Apply then clears the map.
    std::unordered_map<std::string, int64_t> collections;
    // The highest version handed out, counted over the whole store and not per document. Real
    // versions start at 1, which leaves 0 free to mean that there is no document.
    uint64_t lastVersion = 0;

    Timestamp Now() const { return settings.clock ? settings.clock() : Timestamp::Now(); }

    // Sets the connection up before its tables are checked or touched.
    void Configure(SqliteConnection& c) {
        {
            auto& st = c.Prepare("PRAGMA journal_mode=WAL");
            StatementScope scope(st);
            if (st.Step() && !file.empty() && st.ColumnText(0) != "wal") {
                Log::Warning("The document database " + file.string() + " runs without a write-ahead log (" +
                             std::string(st.ColumnText(0)) + "); writes stay safe but slower.");
            }
        }
        // With a write-ahead log, FULL syncs the log at each commit, so a finished commit survives
        // a power cut. NORMAL may lose the last commits then, but the database stays consistent.
        c.Exec(settings.durability == Durability::Full ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL");
        // After a checkpoint SQLite cuts the log file back to at most 4 MiB, so one huge commit
        // does not hold its disk space for good.
        c.Exec("PRAGMA journal_size_limit=4194304");
        // A 1,000-document batch into a large collection changes several thousand pages; a cache smaller than
        // that spills pages into the log mid-commit and reads them back. Memory is taken only as pages are used.
        c.Exec("PRAGMA cache_size=-32768");
        // An ordered read sorts the ties of a value and holds its page of results aside; kept in temporary
        // files (SQLite's default) that cost each read some 300 file-lock calls.
        c.Exec("PRAGMA temp_store=MEMORY");
    }

    // Migrates an older store, creates the schema where it is missing, then picks up the version
    // counter. The counter comes last because the documents table may not exist, or may still have
    // its old layout, before that.
    void PrepareSchema(SqliteConnection& c) {
        // A database in which no version was ever set reports 0, so a new file skips the migration
        // and goes on to EnsureSchema.
        int64_t found = 0;
        {
            auto& st = c.Prepare("PRAGMA user_version");
            StatementScope scope(st);
            if (st.Step()) found = st.ColumnInt64(0);
        }
        if (found == 1 || found == 2) {
            // One transaction: a kill midway leaves the old version whole, to be migrated at the next open.
            SqliteTransaction tx(c);
            // The order matters: the old tables move out of the way first, because the new ones
            // take the same names, and the copy needs both sets in place.
            if (found == 1) {
                c.Exec(kFromVersion1);
                c.Exec(kDocumentTables);
                c.Exec(kFromVersion1Copy);
            } else {
                // Version 2 differs only in its order index, so its tables and rows stay where
                // they are.
                c.Exec(kFromVersion2);
            }
            // Created after the rows are copied, so SQLite builds the index in one pass instead of
            // updating it row by row.
            c.Exec(kDocumentIndexes);
            // user_version is stored in the database itself and belongs to the transaction, so the
            // number and the new layout take effect together or not at all.
            c.Exec(("PRAGMA user_version=" + std::to_string(kSchemaVersion)).c_str());
            tx.Commit();
        }
        EnsureSchema(c, (std::string(kCollectionsTable) + kDocumentTables + kDocumentIndexes).c_str(), kSchemaVersion, "document store");
        // An empty table gives 0, and the first Save then writes version 1. In a filled store,
        // numbering goes on above the highest version present.
        auto& st = c.Prepare("SELECT coalesce(max(version), 0) FROM documents");
        StatementScope scope(st);
        if (st.Step()) lastVersion = static_cast<uint64_t>(st.ColumnInt64(0));
    }

    // Looks in the cache, then in the table. A miss is not remembered, so a collection created by
    // a later write is found. Readers take nullopt to mean an empty collection.
    std::optional<int64_t> FindCollection(const std::string& path) {
        auto it = collections.find(path);
        if (it != collections.end()) return it->second;
        auto& st = db->Prepare("SELECT id FROM collections WHERE path = ?1");
        StatementScope scope(st);
        st.Bind(1, std::string_view(path));
        if (!st.Step()) return std::nullopt;
        int64_t id = st.ColumnInt64(0);
        collections.emplace(path, id);
        return id;
    }

    // Inserts the row when the path is new. It runs inside Apply's transaction, so a failed commit
    // takes the row back along with the documents.
    int64_t EnsureCollection(const std::string& path) {
        if (auto id = FindCollection(path)) return *id;
        auto& st = db->Prepare("INSERT INTO collections(path) VALUES(?1) RETURNING id");
        StatementScope scope(st);
        st.Bind(1, std::string_view(path));
        if (!st.Step()) throw CloudException(ErrorKind::Internal, "Collection row was not created.");
        int64_t id = st.ColumnInt64(0);
        collections.emplace(path, id);
        return id;
    }

    struct Stored {
        Map fields;
        uint64_t version;
    };

    std::optional<Stored> Load(int64_t collection, const std::string& id) {
        auto& st = db->Prepare("SELECT fields, version FROM documents WHERE collection = ?1 AND id = ?2");
        StatementScope scope(st);
        st.Bind(1, collection).Bind(2, std::string_view(id));
        if (!st.Step()) return std::nullopt;
        // Decoded while the statement still stands on the row, because SQLite's column text is
        // valid only until the statement moves on or is reset.
        return Stored{ValueCodec::Decode(st.ColumnText(0)), static_cast<uint64_t>(st.ColumnInt64(1))};
    }

    // Gives 0 for a missing document as well as for a missing collection. A precondition with
    // version 0 therefore demands that the document does not exist.
    uint64_t VersionOf(const DocumentPath& path) {
        auto col = FindCollection(path.Parent().ToString());
        if (!col) return 0;
        auto& st = db->Prepare("SELECT version FROM documents WHERE collection = ?1 AND id = ?2");
        StatementScope scope(st);
        st.Bind(1, *col).Bind(2, std::string_view(path.Id()));
        return st.Step() ? static_cast<uint64_t>(st.ColumnInt64(0)) : 0;
    }

    // Writes the document row and then its index rows. It must run inside a transaction, or a
    // failure between the two would leave the index out of step with the document.
    void Save(int64_t collection, const std::string& id, const Map& fields, const DocumentPath& path) {
        std::string text = ValueCodec::Encode(fields);
        if (text.size() > kMaxDocumentBytes) {
            throw CloudException(ErrorKind::InvalidArgument, "Document " + path.ToString() + " is larger than 1 MiB.");
        }
        // Taken after the size check, so a refused document uses up no version. Two writes to one
        // document in the same commit get two, say 8 and 9, and 9 stays. A rollback does not lower
        // the counter; it just leaves a gap.
        uint64_t version = ++lastVersion;
        int64_t number = 0;
        {
            // On a conflict the row keeps its number, so the index rows that refer to it remain
            // valid. RETURNING yields the number for a new row and for an updated one alike.
            auto& st = db->Prepare(
                "INSERT INTO documents(collection, id, fields, version) VALUES(?1, ?2, ?3, ?4) "
                "ON CONFLICT(collection, id) DO UPDATE SET fields = excluded.fields, version = excluded.version RETURNING number");
            StatementScope scope(st);
            st.Bind(1, collection).Bind(2, std::string_view(id)).Bind(3, std::string_view(text)).Bind(4, static_cast<int64_t>(version));
            if (!st.Step()) throw CloudException(ErrorKind::Internal, "Document row was not written.");
            number = st.ColumnInt64(0);
        }
        Reindex(number, collection, id, fields);
    }

    // Rewrites only the index rows whose field changed: every row sits on its own page of the order index,
    // so untouched rows are pages the commit need not write.
    void Reindex(int64_t number, int64_t collection, const std::string& id, const Map& fields) {
        // Starts with the stored rows and loses an entry for each field still present, so what
        // remains is to be deleted. Stored {a:1, b:2} against new {a:1, c:3}: a is left alone, c
        // is inserted, b is left over and goes.
        std::unordered_map<std::string, IndexKey> old;
        {
            auto& st = db->Prepare("SELECT field, rank, value FROM field_index WHERE document = ?1");
            StatementScope scope(st);
            st.Bind(1, number);
            while (st.Step()) old.emplace(std::string(st.ColumnText(0)), StoredKey(st, 1, 2));
        }
        for (const auto& [name, value] : fields) {
            IndexKey key = KeyOf(value);
            auto it = old.find(name);
            if (it != old.end()) {
                // All three tests are needed: null and an array differ only in rank, 1 and 1.0
                // only in kind, 1 and 2 only in the value.
                bool same = it->second.rank == key.rank && it->second.kind == key.kind && SameStored(it->second, key);
                // Must come before the `continue`, or the last loop would delete the row of an
                // unchanged field.
                old.erase(it);
                if (same) continue;
            }
            // The primary key is (document, field), so a changed value replaces its old row, and
            // SQLite drops the old entry from the order index with it.
            auto& st = db->Prepare(
                "INSERT OR REPLACE INTO field_index(document, field, collection, id, rank, value) VALUES(?1, ?2, ?3, ?4, ?5, ?6)");
            StatementScope scope(st);
            st.Bind(1, number).Bind(2, std::string_view(name)).Bind(3, collection).Bind(4, std::string_view(id)).Bind(5, static_cast<int64_t>(key.rank));
            BindKey(st, 6, key);
            st.Run();
        }
        for (const auto& [name, key] : old) {
            auto& st = db->Prepare("DELETE FROM field_index WHERE document = ?1 AND field = ?2");
            StatementScope scope(st);
            st.Bind(1, number).Bind(2, std::string_view(name));
            st.Run();
        }
    }

    // Deleting a document that does not exist is no error. The collection row stays even when its
    // last document goes, which keeps cached collection numbers valid.
    void Remove(const DocumentPath& path) {
        auto col = FindCollection(path.Parent().ToString());
        if (!col) return;
        std::optional<int64_t> number;
        {
            auto& st = db->Prepare("DELETE FROM documents WHERE collection = ?1 AND id = ?2 RETURNING number");
            StatementScope scope(st);
            st.Bind(1, *col).Bind(2, std::string_view(path.Id()));
            if (st.Step()) number = st.ColumnInt64(0);
        }
        if (!number) return;
        // SQLite can give the number of a deleted last row to the next new document. Index rows
        // left behind would then count as fields of that other document.
        auto& st = db->Prepare("DELETE FROM field_index WHERE document = ?1");
        StatementScope scope(st);
        st.Bind(1, *number);
        st.Run();
    }

    // Carries out one commit as a whole: a precondition or write that fails undoes the others.
    // Writes run in the given order, and a later one sees what an earlier one did to the same
    // document.
    void Apply(const std::vector<Write>& writes, const std::vector<Precondition>& preconditions) {
        // Checks every write before the transaction opens, so malformed data fails without
        // touching the database. Merge data may hold any placeholder, Set data just server
        // timestamps.
        for (const auto& w : writes) {
            switch (w.kind) {
                case Write::Kind::Set: DocumentMutation::ValidateData(w.data, DocumentMutation::Placeholders::ServerTimestampOnly); break;
                case Write::Kind::Merge: DocumentMutation::ValidateData(w.data, DocumentMutation::Placeholders::Any); break;
                case Write::Kind::Update: DocumentMutation::ValidateUpdates(w.fields); break;
                case Write::Kind::Delete: break;
            }
        }
        try {
            SqliteTransaction tx(*db);
            // Compared inside the transaction and before the first write, so the commit's own new
            // versions cannot disturb the check. A document read at version 7 and now at 9 aborts
            // the commit.
            for (const auto& p : preconditions) {
                if (VersionOf(p.path) != p.version) {
                    throw CloudException(ErrorKind::Aborted, "Document " + p.path.ToString() + " changed after it was read.");
                }
            }
            // Read once, so server timestamps throughout the commit get the same time.
            Timestamp now = Now();
            for (const auto& w : writes) {
                if (w.kind == Write::Kind::Delete) {
                    Remove(w.path);
                    continue;
                }
                // This may add the collection even for an update that then finds no document; the
                // exception below rolls that row back too.
                int64_t col = EnsureCollection(w.path.Parent().ToString());
                Map fields;
                // A Set replaces the whole document, so the stored fields are not even read.
                // Update and Merge start from them; on a missing document Update fails, while
                // Merge begins with an empty map.
                if (w.kind == Write::Kind::Set) {
                    fields = DocumentMutation::ApplySet(w.data, now);
                } else {
                    auto existing = Load(col, w.path.Id());
                    if (w.kind == Write::Kind::Update) {
                        if (!existing) {
                            throw CloudException(ErrorKind::NotFound, "No document to update: " + w.path.ToString() + ".");
                        }
                        fields = DocumentMutation::ApplyUpdate(std::move(existing->fields), w.fields, now);
                    } else {
                        fields = DocumentMutation::ApplyMerge(existing ? std::move(existing->fields) : Map{}, w.data, now);
                    }
                }
                Save(col, w.path.Id(), fields, w.path);
            }
            // Stays inside the try, because a commit that fails here must clear the cached
            // collection numbers as well.
            tx.Commit();
        } catch (...) {
            // Collection rows made by the rolled-back commit are gone; so must their cached ids be.
            collections.clear();
            throw;
        }
    }

    // `document` names the column that holds the document's number in the query.
    static std::string FilterSql(size_t count, const char* document) {
        // Adds one condition per filter with three placeholders each, so two filters add six.
        // BindFilters must fill them in the same order: field, rank, value. The comparison is IS,
        // not =, because NULL = NULL is not true in SQL and a filter for null would match nothing.
        std::string sql;
        for (size_t i = 0; i < count; ++i) {
            sql += std::string(" AND EXISTS (SELECT 1 FROM field_index AS f WHERE f.document = ") + document +
                   " AND f.field = ? AND f.rank = ? AND f.value IS ?)";
        }
        return sql;
    }

    // field_index has rows for top-level fields only. A path of two segments, such as a.b, in the
    // order or in any filter sends the query to Scan.
    static bool UsesIndex(const QuerySpec& q) {
        if (q.orderBy && q.orderBy->Segments().size() > 1) return false;
        for (const auto& [path, v] : q.equalTo) {
            if (path.Segments().size() > 1) return false;
        }
        return true;
    }

    // Takes the number of the first filter placeholder and returns the next free one: from 3 with
    // two filters, it returns 9. It binds the first segment of a path, so UsesIndex must have
    // accepted the query beforehand.
    int BindFilters(SqliteStatement& st, int index, const QuerySpec& q) {
        for (const auto& [path, v] : q.equalTo) {
            IndexKey key = FilterKey(v);
            st.Bind(index++, std::string_view(path.Segments()[0]));
            st.Bind(index++, static_cast<int64_t>(key.rank));
            BindKey(st, index++, key);
        }
        return index;
    }

    QueryResult Query(const QuerySpec& q, bool fromCache) {
        QueryResult result;
        result.fromCache = fromCache;
        // SQLite reads a negative LIMIT as no limit, so such a value must not get through to the
        // statement.
        if (q.limit && *q.limit <= 0) throw CloudException(ErrorKind::InvalidArgument, "A query limit must be positive.");
        // Run for its exception alone: an array or map filter fails here even if the collection
        // does not exist.
        for (const auto& [path, v] : q.equalTo) FilterKey(v);
        auto col = FindCollection(q.collection.ToString());
        if (!col) return result;
        if (!UsesIndex(q)) return Scan(*col, q, fromCache);

        if (q.orderBy && q.limit) return OrderedWithLimit(*col, q, fromCache);
        std::string sql;
        if (q.orderBy) {
            // No limit: every document is read anyway, and sorted once.
            const std::string dir = q.direction == Direction::Descending ? " DESC" : " ASC";
            // Used inside and outside the join, because a join does not promise to keep the order
            // of its inner rows. Both levels name their source o, so one text fits both. Documents
            // without the field have no index row and do not appear.
            const std::string order = " ORDER BY o.rank" + dir + ", o.value" + dir + ", o.id" + dir;
            sql = "SELECT d.id, d.fields, d.version FROM (SELECT o.document, o.rank, o.value, o.id FROM field_index AS o "
                  "WHERE o.collection = ? AND o.field = ?" +
                  FilterSql(q.equalTo.size(), "o.document") + order + " LIMIT ?) AS o "
                  "JOIN documents AS d ON d.number = o.document" + order;
        } else {
            sql = "SELECT d.id, d.fields, d.version FROM documents AS d WHERE d.collection = ?" + FilterSql(q.equalTo.size(), "d.number") +
                  " ORDER BY d.id LIMIT ?";
        }
        auto& st = db->Prepare(sql);
        StatementScope scope(st);
        // Plain placeholders are numbered from left to right, so values are bound in the order of
        // the text: collection, order field if there is one, filters, limit.
        int index = 1;
        st.Bind(index++, *col);
        if (q.orderBy) st.Bind(index++, std::string_view(q.orderBy->Segments()[0]));
        index = BindFilters(st, index, q);
        // To SQLite, LIMIT -1 means no limit.
        st.Bind(index, q.limit ? *q.limit : int64_t{-1});
        while (st.Step()) {
            result.documents.emplace_back(q.collection.Document(st.ColumnText(0)), ValueCodec::Decode(st.ColumnText(1)),
                                          static_cast<uint64_t>(st.ColumnInt64(2)), fromCache);
        }
        return result;
    }

    struct Tie {
        std::string id;
        int64_t number;
    };

    // The order index yields values in order and the documents of one value in write order. The values
    // before the last one the limit reaches hold fewer documents than the limit, so their id order is a
    // short sort; a long run of the last value is taken in id order from the id index instead.
    QueryResult OrderedWithLimit(int64_t col, const QuerySpec& q, bool fromCache) {
        // Collects documents of equal value into a run and closes it when the value changes. With
        // limit 3, value 1 held by b and value 2 by d, a and c in write order: the first run gives
        // b, the second is sorted and gives a and c, so the result is b, a, c.
        const bool desc = q.direction == Direction::Descending;
        const std::string dir = desc ? " DESC" : " ASC";
        const std::string_view field = q.orderBy->Segments()[0];
        const auto limit = static_cast<size_t>(*q.limit);
        auto byId = [desc](const Tie& a, const Tie& b) { return desc ? a.id > b.id : a.id < b.id; };
        std::vector<Tie> taken, run;
        IndexKey runKey;
        bool walked = false;
        auto closeRun = [&] {
            // `taken` does not grow beyond the limit, so the subtraction cannot wrap. Only the n
            // entries still wanted are put in order; the rest of the run is dropped.
            const size_t n = std::min(run.size(), limit - taken.size());
            std::partial_sort(run.begin(), run.begin() + static_cast<std::ptrdiff_t>(n), run.end(), byId);
            taken.insert(taken.end(), std::make_move_iterator(run.begin()), std::make_move_iterator(run.begin() + static_cast<std::ptrdiff_t>(n)));
            run.clear();
        };
        {
            auto& walk = db->Prepare("SELECT o.rank, o.value, o.document, o.id FROM field_index AS o WHERE o.collection = ? AND o.field = ?" +
                                     FilterSql(q.equalTo.size(), "o.document") + " ORDER BY o.rank" + dir + ", o.value" + dir);
            StatementScope scope(walk);
            // Collection and field take placeholders 1 and 2, so the filters start at 3.
            BindFilters(walk.Bind(1, col).Bind(2, field), 3, q);
            while (walk.Step()) {
                IndexKey key = StoredKey(walk, 0, 1);
                // CompareKeys treats 1 and 1.0 as equal, as the index does, so both fall into one
                // run and are ordered by id together.
                if (!run.empty() && CompareKeys(key, runKey) != 0) {
                    closeRun();
                    // closeRun has emptied the run, so the check after the loop adds nothing more.
                    if (taken.size() == limit) break;
                }
                if (run.empty()) runKey = std::move(key);
                run.push_back({std::string(walk.ColumnText(3)), walk.ColumnInt64(2)});
                const size_t need = limit - taken.size();
                // With 10 documents still needed, the 105th entry of a run triggers the attempt.
                // `walked` allows one attempt per query; if it gives up, the run is collected to
                // its end and sorted.
                if (!walked && run.size() > 4 * need + 64) {
                    walked = true;
                    // The run holds more than `need` matching documents by now, so success fills
                    // `taken` up to the limit and the collected run can be thrown away.
                    if (TiesInIdOrder(col, q, runKey, need, taken)) {
                        run.clear();
                        break;
                    }
                }
            }
            // Closes the last run, which no change of value has ended.
            if (!run.empty()) closeRun();
        }
        QueryResult result;
        result.fromCache = fromCache;
        // Documents are read and decoded here, after the choice is made, so those the walk passed
        // over cost no decoding.
        auto& fetch = db->Prepare("SELECT id, fields, version FROM documents WHERE number = ?1");
        for (const Tie& t : taken) {
            StatementScope scope(fetch);
            fetch.Bind(1, t.number);
            if (!fetch.Step()) continue;
            result.documents.emplace_back(q.collection.Document(fetch.ColumnText(0)), ValueCodec::Decode(fetch.ColumnText(1)),
                                          static_cast<uint64_t>(fetch.ColumnInt64(2)), fromCache);
        }
        return result;
    }

    // The first `need` documents holding `key` in the order field, by id, walking the collection's id
    // index. Gives up (false) when the value is too rare for that to beat a sort of its run.
    bool TiesInIdOrder(int64_t col, const QuerySpec& q, const IndexKey& key, size_t need, std::vector<Tie>& out) {
        const std::string dir = q.direction == Direction::Descending ? " DESC" : " ASC";
        // The conditions sit in the select list as a 0 or 1 column, not in WHERE. A step thus
        // stands for one document, matching or not, and the budget can stop the walk; in WHERE,
        // one step could run through the whole collection in search of a rare value. The filters'
        // plain placeholders follow the highest number seen so far, so they start at 5.
        auto& st = db->Prepare("SELECT d.number, d.id, EXISTS (SELECT 1 FROM field_index AS o WHERE o.document = d.number AND o.field = ?2 "
                               "AND o.rank = ?3 AND o.value IS ?4)" +
                               FilterSql(q.equalTo.size(), "d.number") + " FROM documents AS d WHERE d.collection = ?1 ORDER BY d.id" + dir);
        StatementScope scope(st);
        st.Bind(1, col).Bind(2, std::string_view(q.orderBy->Segments()[0])).Bind(3, static_cast<int64_t>(key.rank));
        BindKey(st, 4, key);
        BindFilters(st, 5, q);
        // About a microsecond a step: the walk may cost what a sort of a short run would.
        const size_t budget = 4 * need + 256;
        // Kept apart from `out` until the walk succeeds, so giving up leaves the caller's list as
        // it was.
        std::vector<Tie> found;
        size_t steps = 0;
        while (found.size() < need && st.Step()) {
            // When 10 documents are needed the budget is 296, and the 297th step gives up.
            if (++steps > budget) return false;
            if (st.ColumnInt64(2)) found.push_back({std::string(st.ColumnText(1)), st.ColumnInt64(0)});
        }
        out.insert(out.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
        return true;
    }

    // Filters and orders in memory: every document of the collection is read.
    QueryResult Scan(int64_t col, const QuerySpec& q, bool fromCache) {
        struct Row {
            std::string id;
            Map fields;
            uint64_t version;
            IndexKey order;
        };
        std::vector<Row> rows;
        {
            // This order is the final one when the query names no order field, and it matches the
            // id order of the SQL route.
            auto& st = db->Prepare("SELECT id, fields, version FROM documents WHERE collection = ?1 ORDER BY id");
            StatementScope scope(st);
            st.Bind(1, col);
            while (st.Step()) {
                Row r{std::string(st.ColumnText(0)), ValueCodec::Decode(st.ColumnText(1)), static_cast<uint64_t>(st.ColumnInt64(2)), {}};
                bool keep = true;
                for (const auto& [path, v] : q.equalTo) {
                    // A missing field does not match, not even a filter for null, just as the
                    // index has no row for it.
                    const Value* have = DocumentMutation::Find(r.fields, path);
                    if (!have || have->Type() == ValueType::Array || have->Type() == ValueType::Map ||
                        CompareKeys(KeyOf(*have), FilterKey(v)) != 0) {
                        keep = false;
                        break;
                    }
                }
                // Documents without the order field drop out, as they do in an ordered read from
                // the index.
                if (keep && q.orderBy) {
                    const Value* have = DocumentMutation::Find(r.fields, *q.orderBy);
                    if (!have) keep = false;
                    else r.order = KeyOf(*have);
                }
                if (keep) rows.push_back(std::move(r));
            }
        }
        if (q.orderBy) {
            bool desc = q.direction == Direction::Descending;
            // The direction turns the id order of ties around as well: descending, a and b with
            // equal values come out as b, a. The SQL route does the same.
            std::stable_sort(rows.begin(), rows.end(), [desc](const Row& a, const Row& b) {
                int c = CompareKeys(a.order, b.order);
                if (c == 0) c = a.id.compare(b.id);
                return desc ? c > 0 : c < 0;
            });
        }
        QueryResult result;
        result.fromCache = fromCache;
        // The limit applies after filtering and sorting; cutting earlier could drop documents that
        // belong at the front.
        size_t n = q.limit ? std::min(rows.size(), static_cast<size_t>(*q.limit)) : rows.size();
        for (size_t i = 0; i < n; ++i) {
            result.documents.emplace_back(q.collection.Document(rows[i].id), std::move(rows[i].fields), rows[i].version, fromCache);
        }
        return result;
    }

    int64_t Count(const QuerySpec& q) {
        for (const auto& [path, v] : q.equalTo) FilterKey(v);
        auto col = FindCollection(q.collection.ToString());
        if (!col) return 0;
        int64_t n = 0;
        // With an order field, documents lacking that field do not count, which this statement
        // would miss. Such queries, and those with nested paths, are run in full and their results
        // counted.
        if (UsesIndex(q) && !q.orderBy) {
            auto& st = db->Prepare("SELECT count(*) FROM documents AS d WHERE d.collection = ?" + FilterSql(q.equalTo.size(), "d.number"));
            StatementScope scope(st);
            int index = BindFilters(st.Bind(1, *col), 2, q);
            (void)index;
            if (st.Step()) n = st.ColumnInt64(0);
        } else {
            QuerySpec all = q;
            // Removed for the inner query and applied to the total below: 50 matches with a limit
            // of 20 count as 20.
            all.limit.reset();
            n = static_cast<int64_t>(Query(all, false).Size());
        }
        return q.limit ? std::min(n, *q.limit) : n;
    }
};

std::filesystem::path LocalDocumentStore::DatabaseFile(const Settings& settings) { return settings.dataFolder / settings.fileName; }

// Prepares the database completely before a store object exists, so a caller gets either a usable
// store or an exception.
std::shared_ptr<LocalDocumentStore> LocalDocumentStore::Open(Settings settings) {
    auto impl = std::make_unique<Impl>();
    impl->settings = std::move(settings);
    const Settings& s = impl->settings;
    if (s.persistenceEnabled) {
        if (s.dataFolder.empty()) throw CloudException(ErrorKind::InvalidArgument, "No data folder was given for the document database.");
        if (auto ec = PrivateFiles::CreateFolders(s.dataFolder)) ThrowFileFailure("create the data folder", s.dataFolder, ec);
        impl->file = DatabaseFile(s);
    }
    // The lambda refers to the Impl on the heap, and that object stays in place when the
    // unique_ptr is moved.
    Impl& target = *impl;
    auto prepare = [&target](SqliteConnection& c) {
        if (!target.file.empty()) {
            std::error_code ec;
            // A missing or empty file is a new database and skips the header check.
            auto size = std::filesystem::file_size(target.file, ec);
            if (!ec && size > 0) {
                char header[16] = {};
                std::ifstream in(target.file, std::ios::binary);
                in.read(header, sizeof header);
                // The literal has 15 characters and its closing zero makes 16, which is the whole
                // SQLite header string. A file shorter than that fails on the count of bytes read.
                if (in.gcount() != sizeof header || std::memcmp(header, "SQLite format 3", 16) != 0) {
                    throw CloudException(ErrorKind::DatabaseDamaged, "the file does not start with a database header");
                }
            }
        }
        target.Configure(c);
        // Comes before PrepareSchema, so that a migration does not start on damaged tables.
        if (target.settings.verifyOnOpen && !target.file.empty()) CheckStructure(c);
        target.PrepareSchema(c);
    };
    // Without a file there is nothing to repair, copy or checkpoint, so the connection is prepared
    // directly.
    if (impl->file.empty()) {
        impl->db = std::make_unique<SqliteConnection>(impl->file);
        prepare(*impl->db);
    } else {
        StoreOpening opening;
        opening.file = impl->file;
        opening.label = "document database";
        opening.prepare = prepare;
        opening.now = s.clock ? s.clock().ToTimePoint() : std::chrono::system_clock::now();
        // A copy is only known good after the full check.
        opening.keepDailyCopy = s.verifyOnOpen;
        impl->db = OpenStoreWithCare(opening, impl->recoveries);
        impl->db->CheckpointInBackground(kCheckpointPages);
    }
    return std::shared_ptr<LocalDocumentStore>(new LocalDocumentStore(std::move(impl)));
}

// Works from the settings alone and creates nothing itself; the new database comes with the next
// Open. The time passed on is the system's, not that of settings.clock.
std::filesystem::path LocalDocumentStore::MoveDamagedAside(const Settings& settings) {
    auto target = MoveStoreAside(DatabaseFile(settings), std::chrono::system_clock::now());
    Log::Warning("Damaged document database moved to " + target.string() + "; a new one will be created.");
    return target;
}

std::vector<StoreRecovery> LocalDocumentStore::Recoveries() const { return m_impl->recoveries; }

LocalDocumentStore::LocalDocumentStore(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}
// Defined here because the unique_ptr needs the complete Impl to delete it.
LocalDocumentStore::~LocalDocumentStore() = default;

// A missing document is not an error: the snapshot has no fields and version 0, which as a
// precondition means that the document must still be missing at commit.
Task<DocumentSnapshot> LocalDocumentStore::GetDocument(DocumentPath path, ReadSource source) {
    if (source == ReadSource::Server && !m_networkEnabled) Unreachable();
    // Just a label on the result; the fields come from the same database either way.
    bool fromCache = source == ReadSource::Cache || !m_networkEnabled;
    std::optional<Map> fields;
    uint64_t version = 0;
    if (auto col = m_impl->FindCollection(path.Parent().ToString())) {
        if (auto stored = m_impl->Load(*col, path.Id())) {
            fields = std::move(stored->fields);
            version = stored->version;
        }
    }
    co_return DocumentSnapshot(std::move(path), std::move(fields), version, fromCache);
}

Task<QueryResult> LocalDocumentStore::RunQuery(QuerySpec query, ReadSource source) {
    if (source == ReadSource::Server && !m_networkEnabled) Unreachable();
    co_return m_impl->Query(query, source == ReadSource::Cache || !m_networkEnabled);
}

Task<int64_t> LocalDocumentStore::RunCount(QuerySpec query) {
    // A count takes no read source, so with the network off it fails instead of falling back to
    // cached data as a default query does.
    if (!m_networkEnabled) Unreachable();
    co_return m_impl->Count(query);
}

// Does not look at the network flag, so writes also go through while the network is off.
Task<void> LocalDocumentStore::Commit(std::vector<Write> writes, std::vector<Precondition> preconditions) {
    m_impl->Apply(writes, preconditions);
    co_return;
}

// No lookup is made for an existing document with this id; uniqueness rests on the randomness.
std::string LocalDocumentStore::CreateId() { return Secrets::RandomId(20); }

// An empty string means the check found nothing. The argument 1 stops SQLite at the first problem,
// so a single row holds either "ok" or that problem.
std::string LocalDocumentStore::CheckIntegrity() {
    auto& st = m_impl->db->Prepare("PRAGMA integrity_check(1)");
    StatementScope scope(st);
    if (!st.Step()) return "no result";
    std::string result(st.ColumnText(0));
    return result == "ok" ? std::string() : result;
}

}  // namespace Platform::Cloud
