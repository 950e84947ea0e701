#include "Platform/Cloud/StoreFiles.h"

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <iterator>
#include <map>

#include "Platform/Cloud/CloudError.h"
#include "Platform/Cloud/SqliteConnection.h"
#include "Platform/Core/Log.h"

namespace Platform::Cloud {
namespace {

namespace fs = std::filesystem;

constexpr size_t kLogHeader = 32;
constexpr size_t kFrameHeader = 24;
constexpr uint32_t kLogMagic = 0x377f0682;
constexpr uint32_t kLogVersion = 3007000;
// A flipped bit or two in pages that are otherwise the database's own still counts as copied.
constexpr size_t kCopiedTolerance = 8;
constexpr size_t kCopiesKept = 2;
constexpr const char* kCopyTag = ".backup-";

fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
    fs::path p = file;
    p += suffix;
    return p;
}

std::string Format(std::chrono::system_clock::time_point now, const char* format) {
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm parts{};
    localtime_r(&t, &parts);
    char text[32];
    std::strftime(text, sizeof text, format, &parts);
    return text;
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

uint32_t Big32(const std::string& b, size_t at) {
    auto u = [&](size_t k) { return static_cast<uint32_t>(static_cast<unsigned char>(b[at + k])); };
    return (u(0) << 24) | (u(1) << 16) | (u(2) << 8) | u(3);
}

uint32_t Little32(const std::string& b, size_t at) {
    auto u = [&](size_t k) { return static_cast<uint32_t>(static_cast<unsigned char>(b[at + k])); };
    return (u(3) << 24) | (u(2) << 16) | (u(1) << 8) | u(0);
}

struct Sum {
    uint32_t a = 0, b = 0;
    bool operator==(const Sum&) const = default;
};

// The log's running checksum over 8-byte steps, in the word order its magic number names.
void AddTo(Sum& s, const std::string& bytes, size_t at, size_t count, bool bigEndian) {
    for (size_t i = at; i + 8 <= at + count; i += 8) {
        s.a += (bigEndian ? Big32(bytes, i) : Little32(bytes, i)) + s.b;
        s.b += (bigEndian ? Big32(bytes, i + 4) : Little32(bytes, i + 4)) + s.a;
    }
}

bool ValidPageSize(uint32_t size) { return size >= 512 && size <= 65536 && (size & (size - 1)) == 0; }

// The page size the database file's header gives, or 0 when it has none.
uint32_t DatabasePageSize(const std::string& head) {
    if (head.size() < 100 || head.compare(0, 16, std::string("SQLite format 3\0", 16)) != 0) return 0;
    uint32_t size = (static_cast<uint32_t>(static_cast<unsigned char>(head[16])) << 8) | static_cast<unsigned char>(head[17]);
    if (size == 1) size = 65536;
    return ValidPageSize(size) ? size : 0;
}

std::string FirstBytes(const fs::path& file, size_t count) {
    std::ifstream in(file, std::ios::binary);
    std::string head(count, '\0');
    in.read(head.data(), static_cast<std::streamsize>(count));
    head.resize(static_cast<size_t>(std::max<std::streamsize>(0, in.gcount())));
    return head;
}

// True when the newest committed version of every page the log holds is already the database's page, so
// dropping the log loses nothing (it was checkpointed, then left behind by a kill).
bool CopiedIntoDatabase(const std::string& log, size_t pageSize, uint32_t salt1, uint32_t salt2, const fs::path& database) {
    const size_t frameSize = kFrameHeader + pageSize;
    const size_t frames = (log.size() - kLogHeader) / frameSize;
    std::map<uint32_t, size_t> newest;
    std::map<uint32_t, size_t> pending;
    for (size_t i = 0; i < frames; ++i) {
        size_t at = kLogHeader + i * frameSize;
        if (Big32(log, at + 8) != salt1 || Big32(log, at + 12) != salt2) continue;
        pending[Big32(log, at)] = at;
        if (Big32(log, at + 4) != 0) {
            for (const auto& [page, where] : pending) newest[page] = where;
            pending.clear();
        }
    }
    std::ifstream db(database, std::ios::binary);
    size_t differing = 0;
    std::string page(pageSize, '\0');
    for (const auto& [number, at] : newest) {
        if (number == 0) return false;
        db.clear();
        db.seekg(static_cast<std::streamoff>(uint64_t{number - 1} * pageSize));
        db.read(page.data(), static_cast<std::streamsize>(pageSize));
        if (static_cast<size_t>(db.gcount()) != pageSize) return false;
        for (size_t k = 0; k < pageSize; ++k) differing += page[k] != log[at + kFrameHeader + k];
        if (differing > kCopiedTolerance) return false;
    }
    return true;
}

void RemoveLogFiles(const fs::path& database) {
    std::error_code ec;
    fs::remove(WithSuffix(database, "-wal"), ec);
    fs::remove(WithSuffix(database, "-shm"), ec);
}

fs::path UnusedName(const fs::path& base) {
    fs::path target = base;
    for (int n = 1; fs::exists(target); ++n) target = WithSuffix(base, "-" + std::to_string(n));
    return target;
}

std::unique_ptr<SqliteConnection> OpenAndPrepare(const StoreOpening& opening) {
    auto db = std::make_unique<SqliteConnection>(opening.file);
    opening.prepare(*db);
    return db;
}

bool IsDamage(const CloudException& e) { return e.Kind() == ErrorKind::DatabaseDamaged; }

void KeepDailyCopy(SqliteConnection& db, const StoreOpening& opening) {
    const fs::path today = WithSuffix(opening.file, kCopyTag + Format(opening.now, "%Y-%m-%d"));
    std::error_code ec;
    if (fs::exists(today, ec)) return;
    try {
        db.BackupTo(today);
    } catch (const CloudException& e) {
        // A missing copy weakens a later repair but must not keep the store from opening.
        Log::Warning("No daily copy of the " + opening.label + " was made: " + e.what());
        return;
    }
    auto copies = StoreCopies(opening.file);
    for (size_t i = kCopiesKept; i < copies.size(); ++i) fs::remove(copies[i], ec);
}

}  // namespace

void CheckStructure(SqliteConnection& db) {
    auto& st = db.Prepare("PRAGMA quick_check(1)");
    StatementScope scope(st);
    if (st.Step() && st.ColumnText(0) != "ok") {
        throw CloudException(ErrorKind::DatabaseDamaged, "structural check failed: " + std::string(st.ColumnText(0)));
    }
}

void EnsureSchema(SqliteConnection& db, const char* schema, int64_t version, const std::string& storeName) {
    int64_t found = 0, objects = 0;
    {
        auto& st = db.Prepare("PRAGMA user_version");
        StatementScope scope(st);
        if (st.Step()) found = st.ColumnInt64(0);
    }
    {
        auto& st = db.Prepare("SELECT count(*) FROM sqlite_master");
        StatementScope scope(st);
        if (st.Step()) objects = st.ColumnInt64(0);
    }
    if (found == 0 && objects == 0) {
        SqliteTransaction tx(db);
        db.Exec(schema);
        db.Exec(("PRAGMA user_version=" + std::to_string(version)).c_str());
        tx.Commit();
        return;
    }
    if (found == 0) throw CloudException(ErrorKind::DatabaseDamaged, "the file is an SQLite database but holds no " + storeName);
    if (found != version) {
        throw CloudException(ErrorKind::Internal, "the " + storeName + " has schema version " + std::to_string(found) + ", which this build does not know");
    }
}

LogCheck CheckWriteAheadLog(const fs::path& database) {
    LogCheck check;
    const fs::path file = WithSuffix(database, "-wal");
    std::error_code ec;
    if (!fs::exists(file, ec) || fs::file_size(file, ec) == 0) return check;
    const std::string log = ReadAll(file);
    check.present = true;
    auto damaged = [&](std::string reason) {
        check.damaged = true;
        check.reason = std::move(reason);
    };
    if (log.size() < kLogHeader) {
        damaged("the log " + file.string() + " is cut inside its header");
        return check;
    }
    const uint32_t magic = Big32(log, 0);
    const bool bigEndian = (magic & 1) != 0;
    uint32_t pageSize = Big32(log, 8);
    bool headerSound = (magic & ~uint32_t{1}) == kLogMagic && Big32(log, 4) == kLogVersion && ValidPageSize(pageSize);
    Sum sum;
    if (headerSound) {
        AddTo(sum, log, 0, 24, bigEndian);
        headerSound = sum == Sum{Big32(log, 24), Big32(log, 28)};
    }
    const uint32_t databasePageSize = DatabasePageSize(FirstBytes(database, 100));
    if (!headerSound) {
        damaged("the header of the log " + file.string() + " is damaged");
        pageSize = databasePageSize;
        if (pageSize == 0 || log.size() < kLogHeader + kFrameHeader + pageSize) return check;
    }
    const size_t frameSize = kFrameHeader + pageSize;
    const size_t frames = (log.size() - kLogHeader) / frameSize;
    const size_t rest = (log.size() - kLogHeader) % frameSize;
    // Without a sound header the first frame's salts are the best guess at the log's generation.
    const uint32_t salt1 = headerSound ? Big32(log, 16) : Big32(log, kLogHeader + 8);
    const uint32_t salt2 = headerSound ? Big32(log, 20) : Big32(log, kLogHeader + 12);
    auto frameAt = [&](size_t i) { return kLogHeader + i * frameSize; };
    auto ownSalts = [&](size_t at) { return Big32(log, at + 8) == salt1 && Big32(log, at + 12) == salt2; };
    auto storedSum = [&](size_t at) { return Sum{Big32(log, at + 16), Big32(log, at + 20)}; };

    size_t firstBad = headerSound ? frames : 0;
    for (size_t i = 0; headerSound && i < frames; ++i) {
        size_t at = frameAt(i);
        if (!ownSalts(at)) {
            firstBad = i;
            break;
        }
        AddTo(sum, log, at, 8, bigEndian);
        AddTo(sum, log, at + kFrameHeader, pageSize, bigEndian);
        if (!(sum == storedSum(at))) {
            firstBad = i;
            break;
        }
    }
    // SQLite writes frames in order, so a kill leaves at most a torn tail; a sound frame of this generation
    // after a bad one means the bad one was damaged after it was written.
    for (size_t j = std::max<size_t>(firstBad, 1); !check.damaged && j < frames; ++j) {
        size_t at = frameAt(j);
        if (j == firstBad || !ownSalts(at)) continue;
        Sum local = storedSum(frameAt(j - 1));
        AddTo(local, log, at, 8, bigEndian);
        AddTo(local, log, at + kFrameHeader, pageSize, bigEndian);
        if (local == storedSum(at)) damaged("frame " + std::to_string(firstBad + 1) + " of the log " + file.string() + " is damaged");
    }
    // A kill between a frame's header and its page leaves exactly a header; any other part is a cut file.
    const bool cut = rest != 0 && rest != kFrameHeader;
    if (!check.damaged && cut) damaged("the log " + file.string() + " is cut inside a frame");
    // Of a cut log the lost end is unknown, so it never counts as copied.
    if (check.damaged && !cut && databasePageSize == pageSize) {
        check.alreadyInDatabase = CopiedIntoDatabase(log, pageSize, salt1, salt2, database);
    }
    return check;
}

std::vector<fs::path> StoreCopies(const fs::path& database) {
    std::vector<fs::path> copies;
    const std::string prefix = database.filename().string() + kCopyTag;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(database.parent_path(), ec)) {
        std::string name = entry.path().filename().string();
        // The date is the name's tail, so the names sort by date.
        if (name.starts_with(prefix) && name.size() == prefix.size() + 10 && entry.is_regular_file(ec)) copies.push_back(entry.path());
    }
    std::sort(copies.begin(), copies.end(), std::greater<>());
    return copies;
}

fs::path MoveStoreAside(const fs::path& database, std::chrono::system_clock::time_point now) {
    const fs::path target = UnusedName(WithSuffix(database, ".damaged-" + Format(now, "%Y%m%d-%H%M%S")));
    std::error_code ec;
    fs::rename(database, target, ec);
    if (ec) throw CloudException(ErrorKind::Internal, "Cannot move " + database.string() + " aside: " + ec.message());
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path side = WithSuffix(database, suffix);
        if (fs::exists(side, ec)) fs::rename(side, WithSuffix(target, suffix), ec);
    }
    return target;
}

std::unique_ptr<SqliteConnection> OpenStoreWithCare(const StoreOpening& opening, std::vector<StoreRecovery>& recoveries) {
    const fs::path& file = opening.file;
    const std::string stamp = Format(opening.now, "%Y%m%d-%H%M%S");
    const LogCheck log = CheckWriteAheadLog(file);
    bool logRemoved = false;
    if (log.damaged) {
        const fs::path wal = WithSuffix(file, "-wal");
        const fs::path kept = UnusedName(WithSuffix(wal, ".damaged-" + stamp));
        std::error_code ec;
        fs::copy_file(wal, kept, ec);
        if (ec) throw CloudException(ErrorKind::Internal, "Cannot keep a copy of the damaged log " + wal.string() + ": " + ec.message());
        StoreRecovery r;
        r.file = file;
        r.keptAs = kept;
        r.reason = log.reason;
        if (log.alreadyInDatabase) {
            RemoveLogFiles(file);
            logRemoved = true;
            r.action = StoreRecovery::Action::LogSetAside;
        } else {
            r.action = StoreRecovery::Action::LogRecovered;
            r.lostRecentWrites = true;
        }
        Log::Warning("The " + opening.label + " " + file.string() + ": " + log.reason + "; a copy is kept as " + kept.string() + ".");
        recoveries.push_back(std::move(r));
    }
    // SQLite removes the log of a database it cannot read when it closes it; this copy goes with the damaged
    // database instead.
    const fs::path logCopy = WithSuffix(file, "-wal.opening");
    std::error_code ec;
    if (!logRemoved && log.present) fs::copy_file(WithSuffix(file, "-wal"), logCopy, fs::copy_options::overwrite_existing, ec);
    std::unique_ptr<SqliteConnection> db;
    std::string damage;
    try {
        db = OpenAndPrepare(opening);
    } catch (const CloudException& e) {
        if (!IsDamage(e)) {
            fs::remove(logCopy, ec);
            throw;
        }
        damage = e.what();
    }
    // The log as it was found, for what follows to set aside with the database.
    if (db) fs::remove(logCopy, ec);
    else if (fs::exists(logCopy, ec)) fs::rename(logCopy, WithSuffix(file, "-wal"), ec);
    // What SQLite recovered from a damaged log does not fit the database: the database alone may.
    if (!db && log.damaged && !logRemoved) {
        RemoveLogFiles(file);
        try {
            db = OpenAndPrepare(opening);
            recoveries.back().action = StoreRecovery::Action::LogSetAside;
        } catch (const CloudException& e) {
            if (!IsDamage(e)) throw;
        }
    }
    if (!db) {
        StoreRecovery r;
        r.file = file;
        r.reason = damage;
        r.lostRecentWrites = true;
        r.keptAs = MoveStoreAside(file, opening.now);
        Log::Warning("The " + opening.label + " " + file.string() + " is damaged (" + damage + "); it is kept as " + r.keptAs.string() + ".");
        for (const fs::path& copy : StoreCopies(file)) {
            std::error_code ec;
            fs::copy_file(copy, file, fs::copy_options::overwrite_existing, ec);
            if (ec) continue;
            try {
                db = OpenAndPrepare(opening);
                r.action = StoreRecovery::Action::Restored;
                r.copyDate = copy.filename().string().substr(copy.filename().string().size() - 10);
                break;
            } catch (const CloudException& e) {
                if (!IsDamage(e)) throw;
                // The copy itself stays where it is; only the file made from it goes.
                fs::remove(file, ec);
                RemoveLogFiles(file);
            }
        }
        if (!db) {
            r.action = StoreRecovery::Action::StartedEmpty;
            db = OpenAndPrepare(opening);
        }
        recoveries.push_back(std::move(r));
    }
    if (opening.keepDailyCopy) KeepDailyCopy(*db, opening);
    return db;
}

}  // namespace Platform::Cloud
