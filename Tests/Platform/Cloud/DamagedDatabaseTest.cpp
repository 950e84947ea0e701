/*
 * Damages a local document store on purpose and checks what opening it again does: what takes the
 * damaged file's place, what is kept aside and what is reported as lost. The fixture fills a store
 * under a clock that the tests move by whole days, because the store's daily copies are dated by
 * it. A test then spoils the database or its write-ahead log while no store has that file open,
 * opens the store through the same settings and reads Recoveries. The StoreFailure tests use no
 * fixture: they provoke file failures with error codes, a locked folder and a small mounted disk,
 * and check the exception's kind and text.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <sqlite3.h>
#include <sys/mount.h>
#include <unistd.h>

#include "Platform/Cloud/DocumentDatabase.h"
#include "Platform/Cloud/LocalAuthService.h"
#include "Platform/Cloud/LocalDocumentStore.h"
#include "Platform/Cloud/SqliteConnection.h"
#include "Platform/Cloud/StoreFiles.h"
#include "Platform/Core/Log.h"
#include "AuthTestSupport.h"
#include "CloudTestSupport.h"

using namespace Platform;
using namespace Platform::Cloud;
using CloudTest::Done;
namespace fs = std::filesystem;

namespace {

// Seven segments, so this path names a collection; an eighth, such as old0, names a document in
// it.
constexpr const char* kLogs = "play/v1/users/u1/players/p1/selectionWorkPlayLogs";
constexpr int64_t kDay = 24 * 60 * 60;
// 2026-03-10 12:00 UTC: noon, so the local date is the same day in every time zone the tests run in.
constexpr int64_t kFirstDay = 1773144000;

// Appends with +=, where / would begin a new path component: documents.db and -wal give
// documents.db-wal, the name SQLite uses for the log beside its database.
fs::path WithSuffix(const fs::path& p, const char* suffix) {
    fs::path out = p;
    out += suffix;
    return out;
}

using CloudTest::WriteFile;

// Public: the damage tables reach into the fixture.
class DamagedDatabaseTest : public ::testing::Test {
public:
    DamagedDatabaseTest() {
        m_settings.dataFolder = m_folder.Path();
        // The clock reads m_now at each call, and copies of m_settings share it, so adding to
        // m_now moves the date for stores opened later. It holds this, so a store has to end
        // before the fixture, as the locals of a test body do.
        m_settings.clock = [this] { return Timestamp{m_now, 0}; };
        m_file = LocalDocumentStore::DatabaseFile(m_settings);
        // Errors pile up for the whole test and are not cleared between the cases of a table, so
        // an error in one case also fails the check in later ones.
        m_logId = Log::Subscribe([this](const std::string& m, const std::string&, LogType t) {
            if (t == LogType::Error) m_errors.push_back(m);
        });
        Log::SetEcho(false);
    }
    ~DamagedDatabaseTest() override {
        Log::Unsubscribe(m_logId);
        Log::SetEcho(true);
    }

    // Each document in its own commit, as the app writes a play log.
    static void Write(DocumentDatabase& db, const std::string& prefix, int count) {
        // The payload gives the files the size that the damage offsets need: 60 documents hold
        // 54,000 characters, more than thirteen pages of 4096 bytes. The separate commits make the
        // log long.
        auto c = db.Collection(kLogs);
        for (int i = 0; i < count; ++i) Done(c.Document(prefix + std::to_string(i)).SetAsync({{"payload", std::string(900, 'a' + i % 26)}, {"e", i}}));
    }

    static int Count(DocumentDatabase& db, const std::string& prefix, int count) {
        int found = 0;
        for (int i = 0; i < count; ++i) found += Done(db.Collection(kLogs).Document(prefix + std::to_string(i)).GetAsync()).Exists();
        return found;
    }

    // Day one: "old" documents; day two: the store opens (taking its daily copy with them) and "new" ones follow.
    void FillOverTwoDays() {
        {
            // The scope closes the store before the date moves, so the next Open is a real second
            // start.
            DocumentDatabase db(LocalDocumentStore::Open(m_settings));
            Write(db, "old", 60);
        }
        m_now += kDay;
        DocumentDatabase db(LocalDocumentStore::Open(m_settings));
        Write(db, "new", 40);
    }

    // The files as a kill would leave them: the database with its log, copied while the store is open.
    void FillAndKill(bool checkpointFirst) {
        {
            DocumentDatabase db(LocalDocumentStore::Open(m_settings));
            Write(db, "old", 60);
        }
        m_now += kDay;
        // The second day runs in a folder of its own, so that day's copy is made there and
        // m_folder keeps only the one from the first day.
        TestSupport::TempFolder live("cloud-live");
        auto settings = m_settings;
        settings.dataFolder = live.Path();
        fs::copy_file(m_file, LocalDocumentStore::DatabaseFile(settings));
        {
            auto store = LocalDocumentStore::Open(settings);
            DocumentDatabase db(store);
            Write(db, "new", 40);
            if (checkpointFirst) {
                sqlite3* raw = nullptr;
                ASSERT_EQ(sqlite3_open(LocalDocumentStore::DatabaseFile(settings).c_str(), &raw), SQLITE_OK);
                // A passive checkpoint copies the log's pages into the database but does not
                // shorten the log. The pair copied below then has a log whose content the database
                // already holds.
                ASSERT_EQ(sqlite3_exec(raw, "PRAGMA wal_checkpoint(PASSIVE)", nullptr, nullptr, nullptr), SQLITE_OK);
                // Closing this connection would not remove the log while the store holds it open.
                sqlite3_close(raw);
            }
            // Both files are taken while the store is open, since SQLite normally deletes the log
            // when the last connection closes. No write runs between the two copies, so they
            // belong together.
            fs::copy_file(LocalDocumentStore::DatabaseFile(settings), m_file, fs::copy_options::overwrite_existing);
            fs::copy_file(WithSuffix(LocalDocumentStore::DatabaseFile(settings), "-wal"), Log(), fs::copy_options::overwrite_existing);
        }
        m_now += kDay;
    }

    // Log:: in this class still means the logger, because a name before :: is looked up only among
    // namespaces and types, never functions.
    fs::path Log() const { return WithSuffix(m_file, "-wal"); }
    // A log frame is a 24-byte header and one page, 4096 bytes here, and the log itself starts
    // with a 32-byte header. Counted from 0, frame n begins at 32 + n * 4120, so frame 10 begins
    // at 41232.
    size_t FrameSize() const { return 24 + 4096; }

    // Opening for reading and writing keeps the rest of the file, where writing alone would empty
    // it. The size stays the same as long as offset + count lies within the file.
    void Overwrite(const fs::path& file, size_t offset, size_t count, char byte) {
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(static_cast<std::streamoff>(offset));
        std::string junk(count, byte);
        f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }
    // Changes a single bit and keeps the length, so the file's size gives no hint of the damage.
    // The offset must lie inside the file.
    void Flip(const fs::path& file, size_t offset) {
        std::string bytes = CloudTest::ReadFile(file);
        bytes[offset] = static_cast<char>(bytes[offset] ^ 0x10);
        WriteFile(file, bytes);
    }

    CloudTest::TempFolder m_folder;
    LocalDocumentStore::Settings m_settings;
    int64_t m_now = kFirstDay;
    fs::path m_file;
    std::vector<std::string> m_errors;
    uint64_t m_logId = 0;
};

}  // namespace

// Day one writes 60 documents, the opening on day two copies them before 40 more follow, and day
// three opens the damaged file. The copy has all the old documents and none of the new, hence both
// the full count and lostRecentWrites.
TEST_F(DamagedDatabaseTest, ADamagedDatabaseIsKeptAsideAndTheLastGoodCopyTakesItsPlace) {
    struct Case {
        const char* name;
        std::function<void(DamagedDatabaseTest&)> damage;
    };
    // The third case leaves the first three pages (12288 bytes) alone, header included, and
    // overwrites the next six up to byte 36864, so the start of the file still looks right.
    const Case cases[] = {
        {"not a database", [](DamagedDatabaseTest& t) { WriteFile(t.m_file, std::string(5000, 'z')); }},
        {"header overwritten", [](DamagedDatabaseTest& t) { t.Overwrite(t.m_file, 0, 100, '\x7f'); }},
        {"pages inside overwritten", [](DamagedDatabaseTest& t) { t.Overwrite(t.m_file, 4096 * 3, 4096 * 6, '\xA5'); }},
        {"cut short", [](DamagedDatabaseTest& t) { fs::resize_file(t.m_file, fs::file_size(t.m_file) / 3); }},
    };
    for (const Case& c : cases) {
        // One fixture serves all cases, so folder and date are put back by hand; a copy left by
        // the case before could otherwise be the one restored.
        fs::remove_all(m_folder.Path());
        fs::create_directories(m_folder.Path());
        m_now = kFirstDay;
        FillOverTwoDays();
        m_now += kDay;
        c.damage(*this);
        // Read before Open, which puts another file in this place.
        const std::string damaged = CloudTest::ReadFile(m_file);

        auto store = LocalDocumentStore::Open(m_settings);
        DocumentDatabase db(store);
        EXPECT_EQ(Count(db, "old", 60), 60) << c.name << ": everything in the last good copy is back";
        auto recoveries = store->Recoveries();
        ASSERT_EQ(recoveries.size(), 1u) << c.name;
        EXPECT_EQ(recoveries[0].action, StoreRecovery::Action::Restored) << c.name;
        EXPECT_EQ(recoveries[0].file, m_file) << c.name;
        EXPECT_EQ(recoveries[0].copyDate, "2026-03-11") << c.name << ": the copy taken on the second day";
        EXPECT_TRUE(recoveries[0].lostRecentWrites) << c.name;
        EXPECT_EQ(CloudTest::ReadFile(recoveries[0].keptAs), damaged) << c.name << ": the damaged file is kept as it was";
        EXPECT_TRUE(m_errors.empty()) << c.name << ": a repaired store is no error";
        Write(db, "after", 1);
        EXPECT_EQ(Count(db, "after", 1), 1) << c.name;
    }
}

// No store was opened here before, so there is no daily copy to fall back on.
TEST_F(DamagedDatabaseTest, WithoutAGoodCopyTheStoreStartsEmptyAndKeepsTheDamagedFile) {
    WriteFile(m_file, std::string(5000, 'z'));
    auto store = LocalDocumentStore::Open(m_settings);
    auto recoveries = store->Recoveries();
    ASSERT_EQ(recoveries.size(), 1u);
    EXPECT_EQ(recoveries[0].action, StoreRecovery::Action::StartedEmpty);
    EXPECT_EQ(CloudTest::ReadFile(recoveries[0].keptAs), std::string(5000, 'z'));
    DocumentDatabase db(store);
    Done(db.Document("play/v1").SetAsync({{"fresh", true}}));
    EXPECT_TRUE(Done(db.Document("play/v1").GetAsync()).Exists());
}

// In the first four cases the log holds commits that the database lacks, so its damage costs
// writes. In the last one a checkpoint has already moved them, so the log is only set aside and
// all 40 new documents remain.
TEST_F(DamagedDatabaseTest, ADamagedLogIsKeptAndWhatItCannotGiveBackIsReported) {
    struct Case {
        const char* name;
        bool checkpointed;
        std::function<void(DamagedDatabaseTest&)> damage;
        StoreRecovery::Action action;
        bool lost;
    };
    // The offset 32 + 10 * 4120 + 24 + 700 is 41956: 700 bytes into the page of the eleventh
    // frame. A cut there falls on no frame border and no multiple of 4096, unlike the cuts that
    // ALogTornByAKillIsNoDamage accepts.
    const Case cases[] = {
        {"header", false, [](DamagedDatabaseTest& t) { t.Overwrite(t.Log(), 0, 32, '\x3c'); }, StoreRecovery::Action::LogRecovered, true},
        {"frame in the middle", false, [](DamagedDatabaseTest& t) { t.Flip(t.Log(), 32 + 10 * t.FrameSize() + 24 + 700); },
         StoreRecovery::Action::LogRecovered, true},
        {"all garbage", false, [](DamagedDatabaseTest& t) { WriteFile(t.Log(), std::string(fs::file_size(t.Log()), '\xEE')); },
         StoreRecovery::Action::LogRecovered, true},
        {"cut inside a committed frame", false, [](DamagedDatabaseTest& t) { fs::resize_file(t.Log(), 32 + 10 * t.FrameSize() + 24 + 700); },
         StoreRecovery::Action::LogRecovered, true},
        {"flipped byte in a log already copied", true, [](DamagedDatabaseTest& t) { t.Flip(t.Log(), 32 + 10 * t.FrameSize() + 24 + 700); },
         StoreRecovery::Action::LogSetAside, false},
    };
    for (const Case& c : cases) {
        fs::remove_all(m_folder.Path());
        fs::create_directories(m_folder.Path());
        m_now = kFirstDay;
        FillAndKill(c.checkpointed);
        // More than 20 frames (82432 bytes) put byte 41956 well inside the log, with whole frames
        // after it.
        ASSERT_GT(fs::file_size(Log()), 32 + 20 * FrameSize()) << c.name;
        c.damage(*this);
        const std::string damaged = CloudTest::ReadFile(Log());

        auto store = LocalDocumentStore::Open(m_settings);
        DocumentDatabase db(store);
        EXPECT_EQ(store->CheckIntegrity(), "") << c.name;
        EXPECT_EQ(Count(db, "old", 60), 60) << c.name << ": nothing of the last good copy is lost";
        if (!c.lost) {
            EXPECT_EQ(Count(db, "new", 40), 40) << c.name << ": a log already in the database loses nothing";
        }
        auto recoveries = store->Recoveries();
        ASSERT_EQ(recoveries.size(), 1u) << c.name;
        EXPECT_EQ(recoveries[0].action, c.action) << c.name << ": " << recoveries[0].reason;
        EXPECT_EQ(recoveries[0].lostRecentWrites, c.lost) << c.name;
        EXPECT_EQ(recoveries[0].file, m_file) << c.name;
        EXPECT_EQ(CloudTest::ReadFile(recoveries[0].keptAs), damaged) << c.name << ": the log is kept as it was found";
        // The entry's file is the database even when its log was damaged, so the reason has to
        // name the log.
        EXPECT_NE(recoveries[0].reason.find(Log().string()), std::string::npos) << c.name << ": " << recoveries[0].reason;
    }
}

TEST_F(DamagedDatabaseTest, TheLogOfADamagedDatabaseIsKeptWithIt) {
    FillAndKill(false);
    const std::string log = CloudTest::ReadFile(Log());
    Overwrite(m_file, 0, 100, '\x7f');
    auto store = LocalDocumentStore::Open(m_settings);
    auto recoveries = store->Recoveries();
    ASSERT_EQ(recoveries.size(), 1u);
    EXPECT_EQ(recoveries[0].action, StoreRecovery::Action::Restored);
    EXPECT_EQ(CloudTest::ReadFile(WithSuffix(recoveries[0].keptAs, "-wal")), log) << "SQLite would have removed it on close";
    EXPECT_EQ(recoveries[0].copyDate, "2026-03-10") << "the only copy, taken when the store was first opened";
}

TEST_F(DamagedDatabaseTest, ALogTornByAKillIsNoDamage) {
    struct Case {
        const char* name;
        std::function<void(DamagedDatabaseTest&)> tear;
    };
    // The cuts leave 49496 bytes (twelve frames and a header), 49472 (twelve frames) and 53248,
    // the last multiple of 4096 within thirteen frames (53592).
    const Case cases[] = {
        {"untouched", [](DamagedDatabaseTest&) {}},
        {"a frame header without its page", [](DamagedDatabaseTest& t) { fs::resize_file(t.Log(), 32 + 12 * t.FrameSize() + 24); }},
        {"cut between frames", [](DamagedDatabaseTest& t) { fs::resize_file(t.Log(), 32 + 12 * t.FrameSize()); }},
        {"a page's write stopped at a page of the file cache",
         [](DamagedDatabaseTest& t) { fs::resize_file(t.Log(), (32 + 13 * t.FrameSize()) / 4096 * 4096); }},
    };
    for (const Case& c : cases) {
        fs::remove_all(m_folder.Path());
        fs::create_directories(m_folder.Path());
        m_now = kFirstDay;
        FillAndKill(false);
        c.tear(*this);
        // Takes the database's path, not the log's, and runs before Open so that it sees the log
        // as the tear left it.
        LogCheck check = CheckWriteAheadLog(m_file);
        EXPECT_TRUE(check.present) << c.name;
        EXPECT_FALSE(check.damaged) << c.name << ": " << check.reason;
        auto store = LocalDocumentStore::Open(m_settings);
        EXPECT_TRUE(store->Recoveries().empty()) << c.name;
        DocumentDatabase db(store);
        EXPECT_EQ(Count(db, "old", 60), 60) << c.name;
    }
}

TEST_F(DamagedDatabaseTest, OneCopyADayIsKeptBesideTheStoreWithItsDate) {
    // The database lives only inside the lambda, so each call is a full start and stop.
    auto open = [this] { DocumentDatabase db(LocalDocumentStore::Open(m_settings)); };
    open();
    open();
    auto copies = StoreCopies(m_file);
    ASSERT_EQ(copies.size(), 1u) << "a second start on the same day takes no copy";
    EXPECT_EQ(copies[0].filename().string(), "documents.db.backup-2026-03-10");
    EXPECT_EQ(fs::status(copies[0]).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    // Copies of the 11th, 12th and 13th follow that of the 10th; two stay, listed newest first.
    for (int day = 1; day <= 3; ++day) {
        m_now += kDay;
        open();
    }
    copies = StoreCopies(m_file);
    ASSERT_EQ(copies.size(), 2u) << "only the newest copies stay";
    EXPECT_EQ(copies[0].filename().string(), "documents.db.backup-2026-03-13");
    EXPECT_EQ(copies[1].filename().string(), "documents.db.backup-2026-03-12");
}

// The file is a sound SQLite database, so looking for damage alone would accept it; what it lacks
// is the store's own content.
TEST_F(DamagedDatabaseTest, AForeignSqliteFileIsKeptAsideNotTakenForTheStore) {
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(m_file.string().c_str(), &raw), SQLITE_OK);
    sqlite3_exec(raw, "CREATE TABLE other(x); INSERT INTO other VALUES(1);", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
    auto store = LocalDocumentStore::Open(m_settings);
    auto recoveries = store->Recoveries();
    ASSERT_EQ(recoveries.size(), 1u);
    EXPECT_NE(recoveries[0].reason.find("no document store"), std::string::npos) << recoveries[0].reason;
    ASSERT_EQ(sqlite3_open(recoveries[0].keptAs.string().c_str(), &raw), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(raw, "SELECT x FROM other", nullptr, nullptr, nullptr), SQLITE_OK) << "the other file is intact";
    sqlite3_close(raw);
}

TEST_F(DamagedDatabaseTest, MovingTheDamagedFileAsideLetsTheAppStartEmpty) {
    WriteFile(m_file, std::string(5000, 'z'));
    auto aside = LocalDocumentStore::MoveDamagedAside(m_settings);
    EXPECT_EQ(CloudTest::ReadFile(aside), std::string(5000, 'z'));
    DocumentDatabase db(LocalDocumentStore::Open(m_settings));
    EXPECT_FALSE(Done(db.Document("play/v1").GetAsync()).Exists());
}

TEST(StoreFailure, FileFailuresNameTheFileAndTheReason) {
    struct Case {
        int error;
        ErrorKind kind;
        const char* reason;
    };
    // EROFS and EACCES share one kind, since neither lets the store write. For EIO the message
    // carries the system's own text.
    for (const Case& c : {Case{EROFS, ErrorKind::StorageReadOnly, "read-only"}, Case{EACCES, ErrorKind::StorageReadOnly, "read-only"},
                          Case{ENOSPC, ErrorKind::ResourceExhausted, "disk is full"}, Case{EIO, ErrorKind::Internal, "Input/output error"}}) {
        try {
            ThrowFileFailure("create the data folder", "/data/myproject", std::error_code(c.error, std::generic_category()));
            ADD_FAILURE() << "no throw";
        } catch (const CloudException& e) {
            EXPECT_EQ(e.Kind(), c.kind) << c.error;
            EXPECT_NE(std::string(e.what()).find("/data/myproject"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
}

TEST(StoreFailure, AReadOnlyFolderIsToldAsReadOnlyNotAsAMissingFile) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
    CloudTest::TempFolder temp;
    const fs::path locked = temp.Path() / "locked";
    fs::create_directories(locked);
    // Without the write right the folder can be entered and listed, but no file can be created in
    // it.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    // The source lies in the writable parent, so a failing backup points to the destination.
    SqliteConnection source(temp.Path() / "source.db");
    source.Exec("CREATE TABLE t(x)");
    struct Case {
        const char* name;
        fs::path file;  // the file the message names
        std::function<void()> act;
    };
    const Case cases[] = {
        {"a new store", locked / "documents.db",
         [&] {
             LocalDocumentStore::Settings s;
             s.dataFolder = locked;
             LocalDocumentStore::Open(s);
         }},
        {"a copy into the folder", locked / "copy.db", [&] { source.BackupTo(locked / "copy.db"); }},
    };
    for (const Case& c : cases) {
        try {
            c.act();
            ADD_FAILURE() << c.name << ": no failure";
        } catch (const CloudException& e) {
            const std::string message = e.what();
            EXPECT_EQ(e.Kind(), ErrorKind::StorageReadOnly) << c.name << ": " << message;
            EXPECT_NE(message.find(c.file.string()), std::string::npos) << c.name << ": " << message;
            EXPECT_NE(message.find("read-only (Permission denied)"), std::string::npos) << c.name << ": " << message;
            EXPECT_EQ(message.find("No such file"), std::string::npos) << c.name << ": " << message;
        }
    }
    fs::permissions(locked, fs::perms::owner_all);
}

namespace {

// A small file system of its own, so a full or read-only disk is real; needs the right to mount.
class SmallDisk {
public:
    SmallDisk() : m_path(m_base.Path() / "disk") {
        fs::create_directories(m_path);
        m_mounted = ::mount("tmpfs", m_path.c_str(), "tmpfs", 0, "size=256k") == 0;
    }
    ~SmallDisk() {
        // Detaching works even while a file on the disk is open. It runs before m_base is
        // destroyed, so that folder no longer has a mount in it by then.
        if (m_mounted) ::umount2(m_path.c_str(), MNT_DETACH);
    }
    bool Mounted() const { return m_mounted; }
    const fs::path& Path() const { return m_path; }
    // Flushing each block shows the full disk at once instead of leaving it in the stream's
    // buffer. The filler stays, so the disk remains full; 256k hold at most 64 such blocks.
    void Fill() {
        std::ofstream f(m_path / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (f.write(block.data(), static_cast<std::streamsize>(block.size())) && f.flush()) {
        }
    }
    bool MakeReadOnly() {
        // The filler has to go first: nothing can be removed after the remount, and later failures
        // must come from the read-only state, not from a full disk.
        fs::remove(m_path / "filler");
        return ::mount(nullptr, m_path.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    // Declared before m_path, which the constructor builds from it; members are initialised in
    // this order.
    TestSupport::TempFolder m_base{"cloud-disk"};
    fs::path m_path;
    bool m_mounted = false;
};

// The failure of opening both stores in the folder, by store.
std::vector<std::pair<ErrorKind, std::string>> OpenFailures(const fs::path& folder) {
    // A store that opens adds a test failure instead of an entry, so a caller's loop over a short
    // list cannot pass unnoticed.
    std::vector<std::pair<ErrorKind, std::string>> failures;
    try {
        LocalDocumentStore::Settings s;
        s.dataFolder = folder;
        LocalDocumentStore::Open(s);
        ADD_FAILURE() << "the document store opened";
    } catch (const CloudException& e) {
        failures.emplace_back(e.Kind(), e.what());
    }
    try {
        LocalAuthService::Settings s;
        s.dataFolder = folder;
        s.mailTemplates = std::make_shared<CloudTest::PlainMailTemplates>();
        LocalAuthService auth(s);
        ADD_FAILURE() << "the account store opened";
    } catch (const CloudException& e) {
        failures.emplace_back(e.Kind(), e.what());
    }
    return failures;
}

}  // namespace

TEST(StoreFailure, AFullOrReadOnlyDataFolderIsReportedWithTheFileAndTheReason) {
    SmallDisk disk;
    if (!disk.Mounted()) GTEST_SKIP() << "mounting a small file system is not allowed here";
    Log::SetEcho(false);
    // Both folders are made while there is still room. The full disk is tried with data only, so
    // empty-data is still without files in the read-only round, and new-data never exists.
    fs::create_directories(disk.Path() / "data");
    fs::create_directories(disk.Path() / "empty-data");
    disk.Fill();
    for (const auto& [kind, message] : OpenFailures(disk.Path() / "data")) {
        EXPECT_EQ(kind, ErrorKind::ResourceExhausted) << message;
        EXPECT_NE(message.find("disk is full"), std::string::npos) << message;
        EXPECT_NE(message.find((disk.Path() / "data").string()), std::string::npos) << message;
    }
    ASSERT_TRUE(disk.MakeReadOnly());
    // A folder without files, where SQLite would give its read-only retry's "No such file or directory".
    for (const char* folder : {"data", "new-data", "empty-data"}) {
        for (const auto& [kind, message] : OpenFailures(disk.Path() / folder)) {
            EXPECT_EQ(kind, ErrorKind::StorageReadOnly) << folder << ": " << message;
            EXPECT_NE(message.find("read-only"), std::string::npos) << message;
            EXPECT_EQ(message.find("No such file"), std::string::npos) << message;
            EXPECT_NE(message.find((disk.Path() / folder).string()), std::string::npos) << message;
        }
    }
    Log::SetEcho(true);
}
