/*
 * Runs `CloudStoreUser` against a local document store and checks how an account's children are
 * loaded, listed, cached, repaired, added and deleted. One child is spread over four documents
 * with the same id, under play, preference, state and achievement. Tests seed and inspect those
 * documents through `local.db`, while the user and manager under test work through `WatchedStore`,
 * which counts queries and can make queries or commits fail. `RecordingFactory` turns loaded
 * documents into `RecordedPlayer` objects, so a test can compare what a child was built from with
 * what is stored. Error signals raised on the way are collected by the fixture.
 */
#include <gtest/gtest.h>

#include <set>

#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Base/Scripts/System/ErrorSignal/ErrorSignal.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/CloudStoreManager.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/CloudStorePlayer.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/CloudStoreUser.h"
#include "Base/Scripts/UserData/Interface/IPlayer.h"
#include "Base/Scripts/UserData/UserDataTestSupport.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Engine.h"
#include "Platform/Cloud/CloudError.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"

using namespace MyProject;
using Platform::Cloud::CloudException;
using Platform::Cloud::ErrorKind;
using Platform::Cloud::Map;
using Platform::Cloud::Timestamp;
using UserDataTest::Done;

namespace {

// The local store, counting queries and failing them or commits on demand.
class WatchedStore final : public UserDataTest::ForwardingStore {
public:
    using ForwardingStore::ForwardingStore;
    // Counts failed queries too, because the counter is raised before the failure is thrown.
    int queries = 0;
    // Stays in force for each query until a test resets it; the same holds for `commitFailure`.
    std::optional<CloudException> queryFailure;
    std::optional<CloudException> commitFailure;

    // A plain function and not a coroutine, so the exception leaves the call itself instead of
    // being kept in the returned task.
    Platform::Task<Platform::Cloud::QueryResult> RunQuery(Platform::Cloud::QuerySpec q, Platform::Cloud::ReadSource s) override {
        ++queries;
        if (queryFailure) throw *queryFailure;
        return ForwardingStore::RunQuery(std::move(q), s);
    }
    // Throws before forwarding, so nothing of the batch reaches the local store when a commit is
    // made to fail.
    Platform::Task<void> Commit(std::vector<Platform::Cloud::Write> w, std::vector<Platform::Cloud::Precondition> p) override {
        if (commitFailure) throw *commitFailure;
        return ForwardingStore::Commit(std::move(w), std::move(p));
    }
};

// Keeps what the user handed it, so tests can see which documents a child was built from.
class RecordedPlayer final : public CloudStorePlayer {
public:
    // The base is initialised before the members, so it still gets the full `id`; only afterwards
    // is the parameter moved into the member. The base is given a new achievement entity, as the
    // one loaded from the store is not passed in here.
    RecordedPlayer(std::string id, const PlayerPlayEntity& play, const PlayerPreferenceEntity& preference, const PlayerStateEntity& state,
                   CloudStoreManager& store)
        : CloudStorePlayer("u", id, play, preference, state, PlayerAchievementEntity(), store, UserDataTest::SharedPlayTimeContext()),
          id(std::move(id)),
          preference(preference),
          state(state) {}

    std::string id;
    // Copies, so they stay valid after the entities handed to the factory are gone.
    PlayerPreferenceEntity preference;
    PlayerStateEntity state;
};

// The returned factory holds the manager by reference, so the manager must outlive the factory and
// each user that keeps it. The account id and the achievement entity are ignored.
CloudPlayerFactory RecordingFactory(CloudStoreManager& store) {
    return [&store](const std::string&, const std::string& id, const PlayerPlayEntity& play, const PlayerPreferenceEntity& preference,
                    const PlayerStateEntity& state, const PlayerAchievementEntity&) -> std::shared_ptr<IPlayer> {
        return std::make_shared<RecordedPlayer>(id, play, preference, state, store);
    };
}

// Keeps the list order, so comparing the result checks the sorting as well as the contents.
std::vector<std::string> Ids(const IUser::PlayerList& players) {
    std::vector<std::string> ids;
    for (const auto& p : players) ids.push_back(p->PlayerId());
    return ids;
}

// Gives each test its own store and a user for account "u". The members depend on each other in
// declaration order: `watched` wraps `local.store`, `manager` works over `watched`, and `user`
// refers to `manager`. Reordering them would use members before they are constructed.
class CloudStoreUserTest : public ::testing::Test {
protected:
    // The error signal's subscribers live in the running engine.
    Platform::Engine engine;
    UserDataTest::LocalStore local;
    std::shared_ptr<WatchedStore> watched = std::make_shared<WatchedStore>(local.store);
    CloudStoreManager manager{Platform::Cloud::DocumentDatabase(watched)};
    // The id has to match the "u" in the paths `Doc` builds, or the seeded documents would belong
    // to another account.
    CloudStoreUser user{"u", manager, RecordingFactory(manager)};
    // Messages in the order they arrive, so a test can check both which errors were signalled and
    // how many.
    std::vector<std::string> signals;
    std::shared_ptr<Sorvel::IDisposable> subscription;

    void SetUp() override {
        Platform::Log::SetEcho(false);
        subscription = Sorvel::MessageBroker::Add<ErrorSignal>([this](const ErrorSignal& s) { signals.push_back(s.Message()); });
    }
    // The subscribed lambda captures the fixture, so it has to be removed before the fixture goes
    // away. Log echo is a global setting and is switched back on for later tests.
    void TearDown() override {
        subscription->Dispose();
        Platform::Log::SetEcho(true);
    }

    // `Doc("play", "gone")` gives "play/v1/users/u/players/gone". The kind comes first in the
    // path, so a child's four documents sit in four separate trees.
    static std::string Doc(const char* kind, const std::string& id) { return std::string(kind) + "/v1/users/u/players/" + id; }
    bool Exists(const std::string& path) { return Done(local.db.Document(path).GetAsync()).Exists(); }
    Map Stored(const std::string& path) { return Done(local.db.Document(path).GetAsync()).Data(); }
    void Put(const std::string& path, const Map& data) { Done(local.db.Document(path).SetAsync(data)); }

    // Takes a `TimeValue` and not a second, so that a test can also store a play document with no
    // creation time.
    void PutPlay(const std::string& id, TimeValue createdAt) {
        PlayerPlayEntity play;
        play.createdAt = createdAt;
        Put(Doc("play", id), play.ToMap());
    }
    void PutPreference(const std::string& id, const std::string& name) {
        PlayerPreferenceEntity preference;
        preference.name = name;
        Put(Doc("preference", id), preference.ToMap());
    }
    // A complete child written straight into the store, created at the given second.
    void PutChild(const std::string& id, int64_t createdSecond) {
        PutPlay(id, TimeValue::Of(Timestamp{createdSecond, 0}));
        // The name is the id, which spares tests that look only at ids from choosing one.
        PutPreference(id, id);
        Put(Doc("state", id), PlayerStateEntity("", "").ToMap());
        Put(Doc("achievement", id), PlayerAchievementEntity().ToMap());
    }
};

// A child exists only when both its play and its preference document do. Of the four ids seeded
// here, each of the first three lacks at least one of the two, so "full" alone is listed.
TEST_F(CloudStoreUserTest, OnlyChildrenWithPlayAndPreferenceDocumentsExist) {
    PutPreference("prefOnly", "a");            // no play document
    PutPlay("playOnly", TimeValue::Of(Timestamp{10, 0}));  // no preference document
    Put(Doc("state", "stateOnly"), PlayerStateEntity("w", "t").ToMap());
    PutChild("full", 20);

    EXPECT_EQ(Ids(Done(user.LoadPlayers())), std::vector<std::string>{"full"});
    // The repair of missing documents must come after the check that the child exists; otherwise a
    // load would leave stray state documents behind for half-written children.
    EXPECT_FALSE(Exists(Doc("state", "prefOnly"))) << "no repair for a child that does not exist";
    EXPECT_FALSE(Exists(Doc("achievement", "playOnly")));
}

// State and achievement documents are optional on load: a child with play and preference is still
// built, and the two missing documents are created with defaults.
TEST_F(CloudStoreUserTest, MissingStateAndAchievementDocumentsAreRepairedOnLoadAndKept) {
    PutPlay("p", TimeValue::Of(Timestamp{10, 0}));
    PutPreference("p", "はな");

    auto players = Done(user.LoadPlayers());
    ASSERT_EQ(players.size(), 1u);
    // The cast holds because `RecordingFactory` makes nothing but `RecordedPlayer` objects.
    const auto& built = static_cast<const RecordedPlayer&>(*players[0]);
    EXPECT_EQ(built.preference.name, "はな");
    // The child built by the repairing load already has the default state; no second load is
    // needed.
    EXPECT_EQ(built.state.latestSelectionWorkId, "");

    // Reads the document itself, to show that the default was written to the store and not just
    // handed to the child.
    const Map state = Stored(Doc("state", "p"));
    EXPECT_EQ(state.at("latestSelectionWorkId").AsString(), "");
    EXPECT_EQ(state.at("latestThemeWorkId").AsString(), "");
    ASSERT_TRUE(Exists(Doc("achievement", "p")));

    // A stored state is read back, not written over by the next load.
    Put(Doc("state", "p"), PlayerStateEntity("w7", "t3").ToMap());
    players = Done(user.LoadPlayers());
    EXPECT_EQ(static_cast<const RecordedPlayer&>(*players[0]).state.latestSelectionWorkId, "w7");
    EXPECT_EQ(Stored(Doc("state", "p")).at("latestSelectionWorkId").AsString(), "w7");
}

TEST_F(CloudStoreUserTest, ChildrenAreListedOldestFirstWithUnknownCreationTimesFirst) {
    // Seeded out of order on purpose. Sorted by second this gives b and d (100), c (200), a (300),
    // with e in front because it has no creation time. The tie between b and d needs a sort that
    // keeps the order of equal elements.
    PutChild("a", 300);
    PutChild("b", 100);
    PutChild("c", 200);
    PutChild("d", 100);  // same time as "b": the load order (by id) decides
    PutPlay("e", TimeValue());
    PutPreference("e", "e");

    EXPECT_EQ(Ids(Done(user.LoadPlayers())), (std::vector<std::string>{"e", "b", "d", "c", "a"}));
    // `GetPlayers` must give the same order as the load that came before it.
    EXPECT_EQ(Ids(Done(user.GetPlayers())), (std::vector<std::string>{"e", "b", "d", "c", "a"}));
}

TEST_F(CloudStoreUserTest, AnAddedChildHasAHexIdItsFirstDocumentsAndIsCached) {
    PutChild("older", 1);
    const std::string id = Done(user.AddPlayer("たろう", 2, 3, 1));
    // 32 characters are a GUID's hex digits without hyphens.
    ASSERT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;

    const Map pref = Stored(Doc("preference", id));
    EXPECT_EQ(pref.at("name").AsString(), "たろう");
    EXPECT_EQ(pref.at("title").AsInt32(), 2);
    EXPECT_EQ(pref.at("avatar").AsInt32(), 3);
    EXPECT_EQ(pref.at("rank").AsInt32(), 1);
    // `AddPlayer` takes no limit or rest time, so 15 and 5 are the defaults a new child starts
    // with.
    EXPECT_EQ(pref.at("timeLimitOnce").AsInt32(), 15);
    EXPECT_EQ(pref.at("restTime").AsInt32(), 5);
    EXPECT_TRUE(Exists(Doc("state", id)));
    EXPECT_TRUE(Exists(Doc("play", id)));

    // An unchanged count after `GetPlayer` proves that the child came from memory: a new child
    // enters the cache as part of being added.
    const int before = watched->queries;
    auto cached = Done(user.GetPlayer(id));
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(cached->PlayerId(), id);
    EXPECT_EQ(watched->queries, before) << "served from the cache";
    // The server stamped the new child later than the older one.
    EXPECT_EQ(Ids(Done(user.GetPlayers())), (std::vector<std::string>{"older", id}));
    // An unknown id gives null and not an exception.
    EXPECT_EQ(Done(user.GetPlayer("nobody")), nullptr);
}

// Seeds one child fewer than the limit, so the first `AddPlayer` fills the last place and the
// second one meets the limit exactly.
TEST_F(CloudStoreUserTest, NoChildIsAddedBeyondTheLimit) {
    for (int i = 0; i < MyProjectConst::MAX_PLAYER_COUNT - 1; ++i) PutChild("c" + std::to_string(i), i);
    ASSERT_NE(Done(user.AddPlayer("last", 0, 0, 0)), "");
    ASSERT_EQ(Done(user.GetPlayers()).size(), static_cast<size_t>(MyProjectConst::MAX_PLAYER_COUNT));

    // Reaching the limit is reported by an empty id, not by an exception, so callers have to check
    // the returned string.
    EXPECT_EQ(Done(user.AddPlayer("one too many", 0, 0, 0)), "");
    // Counts the stored documents as well, since a refused add must not leave a play or preference
    // document behind.
    EXPECT_EQ(Done(manager.LoadPlayerPlayEntities("u")).size(), static_cast<size_t>(MyProjectConst::MAX_PLAYER_COUNT));
    EXPECT_EQ(Done(manager.LoadPlayerPreferenceEntities("u")).size(), static_cast<size_t>(MyProjectConst::MAX_PLAYER_COUNT));
}

// Unlike the limit, a failed commit comes out of the task as an exception. Each kind must still
// count one document, that of the seeded child, so no part of the new child may be written on its
// own.
TEST_F(CloudStoreUserTest, ARefusedAddWritesNoDocumentAndFailsTheTask) {
    PutChild("a", 1);
    watched->commitFailure = CloudException(ErrorKind::Internal, "down");
    EXPECT_THROW(Done(user.AddPlayer("x", 0, 0, 0)), CloudException);
    watched->commitFailure.reset();
    EXPECT_EQ(Done(manager.LoadPlayerPlayEntities("u")).size(), 1u);
    EXPECT_EQ(Done(manager.LoadPlayerPreferenceEntities("u")).size(), 1u);
    EXPECT_EQ(Done(manager.LoadPlayerStateEntities("u")).size(), 1u);
}

// An account that has a child must keep at least one: deleting the last is refused with false, and
// all four of its documents stay.
TEST_F(CloudStoreUserTest, TheLastChildIsNeverDeleted) {
    PutChild("only", 1);
    auto players = Done(user.GetPlayers());
    ASSERT_EQ(players.size(), 1u);
    EXPECT_FALSE(Done(user.DeletePlayer(players[0])));
    for (const char* kind : {"preference", "state", "play", "achievement"}) EXPECT_TRUE(Exists(Doc(kind, "only"))) << kind;
}

// Besides its four documents a child has records, logs and daily counts in collections below its
// play document. Each has its own path, so each is checked on its own.
TEST_F(CloudStoreUserTest, DeletingAChildRemovesAllItsDocumentsAndSubCollections) {
    PutChild("keep", 1);
    PutChild("gone", 2);
    SelectionWorkRecordEntity record;
    ASSERT_TRUE(Done(manager.UpdateSelectionWorkRecord("u", "gone", "w1", record)));
    ThemeWorkRecordEntity theme;
    ASSERT_TRUE(Done(manager.UpdateThemeWorkRecord("u", "gone", "t1", theme)));
    auto log = Done(manager.AddSelectionWorkPlayLog("u", "gone", SelectionWorkPlayLogEntity("w1", 1)));
    ASSERT_TRUE(log.has_value());
    ASSERT_TRUE(Done(manager.UpdateWorkPlayCount("u", "gone", "2024-05-01", WorkPlayCountEntity())));
    // The same work id under the other child shows that deletion goes by child and not by record
    // id.
    ASSERT_TRUE(Done(manager.UpdateSelectionWorkRecord("u", "keep", "w1", record)));

    auto gone = Done(user.GetPlayer("gone"));
    ASSERT_NE(gone, nullptr);
    ASSERT_TRUE(Done(user.DeletePlayer(gone)));

    for (const char* kind : {"preference", "state", "play", "achievement"}) EXPECT_FALSE(Exists(Doc(kind, "gone"))) << kind;
    EXPECT_FALSE(Exists(Doc("play", "gone") + "/selectionWorkRecords/w1"));
    EXPECT_FALSE(Exists(Doc("play", "gone") + "/themeWorkRecords/t1"));
    // The log's id is not chosen by the test, so its path is taken from the reference returned
    // when it was added.
    EXPECT_FALSE(Exists(log->Path().ToString()));
    EXPECT_FALSE(Exists(Doc("play", "gone") + "/workPlayCounts/2024-05-01"));
    EXPECT_TRUE(Exists(Doc("play", "keep") + "/selectionWorkRecords/w1")) << "the other child is untouched";
    // The cached list has to lose the child too, or callers would still be offered one whose
    // documents are gone.
    EXPECT_EQ(Ids(Done(user.GetPlayers())), std::vector<std::string>{"keep"});
    EXPECT_EQ(Done(user.GetPlayer("gone")), nullptr);
}

// A failed delete is told by false and one error signal, where a failed add throws. Documents, the
// record below them and the child list must all be as before, so the delete may not take effect in
// part.
TEST_F(CloudStoreUserTest, AFailedDeleteRemovesNothingAndReportsFalse) {
    PutChild("keep", 1);
    PutChild("gone", 2);
    SelectionWorkRecordEntity record;
    ASSERT_TRUE(Done(manager.UpdateSelectionWorkRecord("u", "gone", "w1", record)));
    auto gone = Done(user.GetPlayer("gone"));
    ASSERT_NE(gone, nullptr);

    watched->commitFailure = CloudException(ErrorKind::Internal, "down");
    EXPECT_FALSE(Done(user.DeletePlayer(gone)));
    watched->commitFailure.reset();
    for (const char* kind : {"preference", "state", "play", "achievement"}) EXPECT_TRUE(Exists(Doc(kind, "gone"))) << kind;
    EXPECT_TRUE(Exists(Doc("play", "gone") + "/selectionWorkRecords/w1"));
    EXPECT_EQ(signals, std::vector<std::string>{ErrorSignal::FailedToWriteDocument});
    EXPECT_EQ(Done(user.GetPlayers()).size(), 2u);
}

// An empty list does not count as loaded. Each call queries again, which is how "late", written
// straight into the store, is found without an explicit `LoadPlayers`.
TEST_F(CloudStoreUserTest, AnAccountWithoutChildrenIsReadAgainOnEveryCall) {
    EXPECT_TRUE(Done(user.GetPlayers()).empty());
    const int afterFirst = watched->queries;
    EXPECT_GT(afterFirst, 0);
    EXPECT_EQ(Done(user.GetPlayer("x")), nullptr);
    const int afterSecond = watched->queries;
    EXPECT_GT(afterSecond, afterFirst);
    PutChild("late", 1);
    EXPECT_EQ(Ids(Done(user.GetPlayers())), std::vector<std::string>{"late"});
}

TEST_F(CloudStoreUserTest, AFailedLoadKeepsTheCacheAndAMissingKeyBecomesALoadPlayersError) {
    PutChild("a", 1);
    ASSERT_EQ(Done(user.LoadPlayers()).size(), 1u);

    // A store failure passes through `LoadPlayers` with its own type; it is not turned into a
    // `LoadPlayersException`.
    watched->queryFailure = CloudException(ErrorKind::Internal, "down");
    EXPECT_THROW(Done(user.LoadPlayers()), CloudException);
    watched->queryFailure.reset();
    EXPECT_EQ(Ids(Done(user.GetPlayers())), std::vector<std::string>{"a"});

    // `std::out_of_range` is what a map's `at` throws for a missing key. The factory runs only
    // when there is a child to build, so this part relies on "a" being stored. The load must
    // change the type of the exception and keep its text.
    CloudStoreUser broken("u", manager, [](auto&&...) -> std::shared_ptr<IPlayer> { throw std::out_of_range("key not found: x"); });
    try {
        Done(broken.LoadPlayers());
        // Reached only when nothing is thrown; an exception of another type passes the handler and
        // fails the test as well.
        ADD_FAILURE() << "expected LoadPlayersException";
    } catch (const LoadPlayersException& e) {
        EXPECT_STREQ(e.what(), "key not found: x");
    }
}

TEST_F(CloudStoreUserTest, ServerTimeIsTheStoresForThisAccount) {
    EXPECT_EQ(Done(user.GetServerTimeStampAsync()), UserDataTest::kServerTime.ToTimePoint());
    // Asking for the time leaves a document behind at the account's own timestamp path.
    EXPECT_TRUE(Exists("timestamp/v1/users/u"));
}

// The switch is stored per account and reads as false when it was never saved. That first read is
// no error, so the signal list must still be empty at the end.
TEST_F(CloudStoreUserTest, TheStrokeUploadSwitchIsOffUntilSetAndBelongsToTheAccount) {
    PutChild("c", 10);
    EXPECT_FALSE(Done(user.LoadIsSendStrokeData())) << "never set";
    ASSERT_TRUE(Done(user.SaveIsSendStrokeData(true)));
    EXPECT_TRUE(Done(user.LoadIsSendStrokeData()));
    EXPECT_EQ(Ids(Done(user.LoadPlayers())), std::vector<std::string>{"c"}) << "the children under the account document stay";
    // Shares the manager and store with `user` and differs only in account id, so a value kept in
    // the manager instead of under the account would show up here.
    CloudStoreUser other{"v", manager, RecordingFactory(manager)};
    EXPECT_FALSE(Done(other.LoadIsSendStrokeData())) << "another account on the same store";
    ASSERT_TRUE(Done(user.SaveIsSendStrokeData(false)));
    // Saving false has to overwrite the stored true.
    EXPECT_FALSE(Done(user.LoadIsSendStrokeData()));
    EXPECT_TRUE(signals.empty());
}

TEST(CloudStoreUserIds, NewIdsAreDistinctLowerHexGuids) {
    std::set<std::string> seen;
    // Two hundred ids make a generator that repeats itself show up as a smaller set.
    for (int i = 0; i < 200; ++i) {
        const std::string id = CloudStoreUser::CreatePlayerId();
        ASSERT_EQ(id.size(), 32u);
        ASSERT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
        // With the hyphens left out, a GUID's first two groups take 8 + 4 = 12 digits, so index 12
        // is the first digit of the third group, which is 4 for a random GUID.
        EXPECT_EQ(id[12], '4') << "version nibble";
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 200u);
}

// `SetPlayerFactory` has to come before `InitializeUser`, which throws without a factory. Making
// the account object loads no children, so it starts without any.
TEST(CloudStoreManagerUsers, InitializeUserMakesAnEmptyAccountOnlyOnceChildrenCanBeBuilt) {
    UserDataTest::LocalStore local;
    CloudStoreManager manager{local.db};
    EXPECT_THROW(manager.InitializeUser("u"), Platform::InvalidOperationException);
    manager.SetPlayerFactory(RecordingFactory(manager));
    auto user = manager.InitializeUser("u");
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->UserId(), "u");
    EXPECT_FALSE(static_cast<CloudStoreUser&>(*user).HasPlayers());
    // `user` still holds the first object here, so the second cannot reuse its address and
    // comparing the pointers is reliable.
    EXPECT_NE(manager.InitializeUser("u"), user) << "a new account object per load";
}

}  // namespace

#include "Base/Scripts/UserData/Cloud/CloudStore/CloudStoreHelper.h"

namespace {

// Tells the placeholder, which the server replaces with its time on write, from a time already
// stored and from a missing value. A missing value must give false, not fail.
TEST(CloudStoreHelper, OnlyAPresentValueThatIsNoStoredTimeIsAServerTimestamp) {
    using Platform::Cloud::Value;
    struct Case {
        const char* what;
        Value value;
        bool expected;
    } cases[] = {
        {"placeholder", Value::ServerTimestamp(), true},
        {"stored time", Value(Timestamp{5, 0}), false},
        {"missing", Value::Null(), false},
    };
    for (const Case& c : cases) EXPECT_EQ(CloudStoreHelper::IsServerTimestamp(c.value), c.expected) << c.what;
}

}  // namespace
