/*
 * Tests how a store opens after its SQLite write-ahead log was cut, damaged or left as a kill
 * leaves it, and how copies of damaged logs and the daily copy are kept. LoggedDatabase writes a
 * real log, and Leave copies the files elsewhere while the connection is open. The tests alter the
 * copied bytes at offsets computed from the log's layout, take CheckWriteAheadLog's verdict and
 * then open the store through OpenWithCare. That order matters, because the open itself writes to
 * the database. Cases in a table share one folder, so what an earlier case left there is cleared
 * before the next.
 */
#include <gtest/gtest.h>
#include <cstdint>

#include <fstream>
#include <functional>
#include <sqlite3.h>

#include "Platform/Cloud/SqliteConnection.h"
#include "Platform/Cloud/StoreFiles.h"
#include "Platform/Core/Log.h"
#include "CloudTestSupport.h"

using namespace Platform;
using namespace Platform::Cloud;
namespace fs = std::filesystem;

namespace {

// LoggedDatabase creates the table with this text and sets user_version to 1. OpenWithCare passes
// the same text and version to EnsureSchema, so the two have to change together.
constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS t(n INTEGER PRIMARY KEY, payload BLOB NOT NULL)";
// Size of the header at the start of a log. Its first salt is at byte 16.
constexpr size_t kHeader = 32;
// A frame is a 24-byte header and one page, so frame n, counted from 0, starts at 32 + n * 4120:
// frame 20 at byte 82432. The page size is SQLite's default, since Open sets none; with another
// page size each offset computed below would be wrong.
constexpr size_t kFrame = 24 + 4096;
constexpr uintmax_t kSizeLimit = 4194304;  // the stores' journal_size_limit

fs::path WithSuffix(const fs::path& p, const char* suffix) {
    fs::path out = p;
    out += suffix;
    return out;
}

// The log stores its numbers with the high byte first. Going through unsigned char matters where
// char is signed: a byte 0x80 would otherwise widen to 0xFFFFFF80 and spoil the bytes above it.
uint32_t Big32(const std::string& b, size_t at) {
    auto u = [&](size_t k) { return static_cast<uint32_t>(static_cast<unsigned char>(b[at + k])); };
    return (u(0) << 24) | (u(1) << 16) | (u(2) << 8) | u(3);
}

void Exec(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        // The text is SQLite's allocation, so it is copied before it is freed and the exception is
        // built from the copy.
        std::string text = error ? error : "?";
        sqlite3_free(error);
        throw std::runtime_error(sql + ": " + text);
    }
}

// A database written by SQLite in WAL mode, as the stores write theirs. `Leave` copies the database and its
// log while the connection still holds them: the files a kill leaves, before any checkpoint on close.
class LoggedDatabase {
public:
    explicit LoggedDatabase(const fs::path& file) : m_file(file) { Open(); }
    // When the last connection closes, SQLite checkpoints the log and deletes it. Leave therefore
    // has to be called while this object lives.
    ~LoggedDatabase() { sqlite3_close(m_db); }
    LoggedDatabase(const LoggedDatabase&) = delete;
    LoggedDatabase& operator=(const LoggedDatabase&) = delete;

    // Each row its own commit.
    void Commit(int rows, size_t payload = 900) {
        // Outside a BEGIN each INSERT is a transaction, so its last frame carries a commit mark.
        // At 900 bytes about four rows share a page, and consecutive commits often log a newer
        // version of the same page.
        for (int i = 0; i < rows; ++i) Exec(m_db, "INSERT INTO t(payload) VALUES(zeroblob(" + std::to_string(payload) + "))");
        m_rows += rows;
    }
    // Everything copied into the database; the next commit starts the log over with new salts.
    void Checkpoint() { Exec(m_db, "PRAGMA wal_checkpoint(PASSIVE)"); }
    // A transaction too big for a tiny page cache writes its pages to the log before it commits.
    void BeginTooBigToHold(int rows) {
        // Rows of 3000 bytes take about a page each, so 300 of them far exceed a cache of eight
        // pages, and SQLite spills frames without a commit mark. No COMMIT follows and m_rows is
        // left alone, so Rows() still counts committed rows.
        Exec(m_db, "PRAGMA cache_size=8");
        Exec(m_db, "BEGIN");
        for (int i = 0; i < rows; ++i) Exec(m_db, "INSERT INTO t(payload) VALUES(randomblob(3000))");
    }
    void Leave(const fs::path& database) const {
        fs::create_directories(database.parent_path());
        fs::copy_file(m_file, database, fs::copy_options::overwrite_existing);
        fs::copy_file(WithSuffix(m_file, "-wal"), WithSuffix(database, "-wal"), fs::copy_options::overwrite_existing);
        // The -shm file is an index of the log. One that stayed from an earlier run at this path
        // would describe another log; without it SQLite rebuilds the index from the log itself.
        fs::remove(WithSuffix(database, "-shm"));
    }
    int64_t Rows() const { return m_rows; }
    fs::path Log() const { return WithSuffix(m_file, "-wal"); }

private:
    void Open() {
        if (sqlite3_open(m_file.c_str(), &m_db) != SQLITE_OK) throw std::runtime_error("cannot open " + m_file.string());
        // WAL mode comes before the schema, so the table's creation is in the log too. Until a
        // checkpoint, the database file alone does not even hold the table.
        Exec(m_db, "PRAGMA journal_mode=WAL");
        // SQLite applies this limit when the log starts over, not while it grows, so a log can be
        // longer than the limit until the commit after a checkpoint.
        Exec(m_db, "PRAGMA journal_size_limit=" + std::to_string(kSizeLimit));
        // Only the test copies the log into the database; nothing is synced, a kill does not need it.
        Exec(m_db, "PRAGMA wal_autocheckpoint=0");
        Exec(m_db, "PRAGMA synchronous=OFF");
        Exec(m_db, std::string(kSchema) + "; PRAGMA user_version=1");
    }
    fs::path m_file;
    sqlite3* m_db = nullptr;
    int64_t m_rows = 0;
};

struct Opened {
    std::vector<StoreRecovery> recoveries;
    // Stays -1 if the count gives no row, which no test can mistake for an empty table.
    int64_t rows = -1;  // found at open
};

// Opens as the stores do; with `freeSpace`, takes the daily copy too.
Opened OpenWithCare(const fs::path& file, decltype(StoreOpening::freeSpace) freeSpace = {}) {
    StoreOpening opening;
    opening.file = file;
    opening.label = "test database";
    opening.prepare = [](SqliteConnection& c) {
        CheckStructure(c);
        EnsureSchema(c, kSchema, 1, "test store");
    };
    opening.now = std::chrono::system_clock::now();
    // Read before the next line moves the function away; after the move its state is unspecified.
    opening.keepDailyCopy = static_cast<bool>(freeSpace);
    opening.freeSpace = std::move(freeSpace);
    Opened opened;
    auto db = OpenStoreWithCare(opening, opened.recoveries);
    {
        // Counted before the INSERT below, so the tests see what recovery left. The braces end the
        // statement's scope before that write.
        auto& st = db->Prepare("SELECT count(*) FROM t");
        StatementScope scope(st);
        if (st.Step()) opened.rows = st.ColumnInt64(0);
    }
    // And it takes writes.
    db->Exec("INSERT INTO t(payload) VALUES(x'00')");
    return opened;
}

void Overwrite(const fs::path& file, size_t offset, const std::string& bytes) {
    // Opening for both reading and writing keeps the existing bytes; writing alone would truncate
    // the file.
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(offset));
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void Flip(const fs::path& file, size_t offset) {
    std::string bytes = CloudTest::ReadFile(file);
    // Changes a single bit, so the file keeps its length and the damage shows in the content
    // alone. An offset past the end throws from at() instead of lengthening the file.
    Overwrite(file, offset, std::string(1, static_cast<char>(bytes.at(offset) ^ 0x04)));
}

// Frames from the first that carry the header's salts: the log's current generation.
size_t FramesOfThisGeneration(const fs::path& log) {
    const std::string bytes = CloudTest::ReadFile(log);
    size_t n = 0;
    while (kHeader + (n + 1) * kFrame <= bytes.size() && Big32(bytes, kHeader + n * kFrame + 8) == Big32(bytes, 16)) ++n;
    return n;
}

// A log started over after a checkpoint: a few new frames, then the older generation's.
void LeaveRestarted(LoggedDatabase& db, const fs::path& left) {
    // The 80 commits write at least 80 frames. After the checkpoint the next 5 commits write from
    // the start of the log again, so most of the older frames stay behind them.
    db.Commit(80);
    db.Checkpoint();
    db.Commit(5);
    db.Leave(left);
}

// Leaves the files at `left`; the rows a start must find (any number when negative).
using Leave = std::function<int64_t(LoggedDatabase&, const fs::path& left)>;

class WriteAheadLog : public ::testing::Test {
protected:
    WriteAheadLog() { Log::SetEcho(false); }
    ~WriteAheadLog() override { Log::SetEcho(true); }

    // The log as `leave` left it is sound, and a start reports nothing and finds every row it should.
    void ExpectNoDamage(const char* name, const Leave& leave) {
        // Cases run one after another in the same folder; a database or kept copy from the case
        // before would change this one's result.
        fs::remove_all(m_folder.Path());
        fs::create_directories(m_folder.Path());
        int64_t rows = 0;
        {
            // The files are left while db is open. Its close at the end of this block touches
            // live.db and its log, not the copies at m_left.
            LoggedDatabase db(m_folder.Path() / "live.db");
            rows = leave(db, m_left);
        }
        // Has to come before OpenWithCare, whose connection writes a row and may empty the log.
        const LogCheck check = CheckWriteAheadLog(m_left);
        EXPECT_TRUE(check.present) << name;
        EXPECT_FALSE(check.damaged) << name << ": " << check.reason;
        Opened opened = OpenWithCare(m_left);
        EXPECT_TRUE(opened.recoveries.empty()) << name;
        // A cut at a frame number leaves an unstated number of commits, since one commit may write
        // several frames. Such cases return -1 and are held to the check for more than zero rows.
        if (rows >= 0) {
            EXPECT_EQ(opened.rows, rows) << name;
        }
        EXPECT_GT(opened.rows, 0) << name;
        EXPECT_TRUE(DamagedLogCopies(m_left).empty()) << name;
    }

    // A fresh folder and the files a kill leaves after `commits` single-row commits; the log's path.
    fs::path LeaveCommits(int commits) {
        fs::remove_all(m_folder.Path());
        fs::create_directories(m_folder.Path());
        LoggedDatabase db(m_folder.Path() / "live.db");
        db.Commit(commits);
        db.Leave(m_left);
        // The database closes on return, but the path is that of the copied log, which stays as
        // the kill left it.
        return WithSuffix(m_left, "-wal");
    }

    CloudTest::TempFolder m_folder;
    // Built from m_folder, so it has to be declared after it. The subfolder keeps the left files
    // apart from live.db, and Leave creates it.
    fs::path m_left = m_folder.Path() / "left" / "store.db";
};

}  // namespace

TEST_F(WriteAheadLog, WhatAKillLeavesIsNoDamageAndLosesNoCommit) {
    struct Case {
        const char* name;
        Leave leave;  // the rows: the commits the kill left whole
    };
    const Case cases[] = {
        {"a frame's header written, its page not",
         [](LoggedDatabase& db, const fs::path& left) {
             db.Commit(60);
             db.Leave(left);
             // 32 + 40 * 4120 + 24 = 164856 bytes: forty whole frames and the bare header of the
             // next.
             fs::resize_file(WithSuffix(left, "-wal"), kHeader + 40 * kFrame + 24);
             return int64_t{-1};
         }},
        {"a page's write stopped at a page of the file cache",
         [](LoggedDatabase& db, const fs::path& left) {
             db.Commit(60);
             db.Leave(left);
             // Frame 40 ends at 32 + 41 * 4120 = 168952. Rounded down to a multiple of 4096 that
             // is 167936, which leaves 3080 bytes of the frame's page.
             fs::resize_file(WithSuffix(left, "-wal"), (kHeader + 41 * kFrame) / 4096 * 4096);
             EXPECT_GT((kHeader + 41 * kFrame) / 4096 * 4096, kHeader + 40 * kFrame + 24) << "the cut is not inside the page";
             return int64_t{-1};
         }},
        {"cut between frames",
         [](LoggedDatabase& db, const fs::path& left) {
             db.Commit(60);
             db.Leave(left);
             // The file ends at byte 164832, exactly where frame 40 would start, so no partial
             // frame is left.
             fs::resize_file(WithSuffix(left, "-wal"), kHeader + 40 * kFrame);
             return int64_t{-1};
         }},
        {"the last frame of a transaction that never committed, stopped at a page of the file cache",
         [](LoggedDatabase& db, const fs::path& left) {
             db.Commit(30);
             db.BeginTooBigToHold(300);
             db.Leave(left);
             const fs::path log = WithSuffix(left, "-wal");
             const size_t last = FramesOfThisGeneration(log) - 1;
             // Rounding down takes off at most 4095 bytes of a 4120-byte frame, so the cut falls
             // at least 25 bytes into the last one, past its header.
             const size_t cut = (kHeader + (last + 1) * kFrame) / 4096 * 4096;
             EXPECT_GT(cut, kHeader + last * kFrame) << "the cut is not inside the last frame";
             fs::resize_file(log, cut);
             // The spilled frames have no commit mark, so a start ignores them and finds the 30
             // rows committed before them.
             return int64_t{30};
         }},
        {"frames of the generation before a restart behind the new ones",
         [](LoggedDatabase& db, const fs::path& left) {
             LeaveRestarted(db, left);
             // Makes sure at least 20 older frames really follow the new ones; without them the
             // case would show nothing.
             EXPECT_GT(fs::file_size(WithSuffix(left, "-wal")), kHeader + (FramesOfThisGeneration(WithSuffix(left, "-wal")) + 20) * kFrame);
             return db.Rows();
         }},
        {"a restarted log cut back to its size limit",
         [](LoggedDatabase& db, const fs::path& left) {
             // A row of 3000 bytes needs a page of its own, so 1400 commits write at least 1400 *
             // 4120 = 5768000 bytes, above the limit of 4194304.
             db.Commit(1400, 3000);
             EXPECT_GT(fs::file_size(db.Log()), kSizeLimit) << "the fixture's log never passed the limit";
             db.Checkpoint();
             db.Commit(3);
             db.Leave(left);
             EXPECT_EQ(fs::file_size(WithSuffix(left, "-wal")), kSizeLimit);
             // The limit falls inside a frame: 4194304 - 32 leaves 112 bytes after 1018 whole
             // frames. The check must not take that partial older frame for a lost commit.
             EXPECT_NE((kSizeLimit - kHeader) % kFrame, 0u);
             return db.Rows();
         }},
        {"the last frame torn over an older page",
         [](LoggedDatabase& db, const fs::path& left) {
             LeaveRestarted(db, left);
             const fs::path log = WithSuffix(left, "-wal");
             const size_t last = FramesOfThisGeneration(log) - 1;
             // The header of the new frame went out; of its page only the first half.
             const std::string bytes = CloudTest::ReadFile(log);
             // The second half of the last new page is replaced with that of the older frame
             // behind it, so the frame's checksum no longer fits its page.
             Overwrite(log, kHeader + last * kFrame + 24 + 2048, bytes.substr(kHeader + (last + 1) * kFrame + 24 + 2048, 2048));
             // The torn frame carried the fifth new commit's mark, so that commit was not whole:
             // 84 of the 85 rows are to be found.
             return db.Rows() - 1;
         }},
        {"a later start wrote over part of a transaction that never committed",
         [](LoggedDatabase& db, const fs::path& left) {
             db.Commit(30);
             db.BeginTooBigToHold(300);
             // A folder beside the one for left, so that the second run works on its own copy
             // while db still holds the live files.
             const fs::path first = left.parent_path().parent_path() / "first" / "store.db";
             db.Leave(first);
             // The next run finds the 30 rows and appends one commit where the unfinished transaction began.
             LoggedDatabase next(first);
             next.Commit(1, 100);
             next.Leave(left);
             // Far more frames of this generation than 31 commits write: the rest of the unfinished one.
             EXPECT_GT(FramesOfThisGeneration(WithSuffix(left, "-wal")), 200u);
             // A literal, because next.Rows() counts the one commit made through next and not the
             // 30 it found.
             return int64_t{31};
         }},
    };
    for (const Case& c : cases) ExpectNoDamage(c.name, c.leave);
}

TEST_F(WriteAheadLog, ADamagedFrameWithCommitsBehindItIsReported) {
    struct Case {
        const char* name;
        size_t offset;  // within frame 20 of 60 commits
        bool damaged;
    };
    // A frame header holds the page number in bytes 0 to 3, the salts in 8 to 15 and the checksums
    // in 16 to 23; the page starts at 24. The four offsets hit each of these parts once.
    const Case cases[] = {
        {"a bit of a committed page", 24 + 700, true},
        {"a bit of the page number", 2, true},
        {"a bit of a salt", 9, true},
        {"a bit of the checksum", 17, true},
    };
    for (const Case& c : cases) {
        const fs::path log = LeaveCommits(60);
        // Frame 20 needs whole commits behind it. Those are what tells damage from the torn end a
        // kill leaves.
        ASSERT_GT(FramesOfThisGeneration(log), 40u);
        Flip(log, kHeader + 20 * kFrame + c.offset);
        const LogCheck check = CheckWriteAheadLog(m_left);
        EXPECT_TRUE(check.damaged) << c.name;
        // The reason counts frames from 1, so index 20 is named as frame 21.
        EXPECT_NE(check.reason.find("frame 21 of the log " + log.string()), std::string::npos) << c.name << ": " << check.reason;
        Opened opened = OpenWithCare(m_left);
        ASSERT_EQ(opened.recoveries.size(), 1u) << c.name;
        EXPECT_EQ(opened.recoveries[0].action, StoreRecovery::Action::LogRecovered) << c.name;
        EXPECT_TRUE(opened.recoveries[0].lostRecentWrites) << c.name;
        EXPECT_LT(opened.rows, 60) << c.name << ": SQLite stops at the damaged frame";
        EXPECT_EQ(DamagedLogCopies(m_left).size(), 1u) << c.name;
    }
}

// A log cut where no write of SQLite ends, or with bytes missing inside it, lost commits that were
// acknowledged: a torn copy of the folder, a disk that filled while the file was copied.
TEST_F(WriteAheadLog, ALogCutInsideACommittedFrameIsReported) {
    // Stands for the last frame, whose index is known only once the log is written. It is replaced
    // before an offset is computed from it.
    constexpr size_t kLast = SIZE_MAX;
    struct Case {
        const char* name;
        size_t frame;   // of 60 commits, from 0; kLast: the last commit's
        size_t offset;  // into that frame
        size_t missing;  // bytes taken out there; 0: the file ends there
    };
    // In the case across two frames, 4024 bytes of frame 20 stay, its last 96 are taken out and
    // 204 more go from frame 21. The frames behind a removed block are still in the file but no
    // longer at the offsets where they are looked for.
    const Case cases[] = {
        {"one byte into a frame", 20, 1, 0},
        {"inside a frame's header", 20, 13, 0},
        {"inside a frame's page", 20, 24 + 1000, 0},
        {"one byte short of a whole frame", 20, kFrame - 1, 0},
        {"inside the last commit's frame", kLast, 24 + 2000, 0},
        {"a block taken out of a frame's page", 20, 24 + 500, 1000},
        {"a block taken out across two frames", 20, 24 + 4000, 300},
        // No whole frame is left to show what the database holds.
        {"inside the first frame's header", 0, 13, 0},
        {"inside the first frame's page", 0, 24 + 1000, 0},
    };
    for (const Case& c : cases) {
        const fs::path log = LeaveCommits(60);
        const size_t frames = FramesOfThisGeneration(log);
        ASSERT_GT(frames, 40u);
        const size_t frame = c.frame == kLast ? frames - 1 : c.frame;
        const size_t at = kHeader + frame * kFrame + c.offset;
        // A file that ends at a multiple of 4096 passes as a kill's doing, so these cuts must miss
        // one. The first case cuts at 82433, which is 513 bytes past such a multiple.
        ASSERT_NE(at % 4096, 0u) << c.name << ": a cut at a page of the file cache is a kill's";
        std::string bytes = CloudTest::ReadFile(log);
        if (c.missing == 0) {
            bytes.resize(at);
        } else {
            bytes.erase(at, c.missing);
        }
        CloudTest::WriteFile(log, bytes);
        const LogCheck check = CheckWriteAheadLog(m_left);
        EXPECT_TRUE(check.damaged) << c.name;
        // No checkpoint ran, so the database file holds none of these commits.
        EXPECT_FALSE(check.alreadyInDatabase) << c.name;
        EXPECT_NE(check.reason.find("frame " + std::to_string(frame + 1) + " of the log " + log.string()), std::string::npos) << c.name << ": " << check.reason;
        Opened opened = OpenWithCare(m_left);
        ASSERT_EQ(opened.recoveries.size(), 1u) << c.name;
        EXPECT_EQ(opened.recoveries[0].action, StoreRecovery::Action::LogRecovered) << c.name;
        EXPECT_TRUE(opened.recoveries[0].lostRecentWrites) << c.name;
        EXPECT_EQ(CloudTest::ReadFile(opened.recoveries[0].keptAs), bytes) << c.name << ": the log is kept as it was found";
        EXPECT_LT(opened.rows, 60) << c.name << ": SQLite drops the commits from the cut frame on";
        // With frame 0 cut nothing in the log can be replayed, and the table's creation was in the
        // log too, so no row is expected.
        if (frame > 0) {
            EXPECT_GT(opened.rows, 0) << c.name << ": and keeps those before it";
        }
    }
}

TEST_F(WriteAheadLog, ALogCutWhereTheDatabaseHoldsEveryWholeFrameIsSetAside) {
    {
        LoggedDatabase db(m_folder.Path() / "live.db");
        // Sixty small rows and one of 20000 bytes, which needs several overflow pages: 61 rows in
        // all.
        db.Commit(60);
        // Its last frames are overflow pages no other frame holds; the copy takes them into the database.
        db.Commit(1, 20000);
        // The checkpoint copies the pages but leaves the log's frames in place until another
        // commit, so the log to be cut still holds the commits.
        db.Checkpoint();
        db.Leave(m_left);
    }
    const fs::path log = WithSuffix(m_left, "-wal");
    const size_t frames = FramesOfThisGeneration(log);
    // Keeps each frame but the last whole, and 1000 bytes of the last one's page. Replaying this
    // log would end at the commit before the big row.
    fs::resize_file(log, kHeader + (frames - 1) * kFrame + 24 + 1000);
    Opened opened = OpenWithCare(m_left);
    ASSERT_EQ(opened.recoveries.size(), 1u);
    EXPECT_EQ(opened.recoveries[0].action, StoreRecovery::Action::LogSetAside) << opened.recoveries[0].reason;
    EXPECT_FALSE(opened.recoveries[0].lostRecentWrites);
    EXPECT_EQ(opened.rows, 61) << "the log's older pages would have hidden the last commit the database holds";
    EXPECT_EQ(DamagedLogCopies(m_left).size(), 1u);
}

// A log started over by one commit and cut inside that first frame: whether a commit is missing depends on
// the database alone, and only a missing one is told.
TEST_F(WriteAheadLog, ALogCutInsideItsFirstFrameIsReportedOnlyWhenTheDatabaseLacksThatCommit) {
    struct Case {
        const char* name;
        bool copied;  // the commit reached the database before the cut
        size_t cut;   // bytes of the first frame left
    };
    const Case cases[] = {
        {"copied, cut inside the page", true, 24 + 1000},
        {"copied, cut a byte into the page", true, 25},
        {"not copied, cut inside the page", false, 24 + 1000},
        {"copied, cut inside the frame's header", true, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(m_folder.Path());
        fs::create_directories(m_folder.Path());
        {
            LoggedDatabase db(m_folder.Path() / "live.db");
            db.Commit(80);
            // Lets the next commit write from the start of the log.
            db.Checkpoint();
            // The log starts over: this commit is its first frame.
            db.Commit(1);
            // Copies the one new commit into the database without starting the log over, so its
            // frame is still there to be cut.
            if (c.copied) db.Checkpoint();
            db.Leave(m_left);
        }
        const fs::path log = WithSuffix(m_left, "-wal");
        ASSERT_GE(FramesOfThisGeneration(log), 1u);
        fs::resize_file(log, kHeader + c.cut);
        // Told when the database lacks the commit, or when too little of the frame is left to show it.
        const bool lost = !c.copied || c.cut < 24;
        const LogCheck check = CheckWriteAheadLog(m_left);
        EXPECT_TRUE(check.damaged) << check.reason;
        EXPECT_EQ(check.alreadyInDatabase, !lost);
        Opened opened = OpenWithCare(m_left);
        ASSERT_EQ(opened.recoveries.size(), 1u);
        EXPECT_EQ(opened.recoveries[0].lostRecentWrites, lost);
        EXPECT_EQ(opened.recoveries[0].action, lost ? StoreRecovery::Action::LogRecovered : StoreRecovery::Action::LogSetAside);
        // The first 80 rows were checkpointed in each case. The last one is there exactly when it
        // was copied, even in the case where a loss is reported.
        EXPECT_EQ(opened.rows, c.copied ? 81 : 80);
        EXPECT_EQ(DamagedLogCopies(m_left).size(), 1u) << "the cut log is kept either way";
    }
}

TEST_F(WriteAheadLog, DamageOutsideTheChainIsNotReported) {
    struct Case {
        const char* name;
        Leave leave;  // damages what it leaves
    };
    const Case cases[] = {
        {"a frame of the generation before a restart",
         [](LoggedDatabase& db, const fs::path& left) {
             LeaveRestarted(db, left);
             const fs::path log = WithSuffix(left, "-wal");
             // Ten frames past the current generation, inside a page of the older one. Its salts
             // differ from the header's, so a start does not read it.
             Flip(log, kHeader + (FramesOfThisGeneration(log) + 10) * kFrame + 24 + 100);
             return db.Rows();
         }},
        {"a frame of a transaction that never committed",
         [](LoggedDatabase& db, const fs::path& left) {
             db.Commit(30);
             db.BeginTooBigToHold(300);
             db.Leave(left);
             const fs::path log = WithSuffix(left, "-wal");
             // The fifth frame from the end belongs to the spilled transaction, well behind the
             // last commit mark. No committed row depends on it.
             Flip(log, kHeader + (FramesOfThisGeneration(log) - 5) * kFrame + 24 + 100);
             return int64_t{30};
         }},
    };
    for (const Case& c : cases) ExpectNoDamage(c.name, c.leave);
}

TEST_F(WriteAheadLog, OnlyTheNewestCopiesOfDamagedLogsStayWithinTheirBytes) {
    const fs::path file = m_folder.Path() / "store.db";
    const std::string prefix = "store.db-wal.damaged-";
    struct Planted {
        const char* stamp;
        uintmax_t bytes;
    };
    struct Case {
        const char* name;
        std::vector<Planted> planted;
        std::vector<const char*> kept;  // newest first
    };
    // At most three copies stay, and they are taken from the newest on. The number after the
    // seconds is compared as a number, so -10 is newer than -9. Of the large copies 20 and 30 MiB
    // stay; 40 more would make 90, and the small copy older than that one goes as well. The newest
    // stays even when it alone passes the bound.
    const Case cases[] = {
        {"more than a few small copies",
         {{"20260301-120000", 1000}, {"20260302-120000", 1000}, {"20260303-120000", 1000}, {"20260304-120000", 1000}, {"20260304-120000-1", 1000}},
         {"20260304-120000-1", "20260304-120000", "20260303-120000"}},
        {"copies within one second keep their order past nine",
         {{"20260305-080000-2", 10}, {"20260305-080000-10", 10}, {"20260305-080000-9", 10}, {"20260305-080000", 10}},
         {"20260305-080000-10", "20260305-080000-9", "20260305-080000-2"}},
        {"large copies",
         {{"20260301-120000", 1000}, {"20260302-120000", 40u << 20}, {"20260303-120000", 30u << 20}, {"20260304-120000", 20u << 20}},
         {"20260304-120000", "20260303-120000"}},
        {"one copy beyond the bound alone", {{"20260301-120000", 1000}, {"20260302-120000", 80u << 20}}, {"20260302-120000"}},
    };
    for (const Case& c : cases) {
        fs::remove_all(m_folder.Path());
        fs::create_directories(m_folder.Path());
        {
            // Closed again before the start, so this database has no damage of its own: old copies
            // are cleared on an ordinary open too.
            LoggedDatabase db(file);
            db.Commit(3);
        }
        // Sparse files: the size is what counts, not the disk they take.
        for (const Planted& p : c.planted) {
            // resize_file needs an existing file. The temporary stream closes at the end of this
            // statement, before the size is set.
            std::ofstream(m_folder.Path() / (prefix + p.stamp)).put('x');
            fs::resize_file(m_folder.Path() / (prefix + p.stamp), p.bytes);
        }
        // Shares the prefix but has no time stamp, so it must be neither listed nor removed.
        std::ofstream(m_folder.Path() / "store.db-wal.damaged-notes.txt") << "not a copy";
        OpenWithCare(file);
        std::vector<std::string> kept;
        for (const fs::path& p : DamagedLogCopies(file)) kept.push_back(p.filename().string().substr(prefix.size()));
        EXPECT_EQ(kept, std::vector<std::string>(c.kept.begin(), c.kept.end())) << c.name;
        EXPECT_TRUE(fs::exists(m_folder.Path() / "store.db-wal.damaged-notes.txt")) << c.name << ": only copies are removed";
    }
}

TEST_F(WriteAheadLog, ACopyOfANewlyDamagedLogIsKeptAndTheOldestGoes) {
    const char* old[] = {"store.db-wal.damaged-20200101-000000", "store.db-wal.damaged-20200102-000000", "store.db-wal.damaged-20200103-000000"};
    {
        LoggedDatabase db(m_folder.Path() / "live.db");
        db.Commit(60);
        db.Leave(m_left);
    }
    // Three copies are already there, so the new one makes four and pushes out the oldest. Their
    // stamps from 2020 sort behind that of a copy made now.
    for (const char* name : old) std::ofstream(m_left.parent_path() / name) << name;
    Flip(WithSuffix(m_left, "-wal"), kHeader + 20 * kFrame + 24 + 700);
    // Read before the start, which takes the damaged log out of its place.
    const std::string damaged = CloudTest::ReadFile(WithSuffix(m_left, "-wal"));
    Opened opened = OpenWithCare(m_left);
    ASSERT_EQ(opened.recoveries.size(), 1u);
    auto copies = DamagedLogCopies(m_left);
    ASSERT_EQ(copies.size(), kDamagedLogCopiesKept);
    EXPECT_EQ(copies[0], opened.recoveries[0].keptAs);
    EXPECT_EQ(CloudTest::ReadFile(copies[0]), damaged);
    EXPECT_EQ(copies[1].filename(), old[2]);
    EXPECT_EQ(copies[2].filename(), old[1]);
    EXPECT_FALSE(fs::exists(m_left.parent_path() / old[0]));
}

TEST(DailyCopy, ACopyThatWouldLeaveTooLittleFreeSpaceIsSkippedAndSaid) {
    CloudTest::TempFolder folder;
    const fs::path file = folder.Path() / "store.db";
    {
        LoggedDatabase db(file);
        db.Commit(300);
    }
    // Taken once. Each case adds a row to the store, and the case with room allows twice this
    // size, so that growth does not matter.
    const auto size = static_cast<int64_t>(fs::file_size(file));
    struct Case {
        const char* name;
        std::optional<int64_t> free;
        bool copied;
    };
    // A copy is made when the reserve would still be free after it. Unknown free space does not
    // prevent it, while half the copy's size beyond the reserve is too little.
    const Case cases[] = {
        {"free space unknown", std::nullopt, true},
        {"plenty free", int64_t{1} << 40, true},
        {"room for the copy and the reserve", kCopyReserveBytes + 2 * size, true},
        {"half the copy beyond the reserve", kCopyReserveBytes + size / 2, false},
        {"the reserve alone", kCopyReserveBytes, false},
        {"a full disk", 0, false},
    };
    std::vector<std::string> warnings;
    const uint64_t id = Log::Subscribe([&](const std::string& m, const std::string&, LogType t) {
        if (t == LogType::Warning) warnings.push_back(m);
    });
    Log::SetEcho(false);
    for (const Case& c : cases) {
        // A copy from the case before would be counted as this one's.
        for (const fs::path& copy : StoreCopies(file)) fs::remove(copy);
        warnings.clear();
        std::vector<fs::path> asked;
        Opened opened = OpenWithCare(file, [&](const fs::path& where) {
            asked.push_back(where);
            return c.free;
        });
        // The free space is asked for once, for the folder of the database.
        EXPECT_EQ(asked, std::vector<fs::path>{folder.Path()}) << c.name;
        EXPECT_EQ(StoreCopies(file).size(), c.copied ? 1u : 0u) << c.name;
        EXPECT_GE(opened.rows, 300) << c.name << ": the store opens and takes writes either way";
        if (c.copied) {
            // The message is built only when the check fails, so front() is not called on an empty
            // list.
            EXPECT_TRUE(warnings.empty()) << c.name << ": " << warnings.front();
        } else {
            ASSERT_EQ(warnings.size(), 1u) << c.name;
            EXPECT_NE(warnings[0].find("No daily copy of the test database"), std::string::npos) << warnings[0];
            EXPECT_NE(warnings[0].find("free"), std::string::npos) << warnings[0];
        }
    }
    Log::Unsubscribe(id);
    Log::SetEcho(true);
}
