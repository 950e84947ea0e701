/*
 * Runs the document database against a real local store in a temporary folder and checks reads,
 * writes, batches, read sources, reopening and refused input. Calls that return a task go through
 * Done, which gives the result, or FailureKind, which gives the kind of the failure. The fixture
 * holds one database and a clock that tests can set, and Reopen replaces the database on the same
 * folder. The migration test works without the fixture: it writes stores in two older formats with
 * plain SQL, opens them through the store and checks that documents, index orders and later writes
 * agree.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Platform/Cloud/DocumentDatabase.h"
#include "Platform/Cloud/LocalDocumentStore.h"
#include "Platform/Cloud/SqliteConnection.h"
#include "Platform/Cloud/StoreFiles.h"
#include "Platform/Cloud/ValueCodec.h"
#include "Platform/Core/Log.h"
#include "CloudTestSupport.h"

using namespace Platform;
using namespace Platform::Cloud;
using CloudTest::Done;
using CloudTest::FailureKind;

namespace {

// Each test begins with a new folder and an empty store, since gtest builds a new fixture for each
// test and SetUp opens the store in it.
class DocumentStoreTest : public ::testing::Test {
protected:
    void SetUp() override { Reopen(); }

    void Reopen(bool persistent = true) {
        // The old database is closed before the new one opens, so what is read afterwards comes
        // from the file and not from the earlier object.
        m_db.reset();
        LocalDocumentStore::Settings s;
        s.dataFolder = m_folder.Path();
        s.persistenceEnabled = persistent;
        // Reads m_now at each call, so a test changes the commit time by assigning to it, without
        // reopening.
        s.clock = [this] { return m_now; };
        m_db = std::make_unique<DocumentDatabase>(LocalDocumentStore::Open(s));
    }

    DocumentDatabase& Db() { return *m_db; }
    // A missing document is no failure here: the snapshot comes back with Exists() false.
    DocumentSnapshot Read(const std::string& path, ReadSource source = ReadSource::Default) {
        return Done(Db().Document(path).GetAsync(source));
    }

    CloudTest::TempFolder m_folder;
    Timestamp m_now{1'700'000'000, 0};
    // Declared last and so destroyed first: the store closes while the folder and the clock's
    // m_now still exist.
    std::unique_ptr<DocumentDatabase> m_db;
};

// Paths alternate between collection and document names, so an even number of segments, six here,
// names a document and an odd number a collection.
const char* kPlayer = "play/v1/users/u1/players/p1";

}  // namespace

TEST_F(DocumentStoreTest, SetThenGetGivesTheFieldsBack) {
    auto doc = Db().Document(kPlayer);
    Done(doc.SetAsync({{"selectionWorkProgress", Map{{"w1_progress", 3}}}, {"name", "はな"}}));
    auto snap = Read(kPlayer);
    ASSERT_TRUE(snap.Exists());
    EXPECT_EQ(snap.Id(), "p1");
    EXPECT_EQ(snap.Get("name").AsString(), "はな");
    EXPECT_EQ(snap.Get("selectionWorkProgress.w1_progress").AsInt32(), 3);
    EXPECT_FALSE(snap.Contains("selectionWorkProgress.w2_progress"));
    EXPECT_GT(snap.Version(), 0u);
}

TEST_F(DocumentStoreTest, AMissingDocumentReadsAsMissingWithDefaults) {
    auto snap = Read("play/v1/users/u1/players/none");
    EXPECT_FALSE(snap.Exists());
    EXPECT_TRUE(snap.Data().empty());
    // The argument is what a missing field reads as, so 15 comes from the call and not from the
    // store.
    EXPECT_EQ(snap.Get("timeLimitOnce").AsInt32(15), 15);
    EXPECT_EQ(snap.Version(), 0u);
}

TEST_F(DocumentStoreTest, SetReplacesWholeDocumentWhileMergeKeepsOtherFields) {
    auto doc = Db().Document(kPlayer);
    Done(doc.SetAsync({{"a", 1}, {"m", Map{{"x", 1}, {"y", 2}}}}));
    Done(doc.SetAsync({{"b", 2}}));
    EXPECT_FALSE(Read(kPlayer).Contains("a"));

    // Written again because the replacement above dropped a and m. The merge then goes into the
    // map: {x: 1, y: 2} with {y: 20, z: 30} gives {x: 1, y: 20, z: 30}, while Delete() takes a
    // away.
    Done(doc.SetAsync({{"a", 1}, {"m", Map{{"x", 1}, {"y", 2}}}}));
    Done(doc.SetAsync({{"m", Map{{"y", 20}, {"z", 30}}}, {"a", Value::Delete()}}, SetOptions::Merge));
    auto snap = Read(kPlayer);
    EXPECT_FALSE(snap.Contains("a"));
    EXPECT_EQ(snap.Get("m.x").AsInt64(), 1);
    EXPECT_EQ(snap.Get("m.y").AsInt64(), 20);
    EXPECT_EQ(snap.Get("m.z").AsInt64(), 30);

    // A merge creates a missing document.
    Done(Db().Document("play/v1/users/u1/players/p2").SetAsync({{"k", true}}, SetOptions::Merge));
    EXPECT_TRUE(Read("play/v1/users/u1/players/p2").Get("k").AsBool());
}

TEST_F(DocumentStoreTest, UpdateWithDottedPathChangesOnlyThatMapEntry) {
    auto doc = Db().Document(kPlayer);
    Done(doc.SetAsync({{"selectionWorkProgress", Map{{"w1_progress", 1}, {"w2_progress", 4}}}, {"keep", "x"}}));
    // The keys are paths: each dotted one reaches into the map and leaves its neighbours, here
    // w2_progress, as they were.
    Done(doc.UpdateAsync(Map{{"selectionWorkProgress.w1_progress", 2}, {"selectionWorkProgress.w1_seal", 0}, {"keep", Value::Delete()}}));
    auto snap = Read(kPlayer);
    EXPECT_EQ(snap.Get("selectionWorkProgress.w1_progress").AsInt64(), 2);
    EXPECT_EQ(snap.Get("selectionWorkProgress.w2_progress").AsInt64(), 4);
    // The default of -1 tells a stored 0 from a missing field.
    EXPECT_EQ(snap.Get("selectionWorkProgress.w1_seal").AsInt64(-1), 0);
    EXPECT_FALSE(snap.Contains("keep"));
    // A step that is not a map is replaced by one.
    Done(doc.UpdateAsync("keep2.inner", "v"));
    // The line before made inner a text; going one step deeper turns it into a map, and the text
    // is gone.
    Done(doc.UpdateAsync("keep2.inner.deeper", 1));
    EXPECT_EQ(Read(kPlayer).Get("keep2.inner.deeper").AsInt64(), 1);
}

TEST_F(DocumentStoreTest, UpdateOfAMissingDocumentFailsAndIsReportedWhenNobodyWaits) {
    auto missing = Db().Document("play/v1/users/u1/players/ghost");
    EXPECT_EQ(FailureKind(missing.UpdateAsync("d", 1)), ErrorKind::NotFound);
    EXPECT_FALSE(Read("play/v1/users/u1/players/ghost").Exists());

    // Static, so that the lambda can count without a capture. It is set to 0 separately because a
    // static keeps its value when the test is repeated in one process.
    static int reported = 0;
    reported = 0;
    auto previous = TaskFailures::SetHandler([](std::exception_ptr) { ++reported; });
    missing.UpdateAsync("d", 1).Forget();
    // The earlier handler is put back before the count is checked, so the failure must have been
    // reported by then.
    TaskFailures::SetHandler(previous);
    EXPECT_EQ(reported, 1);
}

// Each refusal has to leave the document as the first write made it, which the last line checks as
// a whole. Delete() is refused in a plain set, though a merge and an update accept it, and a
// server timestamp is refused inside an array.
TEST_F(DocumentStoreTest, RefusedUpdatesAndValues) {
    auto doc = Db().Document(kPlayer);
    Done(doc.SetAsync({{"a", 1}}));
    EXPECT_EQ(FailureKind(doc.UpdateAsync(Map{{"m", 1}, {"m.x", 2}})), ErrorKind::InvalidArgument);  // overlapping paths
    EXPECT_EQ(FailureKind(doc.UpdateAsync(Map{})), ErrorKind::InvalidArgument);
    EXPECT_EQ(FailureKind(doc.UpdateAsync("a..b", 1)), ErrorKind::InvalidArgument);
    EXPECT_EQ(FailureKind(doc.SetAsync({{"bad", std::string("\xFF\xFE")}})), ErrorKind::InvalidArgument);
    EXPECT_EQ(FailureKind(doc.SetAsync({{"list", Array{Value::ServerTimestamp()}}})), ErrorKind::InvalidArgument);
    EXPECT_EQ(FailureKind(doc.SetAsync({{"gone", Value::Delete()}})), ErrorKind::InvalidArgument);
    EXPECT_EQ(FailureKind(doc.SetAsync({{"", 1}})), ErrorKind::InvalidArgument);
    // Five segments name a collection, and a reference has to name a document.
    EXPECT_EQ(FailureKind(doc.SetAsync({{"r", Value::Reference("not/a/document/path/x")}})), ErrorKind::InvalidArgument);
    // 1 << 20 is 1,048,576 characters in a single field.
    EXPECT_EQ(FailureKind(doc.SetAsync({{"big", std::string(1 << 20, 'x')}})), ErrorKind::InvalidArgument);
    // Nothing of the refused writes reached the document.
    EXPECT_EQ(Read(kPlayer).Data(), (Map{{"a", 1}}));
}

TEST_F(DocumentStoreTest, DeleteRemovesTheDocumentButNotItsSubcollections) {
    auto player = Db().Document(kPlayer);
    Done(player.SetAsync({{"a", 1}}));
    // The record's path continues the player's, yet it is a document of its own and stays readable
    // after its parent is gone.
    auto record = player.Collection("selectionWorkRecords").Document("w1");
    Done(record.SetAsync({{"complete1", true}}));
    Done(player.DeleteAsync());
    EXPECT_FALSE(Read(kPlayer).Exists());
    EXPECT_TRUE(Done(record.GetAsync()).Exists());
    Done(player.DeleteAsync());  // deleting a missing document is no failure
}

TEST_F(DocumentStoreTest, AutomaticIdsAreDistinctAndAddWritesTheDocument) {
    auto logs = Db().Document(kPlayer).Collection("selectionWorkPlayLogs");
    std::set<std::string> ids;
    for (int i = 0; i < 50; ++i) {
        DocumentRef ref = Done(logs.AddAsync({{"b", i}}));
        EXPECT_EQ(ref.Id().size(), 20u);
        ids.insert(ref.Id());
    }
    EXPECT_EQ(ids.size(), 50u);
    EXPECT_EQ(Done(logs.CountAsync()), 50);
    // Document() without a name makes a reference with a new id but writes nothing, so reading it
    // finds no document.
    EXPECT_FALSE(Done(logs.Document().GetAsync()).Exists());
}

TEST_F(DocumentStoreTest, CollectionReadGivesDirectChildrenOnlyInIdOrder) {
    auto players = Db().Collection("play/v1/users/u1/players");
    // Written out of order, so the sorted result cannot simply be the order of writing. The two
    // writes below share part of the path, one deeper under a and one under another user, and
    // neither may be listed or counted.
    for (const char* id : {"c", "a", "b"}) Done(players.Document(id).SetAsync({{"id", id}}));
    Done(players.Document("a").Collection("selectionWorkRecords").Document("w").SetAsync({{"x", 1}}));
    Done(Db().Collection("play/v1/users/u2/players").Document("z").SetAsync({{"x", 1}}));
    auto result = Done(players.GetAsync());
    std::vector<std::string> ids;
    for (const auto& d : result) ids.push_back(d.Id());
    EXPECT_EQ(ids, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Done(players.CountAsync()), 3);
    EXPECT_TRUE(Done(Db().Collection("play/v1/users/nobody/players").GetAsync()).Empty());
    EXPECT_EQ(Done(Db().Collection("play/v1/users/nobody/players").CountAsync()), 0);
}

TEST_F(DocumentStoreTest, ServerTimestampBecomesTheCommitTimeEverywhereInTheWrite) {
    auto doc = Db().Document("timestamp/v1/users/u1");
    Done(doc.SetAsync({{"time_stamp", Value::ServerTimestamp()}, {"m", Map{{"at", Value::ServerTimestamp()}}}}));
    auto snap = Read("timestamp/v1/users/u1");
    EXPECT_EQ(snap.Get("time_stamp").AsTimestamp(), m_now);
    EXPECT_EQ(snap.Get("m.at").AsTimestamp(), m_now);
    // The placeholder itself is not stored; what comes back is an ordinary time.
    EXPECT_FALSE(snap.Get("time_stamp").IsServerTimestamp());

    m_now = {1'700'000'100, 5};
    Done(doc.UpdateAsync("updatedAt", Value::ServerTimestamp()));
    snap = Read("timestamp/v1/users/u1");
    EXPECT_EQ(snap.Get("updatedAt").AsTimestamp(), (Timestamp{1'700'000'100, 5}));
    // The second commit fills only its own placeholder, so time_stamp keeps the time of the first.
    EXPECT_EQ(snap.Get("time_stamp").AsTimestamp(), (Timestamp{1'700'000'000, 0}));
}

TEST_F(DocumentStoreTest, BatchWritesAllOrNothing) {
    auto a = Db().Document("preference/v1/users/u1/players/p1");
    auto b = Db().Document("state/v1/users/u1/players/p1");
    auto missing = Db().Document("achievement/v1/users/u1/players/p1");
    auto batch = Db().Batch();
    // The update fails because its document does not exist, and the two sets queued before it must
    // then leave nothing behind.
    batch.Set(a, {{"name", "x"}}).Set(b, {{"latestSelectionWorkId", ""}}).Update(missing, {{"x", 1}});
    EXPECT_EQ(FailureKind(batch.CommitAsync()), ErrorKind::NotFound);
    EXPECT_FALSE(Read("preference/v1/users/u1/players/p1").Exists());
    EXPECT_FALSE(Read("state/v1/users/u1/players/p1").Exists());

    auto ok = Db().Batch();
    // Operations take effect in the order they were added, each seeing those before it: the update
    // finds b only because the same batch has just set it, and a is gone because its delete
    // follows its set.
    ok.Set(a, {{"name", "x"}}).Set(b, {{"n", 1}}).Update(b, {{"n", 2}}).Delete(a);
    Done(ok.CommitAsync());
    EXPECT_FALSE(Read("preference/v1/users/u1/players/p1").Exists());
    EXPECT_EQ(Read("state/v1/users/u1/players/p1").Get("n").AsInt64(), 2);
}

// With the network off, a Server read and a count fail, while a Default read falls back to the
// local data and says so through FromCache(). Writes go on working, and a Server read sees them
// once the network is back.
TEST_F(DocumentStoreTest, ReadSourcesWhileTheServerCannotBeReached) {
    Done(Db().Document(kPlayer).SetAsync({{"a", 1}}));
    EXPECT_FALSE(Read(kPlayer, ReadSource::Default).FromCache());
    EXPECT_TRUE(Read(kPlayer, ReadSource::Cache).FromCache());

    Db().SetNetworkEnabled(false);
    EXPECT_EQ(FailureKind(Db().Document(kPlayer).GetAsync(ReadSource::Server)), ErrorKind::FailedToGetDocumentsFromServer);
    EXPECT_EQ(FailureKind(Db().Collection("play/v1/users/u1/players").GetAsync(ReadSource::Server)),
              ErrorKind::FailedToGetDocumentsFromServer);
    EXPECT_EQ(FailureKind(Db().Collection("play/v1/users/u1/players").CountAsync()), ErrorKind::FailedToGetDocumentsFromServer);
    auto offline = Read(kPlayer, ReadSource::Default);
    EXPECT_TRUE(offline.FromCache());
    EXPECT_EQ(offline.Get("a").AsInt64(), 1);
    EXPECT_EQ(Read(kPlayer, ReadSource::Cache).Get("a").AsInt64(), 1);
    // Writes still land locally and show in later reads.
    Done(Db().Document(kPlayer).UpdateAsync("a", 2));
    EXPECT_EQ(Read(kPlayer, ReadSource::Cache).Get("a").AsInt64(), 2);

    Db().SetNetworkEnabled(true);
    EXPECT_EQ(Read(kPlayer, ReadSource::Server).Get("a").AsInt64(), 2);
}

TEST_F(DocumentStoreTest, WritesSurviveReopeningUnlessPersistenceIsOff) {
    Done(Db().Document(kPlayer).SetAsync({{"a", 1}, {"ref", Db().Document("play/v1").ToValue()}}));
    Reopen();
    auto snap = Read(kPlayer);
    EXPECT_EQ(snap.Get("a").AsInt64(), 1);
    EXPECT_EQ(snap.Get("ref").AsReference(), "play/v1");
    // New writes after reopening get newer versions than the stored ones.
    uint64_t before = snap.Version();
    Done(Db().Document(kPlayer).UpdateAsync("a", 2));
    EXPECT_GT(Read(kPlayer).Version(), before);

    // Without persistence the store ignores the file and begins empty each time, so what was
    // written in memory is lost at the next Reopen.
    Reopen(false);
    EXPECT_FALSE(Read(kPlayer).Exists());
    Done(Db().Document(kPlayer).SetAsync({{"memory", true}}));
    EXPECT_TRUE(Read(kPlayer, ReadSource::Cache).Get("memory").AsBool());
    Reopen(false);
    EXPECT_FALSE(Read(kPlayer).Exists());
    // The file on disk never saw the in-memory writes.
    Reopen();
    // The 2 is from the last update made with persistence on.
    EXPECT_EQ(Read(kPlayer).Get("a").AsInt64(), 2);
    EXPECT_FALSE(Read(kPlayer).Contains("memory"));
}

TEST_F(DocumentStoreTest, PathsAndValuesAreDataNeverSql) {
    // The quote would end a text literal if this were pasted into SQL. It holds no slash and no
    // dot, so it still counts as one path segment and one field name, and it is used as id, field,
    // value, order and filter alike.
    const std::string hostile = "x'); DROP TABLE documents; --";
    auto doc = Db().Collection("play/v1/users").Document(hostile);
    Done(doc.SetAsync({{hostile, hostile}}));
    auto snap = Done(doc.GetAsync());
    EXPECT_EQ(snap.Id(), hostile);
    EXPECT_EQ(snap.Get(hostile).AsString(), hostile);
    auto ordered = Done(Db().Collection("play/v1/users").OrderBy(hostile).WhereEqualTo(hostile, hostile).GetAsync());
    EXPECT_EQ(ordered.Size(), 1u);
    EXPECT_EQ(Done(Db().Collection("play/v1/users").CountAsync()), 1);
}

TEST_F(DocumentStoreTest, InvalidPathsAreRefusedAtOnce) {
    // In turn: an empty segment, three segments where a document needs an even number, no segment
    // at all, and a leading slash.
    for (const char* path : {"play//v1", "play/v1/users", "", "/play/v1"}) {
        EXPECT_THROW(Db().Document(path), CloudException) << path;
    }
    EXPECT_THROW(Db().Collection("play/v1"), CloudException);
    // A single id may not contain a slash, even though the joined path would have an odd number of
    // segments.
    EXPECT_THROW(Db().Collection("play").Document("a/b"), CloudException);
}

namespace {

// A store of an older format as that version wrote it: its tables, then three documents with a number
// field and a text field. ?1 is the document's number (where the format has one), ?2 its id, ?3 the value.
struct OlderFormat {
    const char* name;
    const char* schema;
    const char* document;  // ?3 is the coded fields, ?4 the version
    const char* score;
    const char* work;
};

// Documents and their index rows kept by collection and id.
constexpr OlderFormat kFirstVersion{"first version", R"sql(
CREATE TABLE collections(id INTEGER PRIMARY KEY, path TEXT NOT NULL UNIQUE);
CREATE TABLE documents(collection INTEGER NOT NULL, id TEXT NOT NULL, fields TEXT NOT NULL, version INTEGER NOT NULL,
    PRIMARY KEY(collection, id)) WITHOUT ROWID;
CREATE TABLE field_index(collection INTEGER NOT NULL, id TEXT NOT NULL, field TEXT NOT NULL, rank INTEGER NOT NULL, value,
    PRIMARY KEY(collection, id, field)) WITHOUT ROWID;
CREATE INDEX field_index_order ON field_index(collection, field, rank, value, id);
INSERT INTO collections(id, path) VALUES(7, 'play/v1/users/u1/logs');
PRAGMA user_version=1;
)sql", "INSERT INTO documents VALUES(7, ?2, ?3, ?4)", "INSERT INTO field_index VALUES(7, ?2, 'score', 2, ?3)",
    "INSERT INTO field_index VALUES(7, ?2, 'work', 4, ?3)"};

// Documents in write order; equal values of the order index by id.
constexpr OlderFormat kSecondVersion{"second version", R"sql(
CREATE TABLE collections(id INTEGER PRIMARY KEY, path TEXT NOT NULL UNIQUE);
CREATE TABLE documents(number INTEGER PRIMARY KEY, collection INTEGER NOT NULL, id TEXT NOT NULL, fields TEXT NOT NULL,
    version INTEGER NOT NULL, UNIQUE(collection, id));
CREATE TABLE field_index(document INTEGER NOT NULL, field TEXT NOT NULL, collection INTEGER NOT NULL, id TEXT NOT NULL,
    rank INTEGER NOT NULL, value, PRIMARY KEY(document, field)) WITHOUT ROWID;
CREATE INDEX field_index_order ON field_index(collection, field, rank, value, id);
INSERT INTO collections(id, path) VALUES(7, 'play/v1/users/u1/logs');
PRAGMA user_version=2;
)sql", "INSERT INTO documents VALUES(?1, 7, ?2, ?3, ?4)", "INSERT INTO field_index VALUES(?1, 'score', 7, ?2, 2, ?3)",
    "INSERT INTO field_index VALUES(?1, 'work', 7, ?2, 4, ?3)"};

// Writes the index rows by hand beside the coded fields, so both must carry the same score and
// work for the queries after the migration to agree with the documents. The connection closes on
// return, before the store opens the file.
void WriteOlderStore(const std::filesystem::path& file, const OlderFormat& format) {
    SqliteConnection c(file);
    c.Exec("PRAGMA journal_mode=WAL");
    c.Exec(format.schema);
    struct Row { int64_t number; const char* id; int64_t score; const char* work; int64_t version; };
    // zz was first written before mm, mm last written before zz.
    for (const Row& r : {Row{1, "zz", 3, "a", 5}, Row{2, "mm", 1, "a", 4}, Row{3, "aa", 9, "b", 6}}) {
        auto& doc = c.Prepare(format.document);
        // The first format never uses ?1, but its statements have higher numbers, so SQLite still
        // counts it as a parameter and binding it is allowed. That lets one loop serve both
        // formats.
        doc.Bind(1, r.number).Bind(2, std::string_view(r.id)).Bind(3, std::string_view(ValueCodec::Encode(Map{{"score", r.score}, {"work", r.work}}))).Bind(4, r.version);
        doc.Run();
        auto& score = c.Prepare(format.score);
        score.Bind(1, r.number).Bind(2, std::string_view(r.id)).Bind(3, r.score);
        score.Run();
        auto& work = c.Prepare(format.work);
        work.Bind(1, r.number).Bind(2, std::string_view(r.id)).Bind(3, std::string_view(r.work));
        work.Run();
    }
}

int64_t Pragma(const std::filesystem::path& file, const char* name) {
    SqliteConnection c(file);
    auto& st = c.Prepare(std::string("PRAGMA ") + name);
    int64_t value = st.Step() ? st.ColumnInt64(0) : -1;
    // The statement still stands on its row after Step, so it is reset before the connection
    // closes.
    st.Reset();
    return value;
}

std::vector<std::string> Ids(const QueryResult& r) {
    std::vector<std::string> ids;
    for (const auto& d : r) ids.push_back(d.Id());
    return ids;
}

}  // namespace

TEST(DocumentStoreMigration, AnOlderStoreKeepsItsDocumentsOrdersAndFiltersAndTakesNewWrites) {
    using IdList = std::vector<std::string>;
    for (const OlderFormat& format : {kFirstVersion, kSecondVersion}) {
        SCOPED_TRACE(format.name);
        CloudTest::TempFolder folder;
        LocalDocumentStore::Settings s;
        s.dataFolder = folder.Path();
        const auto file = LocalDocumentStore::DatabaseFile(s);
        WriteOlderStore(file, format);
        {
            auto store = LocalDocumentStore::Open(s);
            // Moving to the new format must not count as repairing damage.
            EXPECT_TRUE(store->Recoveries().empty());
            DocumentDatabase db(store);
            auto logs = db.Collection("play/v1/users/u1/logs");
            auto aa = Done(logs.Document("aa").GetAsync());
            EXPECT_EQ(aa.Get("score").AsInt64(), 9);
            EXPECT_EQ(aa.Version(), 6u);
            EXPECT_EQ(Ids(Done(logs.GetAsync())), (IdList{"aa", "mm", "zz"}));
            // The scores are mm 1, zz 3 and aa 9.
            EXPECT_EQ(Ids(Done(logs.OrderBy("score").GetAsync())), (IdList{"mm", "zz", "aa"}));
            EXPECT_EQ(Ids(Done(logs.WhereEqualTo("work", "a").GetAsync())), (IdList{"mm", "zz"}));
            EXPECT_EQ(Done(logs.WhereEqualTo("work", "a").CountAsync()), 2);
            // Equal values come in id order, whatever order they were written in.
            EXPECT_EQ(Ids(Done(logs.OrderBy("work").Limit(2).GetAsync())), (IdList{"mm", "zz"}));

            // Writes after the migration find the moved index rows: a changed field moves, a removed one goes.
            Done(logs.Document("bb").SetAsync({{"score", 5}, {"work", "b"}}));
            // 6 is the highest version in the old store, so a new write has to go above it.
            EXPECT_GT(Done(logs.Document("bb").GetAsync()).Version(), 6u);
            Done(logs.Document("zz").UpdateAsync({{"score", 10}}));
            Done(logs.Document("mm").DeleteAsync());
            // After the three writes the scores are bb 5, aa 9 and zz 10, and mm is gone from the
            // index too.
            EXPECT_EQ(Ids(Done(logs.OrderBy("score").GetAsync())), (IdList{"bb", "aa", "zz"}));
            EXPECT_EQ(Ids(Done(logs.WhereEqualTo("work", "a").GetAsync())), (IdList{"zz"}));
            // Descending order turns the ids around as well: bb comes before aa, which share the
            // value b, and zz with a comes last.
            EXPECT_EQ(Ids(Done(logs.OrderBy("work", Direction::Descending).GetAsync())), (IdList{"bb", "aa", "zz"}));
            EXPECT_EQ(store->CheckIntegrity(), "");
        }
        // Migrated once: the second open finds the new format and the same documents.
        EXPECT_EQ(Pragma(file, "user_version"), 3);
        DocumentDatabase db(LocalDocumentStore::Open(s));
        EXPECT_EQ(Ids(Done(db.Collection("play/v1/users/u1/logs").OrderBy("score", Direction::Descending).GetAsync())), (IdList{"zz", "aa", "bb"}));
    }
}
