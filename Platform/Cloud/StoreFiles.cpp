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
#include "Platform/Device/PrivateFiles.h"
#include "Platform/Device/SystemInfo.h"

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
constexpr const char* kDamagedTag = ".damaged-";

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

bool Digits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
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
// With `unfinished`, the frames behind the last commit count too: a log cut inside a commit loses nothing
// only when the database already holds those pages as well.
bool CopiedIntoDatabase(const std::string& log, size_t pageSize, uint32_t salt1, uint32_t salt2, const fs::path& database,
                        bool unfinished = false) {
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
    if (unfinished) {
        for (const auto& [page, where] : pending) newest[page] = where;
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

std::string Megabytes(int64_t bytes) { return std::to_string((bytes + (1 << 20) - 1) >> 20) + " MB"; }

// The one number a statement answers (0 when it answers none).
int64_t Number(SqliteConnection& db, const char* sql) {
    auto& st = db.Prepare(sql);
    StatementScope scope(st);
    return st.Step() ? st.ColumnInt64(0) : 0;
}

// What the copy will take: every page the database has, the log's included.
int64_t DatabaseBytes(SqliteConnection& db) { return Number(db, "PRAGMA page_count") * Number(db, "PRAGMA page_size"); }

void KeepDailyCopy(SqliteConnection& db, const StoreOpening& opening) {
    const fs::path today = WithSuffix(opening.file, kCopyTag + Format(opening.now, "%Y-%m-%d"));
    std::error_code ec;
    if (fs::exists(today, ec)) return;
    // A copy that leaves the disk nearly full makes the saves after it fail: the saves come first.
    const fs::path folder = opening.file.parent_path();
    const std::optional<int64_t> free = opening.freeSpace ? opening.freeSpace(folder) : SystemInfo::TryFreeSpace(folder);
    const int64_t needed = DatabaseBytes(db);
    if (free && *free - needed < kCopyReserveBytes) {
        Log::Warning("No daily copy of the " + opening.label + " was made: " + folder.string() + " has " + Megabytes(*free) +
                     " free, and the copy of " + Megabytes(needed) + " would leave less than the " + Megabytes(kCopyReserveBytes) +
                     " kept for saves.");
        return;
    }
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
    const int64_t found = Number(db, "PRAGMA user_version");
    const int64_t objects = Number(db, "SELECT count(*) FROM sqlite_master");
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
    // SQLite writes the header in one piece, so a kill never leaves part of it.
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
    // The length says nothing: SQLite cuts a restarted log back to its size limit, anywhere in a frame, and
    // leaves the older frames behind the new ones. Only whole frames count, and of them only the chain.
    const size_t frameSize = kFrameHeader + pageSize;
    const size_t frames = (log.size() - kLogHeader) / frameSize;
    // Without a sound header the first frame's salts are the best guess at the log's generation.
    const uint32_t salt1 = headerSound ? Big32(log, 16) : Big32(log, kLogHeader + 8);
    const uint32_t salt2 = headerSound ? Big32(log, 20) : Big32(log, kLogHeader + 12);
    auto frameAt = [&](size_t i) { return kLogHeader + i * frameSize; };
    auto ownSalts = [&](size_t at) { return Big32(log, at + 8) == salt1 && Big32(log, at + 12) == salt2; };
    auto storedSum = [&](size_t at) { return Sum{Big32(log, at + 16), Big32(log, at + 20)}; };
    auto extend = [&](Sum from, size_t at) {
        AddTo(from, log, at, 8, bigEndian);
        AddTo(from, log, at + kFrameHeader, pageSize, bigEndian);
        return from;
    };

    // The frames SQLite will use: from the first on, each of this generation and continuing the checksum.
    size_t chain = 0;
    for (; headerSound && chain < frames; ++chain) {
        const size_t at = frameAt(chain);
        if (!ownSalts(at)) break;
        Sum next = extend(sum, at);
        if (!(next == storedSum(at))) break;
        sum = next;
    }
    // Behind the chain a kill leaves only frames of commits that never finished: a torn last frame, the rest
    // of a transaction, frames of an earlier generation, and what a later writer did not write over. A whole
    // commit frame there that continues the checksum of the frame before it was written after a complete
    // chain up to it, so a frame SQLite stops at was damaged afterwards and the commits behind it are lost.
    // The frame the chain stops at may itself hold a damaged checksum or salts: the next one is also
    // measured from what that frame's checksum should be.
    if (headerSound) {
        const Sum repaired = chain < frames ? extend(sum, frameAt(chain)) : Sum{};
        for (size_t j = chain + 1; j < frames; ++j) {
            const size_t at = frameAt(j);
            if (Big32(log, at + 4) == 0 || !ownSalts(at)) continue;
            const Sum mine = extend(storedSum(frameAt(j - 1)), at);
            if (mine == storedSum(at) || (j == chain + 1 && extend(repaired, at) == storedSum(at))) {
                damaged("frame " + std::to_string(chain + 1) + " of the log " + file.string() + " is damaged");
                break;
            }
        }
    }
    // SQLite writes only at frame offsets, so a frame of this generation anywhere else means bytes went
    // missing from the file (a torn copy) and the frames behind the gap are lost to SQLite.
    bool shifted = false;
    if (headerSound && !check.damaged) {
        const std::string salts = log.substr(16, 8);
        for (size_t at = log.find(salts, frameAt(chain) + 8); at != std::string::npos; at = log.find(salts, at + 1)) {
            const size_t start = at - 8;
            if ((start - kLogHeader) % frameSize == 0) continue;
            const bool commit = Big32(log, start + 4) != 0;
            const bool whole = start + frameSize <= log.size();
            const bool chained = whole && start >= kLogHeader + frameSize && extend(storedSum(start - frameSize), start) == storedSum(start);
            if (!commit && !chained) continue;
            shifted = true;
            damaged("frame " + std::to_string(chain + 1) + " of the log " + file.string() + " lacks bytes: frames of its own follow at other offsets");
            break;
        }
    }
    // A kill leaves the file where one of SQLite's writes ended or stopped: behind a frame, behind a frame's
    // header (header and page are two writes), or at a page of the system's file cache (a write cut short).
    // A log that ends anywhere else inside the frame after the chain was cut.
    const size_t tail = log.size() - frameAt(frames);
    const bool tornByKill = tail == 0 || tail == kFrameHeader || log.size() % 4096 == 0;
    const bool otherGeneration = tail >= 16 && !ownSalts(frameAt(frames));
    // The cut commit is lost unless the database holds it already: then so it holds every whole frame, and
    // only the database alone shows it (the log's committed frames hold older pages). A log cut inside its
    // first frame has no whole frame, but its header keeps the checksum over the page it was written with:
    // the database holds that page when its own page, in the frame's place, gives that checksum.
    auto firstFrameInDatabase = [&] {
        const size_t at = frameAt(0);
        const uint32_t number = Big32(log, at);
        if (tail <= kFrameHeader || number == 0) return false;
        std::ifstream db(database, std::ios::binary);
        db.seekg(static_cast<std::streamoff>(uint64_t{number - 1} * pageSize));
        std::string page(pageSize, '\0');
        db.read(page.data(), static_cast<std::streamsize>(pageSize));
        if (static_cast<size_t>(db.gcount()) != pageSize) return false;
        Sum written = sum;
        AddTo(written, log, at, 8, bigEndian);
        AddTo(written, page, 0, pageSize, bigEndian);
        return written == storedSum(at);
    };
    bool cut = false;
    if (headerSound && !check.damaged && chain == frames && !tornByKill && !otherGeneration) {
        cut = true;
        check.alreadyInDatabase = databasePageSize == pageSize &&
                                  (frames > 0 ? CopiedIntoDatabase(log, pageSize, salt1, salt2, database, true) : firstFrameInDatabase());
        damaged("frame " + std::to_string(frames + 1) + " of the log " + file.string() + " is cut after " + std::to_string(tail) + " of its " +
                std::to_string(frameSize) + " bytes, where no write ends");
    }
    if (check.damaged && !shifted && !cut && databasePageSize == pageSize) {
        check.alreadyInDatabase = CopiedIntoDatabase(log, pageSize, salt1, salt2, database);
    }
    return check;
}

std::vector<fs::path> DamagedLogCopies(const fs::path& database) {
    const std::string prefix = database.filename().string() + "-wal" + kDamagedTag;
    // "YYYYMMDD-HHMMSS", then "-N" for a second copy within the same second.
    std::vector<std::pair<std::pair<std::string, int>, fs::path>> found;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(database.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix) || !entry.is_regular_file(ec)) continue;
        const std::string tail = name.substr(prefix.size());
        const bool stamped = tail.size() >= 15 && Digits(tail.substr(0, 8)) && tail[8] == '-' && Digits(tail.substr(9, 6));
        const std::string number = tail.size() > 16 ? tail.substr(16) : "";
        if (!stamped || (tail.size() > 15 && (tail[15] != '-' || !Digits(number) || number.size() > 6))) continue;
        found.push_back({{tail.substr(0, 15), number.empty() ? 0 : std::stoi(number)}, entry.path()});
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<fs::path> copies;
    for (auto& [key, path] : found) copies.push_back(std::move(path));
    return copies;
}

namespace {

// Copies of damaged logs are kept for a look afterwards, not for the app: a few, the newest.
void PruneDamagedLogCopies(const fs::path& database) {
    uintmax_t bytes = 0;
    size_t kept = 0;
    bool full = false;
    std::error_code ec;
    for (const fs::path& copy : DamagedLogCopies(database)) {
        const uintmax_t size = fs::file_size(copy, ec);
        // The newest stays whatever its size: it is the one the latest repair told about.
        full = full || (kept > 0 && (kept == kDamagedLogCopiesKept || bytes + size > kDamagedLogCopyBytes));
        if (!full) {
            ++kept;
            bytes += size;
            continue;
        }
        fs::remove(copy, ec);
        if (!ec) Log::Info("Removed the old copy of a damaged log " + copy.string() + ".");
    }
}

}  // namespace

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
    const fs::path target = UnusedName(WithSuffix(database, kDamagedTag + Format(now, "%Y%m%d-%H%M%S")));
    std::error_code ec;
    fs::rename(database, target, ec);
    if (ec) ThrowFileFailure("move " + database.string() + " aside to", target, ec);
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
        const fs::path kept = UnusedName(WithSuffix(wal, kDamagedTag + stamp));
        std::error_code ec;
        fs::copy_file(wal, kept, ec);
        if (ec) ThrowFileFailure("keep a copy of the damaged log " + wal.string() + " as", kept, ec);
        PrivateFiles::MakeOwnerOnly(kept);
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
    PruneDamagedLogCopies(file);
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
