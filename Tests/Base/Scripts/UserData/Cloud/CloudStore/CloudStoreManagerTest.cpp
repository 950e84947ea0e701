/*
 * Drives CloudStoreManager against a local store and checks what callers can observe: the returned
 * value, the status of the task and the ErrorSignal messages sent through the message broker. The
 * manager talks to RefusingStore, which passes calls on to the local store unless a test has set a
 * failure, while the Stored and Exists helpers go to the local database directly. The online and
 * deprecated flags feed the checkers given to the manager and so steer where it reads from. The
 * tests hold failures apart from missing data: a failed write returns false, a failed record read
 * cancels its task, and a failed play log query gives an empty list.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "Base/Scripts/System/ErrorHandling/ErrorHandlingManager.h"
#include "Base/Scripts/System/ErrorSignal/ErrorSignal.h"
#include "Base/Scripts/System/ErrorHandling/ErrorType.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/CloudStoreManager.h"
#include "Base/Scripts/UserData/UserDataTestSupport.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Cloud/CloudError.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Device/CrashReporter.h"

using namespace MyProject;
using Platform::TaskStatus;
using Platform::Cloud::CloudException;
using Platform::Cloud::ErrorKind;
using Platform::Cloud::Map;
using Platform::Cloud::Timestamp;
using Platform::Cloud::Value;
using UserDataTest::Done;

namespace {

// The local store, with query failures put in on demand (as a server would refuse them).
class RefusingStore final : public UserDataTest::ForwardingStore {
public:
    using ForwardingStore::ForwardingStore;
    // A failure that is set stays in force for each matching call until the test resets it. The
    // three are separate, so writes can fail while reads still work.
    std::optional<CloudException> queryFailure;
    std::optional<CloudException> readFailure;
    std::optional<CloudException> commitFailure;

    Platform::Task<Platform::Cloud::DocumentSnapshot> GetDocument(Platform::Cloud::DocumentPath p, Platform::Cloud::ReadSource s) override {
        // These overrides are plain functions, not coroutines, so the exception leaves the call
        // itself and no faulted task is returned.
        if (readFailure) throw *readFailure;
        return ForwardingStore::GetDocument(std::move(p), s);
    }
    Platform::Task<Platform::Cloud::QueryResult> RunQuery(Platform::Cloud::QuerySpec q, Platform::Cloud::ReadSource s) override {
        // Lists are read through queries and single documents through GetDocument, so a test that
        // covers both kinds of load has to set both failures.
        if (queryFailure) throw *queryFailure;
        return ForwardingStore::RunQuery(std::move(q), s);
    }
    Platform::Task<void> Commit(std::vector<Platform::Cloud::Write> w, std::vector<Platform::Cloud::Precondition> p) override {
        // Throws before forwarding, so a refused commit leaves the local store unchanged.
        if (commitFailure) throw *commitFailure;
        return ForwardingStore::Commit(std::move(w), std::move(p));
    }
};

// Keeps the text of recorded exceptions and drops everything else, so a test can count the reports
// and search their wording.
class CapturingCrashReporter final : public Platform::ICrashReporter {
public:
    void SetCustomKey(const std::string&, const std::string&) override {}
    void SetUserId(const std::string&) override {}
    void Log(const std::string&) override {}
    void RecordException(const std::string& message) override { reports.push_back(message); }
    std::vector<std::string> reports;
};

class CloudStoreManagerTest : public ::testing::Test {
protected:
    Platform::Engine engine;
    UserDataTest::LocalStore local;
    // Members are built in the order they are declared: refusing wraps local.store and manager
    // takes refusing, so both must stay below the member they use.
    std::shared_ptr<RefusingStore> refusing = std::make_shared<RefusingStore>(local.store);
    CloudStoreManager manager{Platform::Cloud::DocumentDatabase(refusing)};
    bool online = true;
    bool deprecated = false;
    std::vector<std::string> signals;
    std::shared_ptr<Sorvel::IDisposable> subscription;
    std::shared_ptr<CapturingCrashReporter> crashes = std::make_shared<CapturingCrashReporter>();

    void SetUp() override {
        Platform::Log::SetEcho(false);
        // The checkers capture this and not a copy of the flag, so a test can change online or
        // deprecated between two calls and the next check sees it.
        manager.SetOnlineChecker([this] { return Platform::Tasks::FromResult(online); });
        manager.SetDeprecatedDeviceChecker([this] { return deprecated; });
        subscription = Sorvel::MessageBroker::Add<ErrorSignal>([this](const ErrorSignal& s) { signals.push_back(s.Message()); });
        Platform::CrashReporter::Set(crashes);
    }
    void TearDown() override {
        // The handler writes into signals through this, so it has to be removed before the fixture
        // is destroyed; otherwise a later signal would reach a dead object.
        subscription->Dispose();
        // The echo switch is shared by the whole process, so it is turned back on for the tests
        // that follow.
        Platform::Log::SetEcho(true);
    }

    // Adds a child to account "u" with limits 15 and 5. A failing ASSERT leaves just this helper:
    // the failure is recorded, but the calling test carries on.
    void AddChild(const std::string& playerId, const std::string& name) {
        PlayerPreferenceEntity pref(name, 0, 1, 0, 15, 5, false, 0, {}, {}, {}, {}, {}, {}, {}, 0);
        ASSERT_TRUE(Done(manager.AddPlayer("u", playerId, pref, PlayerStateEntity("", ""), PlayerPlayEntity())));
    }
    Map Stored(const std::string& path) { return Done(local.db.Document(path).GetAsync()).Data(); }
    bool Exists(const std::string& path) { return Done(local.db.Document(path).GetAsync()).Exists(); }

    // The deprecated device reads from the server only; with the server cut off every read fails.
    void CutOffTheServerOfADeprecatedDevice() {
        deprecated = true;
        // The device must count as online here. If it did not, the manager would cancel by itself
        // with PersistenceDisableException and never try the server, and the failing server read
        // would go untested.
        online = true;
        local.store->SetNetworkEnabled(false);
    }
};

TEST_F(CloudStoreManagerTest, AChildIsAddedWithItsThreeDocumentsAndLoadsPerAccount) {
    AddChild("p1", "はな");
    AddChild("p2", "たろう");
    auto prefs = Done(manager.LoadPlayerPreferenceEntities("u"));
    // The loads return maps keyed by player id. The size is asserted first because at() throws for
    // an id that is not there.
    ASSERT_EQ(prefs.size(), 2u);
    EXPECT_EQ(prefs.at("p1").name, "はな");
    EXPECT_EQ(prefs.at("p2").timeLimitOnce, 15);
    EXPECT_EQ(Done(manager.LoadPlayerStateEntities("u")).size(), 2u);
    EXPECT_EQ(Done(manager.LoadPlayerPlayEntities("u")).size(), 2u);
    // The achievement document is made on the first load that misses it, not with the child.
    EXPECT_TRUE(Done(manager.LoadPlayerAchievementEntities("u")).empty());
    // An account without children gives an empty map, which is a normal answer: the task completes
    // and no signal is sent.
    EXPECT_TRUE(Done(manager.LoadPlayerPreferenceEntities("other")).empty());
    EXPECT_TRUE(signals.empty());
}

TEST_F(CloudStoreManagerTest, DeletingAChildKeepsItsAchievementsRecordsLogsAndCounts) {
    AddChild("p1", "はな");
    ASSERT_TRUE(Done(manager.AddPlayerAchievement("u", "p1", PlayerAchievementEntity())));
    SelectionWorkRecordEntity record;
    ASSERT_TRUE(Done(manager.UpdateSelectionWorkRecord("u", "p1", "w1", record)));
    auto log = Done(manager.AddSelectionWorkPlayLog("u", "p1", SelectionWorkPlayLogEntity("w1", 1)));
    ASSERT_TRUE(log.has_value());
    ASSERT_TRUE(Done(manager.UpdateWorkPlayCount("u", "p1", "2024-05-01", WorkPlayCountEntity())));

    // Deleting removes the three documents that AddPlayer made. Records, logs and counts lie below
    // the path of the deleted play document, yet they stay, because removing a document does not
    // remove the collections under it.
    ASSERT_TRUE(Done(manager.DeletePlayer("u", "p1")));
    EXPECT_FALSE(Exists("preference/v1/users/u/players/p1"));
    EXPECT_FALSE(Exists("state/v1/users/u/players/p1"));
    EXPECT_FALSE(Exists("play/v1/users/u/players/p1"));
    EXPECT_TRUE(Exists("achievement/v1/users/u/players/p1"));
    EXPECT_TRUE(Exists("play/v1/users/u/players/p1/selectionWorkRecords/w1"));
    // The test does not choose the id of an added log, so its path has to come from the returned
    // reference.
    EXPECT_TRUE(Exists(log->Path().ToString()));
    EXPECT_TRUE(Exists("play/v1/users/u/players/p1/workPlayCounts/2024-05-01"));
}

TEST_F(CloudStoreManagerTest, AProgressUpdateChangesOnlyItsEntryOfTheMap) {
    AddChild("p1", "はな");
    // The map may hold entries for other works than the one named in the call: w2 is stored here
    // as well. The second call sets w1 from 3 to 10 and adds w1_seal but does not mention w2,
    // which therefore keeps its 1.
    ASSERT_TRUE(Done(manager.UpdateSelectionWorkProgress("u", "p1", "w1", Map{{"w1_progress", 3}, {"w2_progress", 1}})));
    ASSERT_TRUE(Done(manager.UpdateSelectionWorkProgress("u", "p1", "w1", Map{{"w1_progress", 10}, {"w1_seal", 0}})));
    ASSERT_TRUE(Done(manager.UpdateThemeWorkProgress("u", "p1", "t1", Map{{"t1_progress", 2}})));

    auto play = PlayerPlayEntity::FromMap(Stored("play/v1/users/u/players/p1"));
    EXPECT_EQ(PlayerPlayEntity::ReadProgress(play.selectionWorkProgress, "w1"), 10);
    EXPECT_EQ(PlayerPlayEntity::ReadProgress(play.selectionWorkProgress, "w2"), 1);
    EXPECT_TRUE(play.selectionWorkProgress.contains("w1_seal"));
    EXPECT_EQ(PlayerPlayEntity::ReadProgress(play.themeWorkProgress, "t1"), 2);
}

TEST_F(CloudStoreManagerTest, ARefusedWriteReportsFailureAndSignalsInsteadOfSuccess) {
    // Field updates of a child that is not stored are refused by the database.
    PlayerPreferenceEntity pref;
    EXPECT_FALSE(Done(manager.UpdatePlayerPreference("u", "gone", pref)));
    EXPECT_FALSE(Done(manager.UpdatePlayerState("u", "gone", PlayerStateEntity("w1", ""))));
    EXPECT_FALSE(Done(manager.UpdatePlayerAchievement("u", "gone", Map{{"collectionViewedAchievementIds", Platform::Cloud::Array{}}})));
    EXPECT_FALSE(Done(manager.UpdateSelectionWorkProgress("u", "gone", "w1", Map{{"w1_progress", 1}})));
    auto missingLog = local.db.Collection("play/v1/users/u/players/gone/selectionWorkPlayLogs").Document("nope");
    EXPECT_FALSE(Done(manager.UpdateSelectionWorkPlayLog(missingLog, 3)));
    // Five refused calls give exactly five signals, so none of them is silent and none reports
    // twice.
    EXPECT_EQ(signals, std::vector<std::string>(5, ErrorSignal::FailedToWriteDocument));
    // A refused field update must not create the document as a side effect, or a deleted child
    // would come back with partial data.
    EXPECT_FALSE(Exists("preference/v1/users/u/players/gone"));
}

TEST_F(CloudStoreManagerTest, AFullDiskReachesTheErrorManagerAsOutOfSpace) {
    // The child exists, so the update below would succeed without the failure that is put in.
    AddChild("p1", "はな");
    refusing->commitFailure = CloudException(ErrorKind::ResourceExhausted, "SQLite step failed: database or disk is full");
    EXPECT_FALSE(Done(manager.UpdatePlayerState("u", "p1", PlayerStateEntity("w1", ""))));
    refusing->commitFailure.reset();
    refusing->readFailure = CloudException(ErrorKind::ResourceExhausted, "SQLite step failed: database or disk is full");
    // The task is kept and asked for its status, since a canceled task has no result to take.
    auto read = manager.LoadSelectionWorkRecordEntity("u", "p1", "w1");
    EXPECT_EQ(read.Status(), Platform::TaskStatus::Canceled) << "a failed read never reads as no record";
    ASSERT_EQ(signals.size(), 2u);
    // The error manager sees nothing but the signal text, so the kind of failure has to survive in
    // that text for both the write and the read.
    for (const std::string& signal : signals) EXPECT_EQ(ErrorHandlingManager::GetErrorType(signal), ErrorType::OUT_OF_SPACE) << signal;

    // Other write failures keep their own kind.
    signals.clear();
    refusing->readFailure.reset();
    // Same call with another kind of failure: it still returns false, but its signal must not lead
    // to the out-of-space dialog.
    refusing->commitFailure = CloudException(ErrorKind::Internal, "boom");
    EXPECT_FALSE(Done(manager.UpdatePlayerState("u", "p1", PlayerStateEntity("w1", ""))));
    ASSERT_EQ(signals.size(), 1u);
    EXPECT_NE(ErrorHandlingManager::GetErrorType(signals[0]), ErrorType::OUT_OF_SPACE);
}

TEST_F(CloudStoreManagerTest, APlayLogThatCannotBeWrittenGivesNoReference) {
    // Text that is not UTF-8 is refused by the database: the add must not hand out a reference.
    SelectionWorkPlayLogEntity log("w1", 1);
    log.a = std::string("\xff\xfe", 2);  // not UTF-8
    // The refusal comes from the database itself, not from commitFailure, so this also covers the
    // path where the local store rejects the data.
    auto ref = Done(manager.AddSelectionWorkPlayLog("u", "p1", log));
    EXPECT_FALSE(ref.has_value());
    EXPECT_EQ(signals, std::vector<std::string>{ErrorSignal::FailedToWriteDocument});
    // With no reference the seal update has nothing to write.
    EXPECT_TRUE(Done(manager.UpdateSelectionWorkPlayLog(ref, 4)));
    EXPECT_EQ(signals.size(), 1u);
}

TEST_F(CloudStoreManagerTest, TheSealOfAStoredPlayLogIsSetByAFieldUpdate) {
    AddChild("p1", "はな");
    auto selection = Done(manager.AddSelectionWorkPlayLog("u", "p1", SelectionWorkPlayLogEntity("w1", 2)));
    auto theme = Done(manager.AddThemeWorkPlayLog("u", "p1", ThemeWorkPlayLogEntity("t1", 3, "w1", 2)));
    // Both references are dereferenced below, so the test has to stop here if either add failed.
    ASSERT_TRUE(selection && theme);
    EXPECT_TRUE(Done(manager.UpdateSelectionWorkPlayLog(selection, 5)));
    EXPECT_TRUE(Done(manager.UpdateThemeWorkPlayLog(theme, 6)));
    EXPECT_EQ(SelectionWorkPlayLogEntity::FromMap(Stored(selection->Path().ToString())).SealId(), 5);
    EXPECT_EQ(ThemeWorkPlayLogEntity::FromMap(Stored(theme->Path().ToString())).SealId(), 6);
    // Both kinds of log are added for the same child but go to separate collections, which is why
    // a history load of one kind does not return the other.
    EXPECT_EQ(selection->Parent().Id(), "selectionWorkPlayLogs");
    EXPECT_EQ(theme->Parent().Id(), "themeWorkPlayLogs");
}

TEST_F(CloudStoreManagerTest, AFailedRecordReadCancelsInsteadOfReadingAsMissing) {
    AddChild("p1", "はな");
    SelectionWorkRecordEntity record;
    record.Complete(1);
    // A real record and a real count are stored first, so reading them as missing later would be
    // plainly wrong.
    ASSERT_TRUE(Done(manager.UpdateSelectionWorkRecord("u", "p1", "w1", record)));
    WorkPlayCountEntity count;
    count.AddCount();
    ASSERT_TRUE(Done(manager.UpdateWorkPlayCount("u", "p1", "2024-05-01", count)));

    // While the server can be reached, a record that does not exist completes with an empty
    // optional. This is the answer that a failed read must not imitate, because a caller could
    // take it for a new record and save over the stored one.
    EXPECT_FALSE(Done(manager.LoadSelectionWorkRecordEntity("u", "p1", "w2")).has_value());
    ASSERT_TRUE(Done(manager.LoadSelectionWorkRecordEntity("u", "p1", "w1"))->IsCompleted(1));

    CutOffTheServerOfADeprecatedDevice();
    auto single = manager.LoadSelectionWorkRecordEntity("u", "p1", "w1");
    // Theme t1 was never stored, but its read is canceled too: with the server cut off, nothing
    // can tell whether it exists.
    auto theme = manager.LoadThemeWorkRecordEntity("u", "p1", "t1");
    auto day = manager.LoadWorkPlayCountEntity("u", "p1", "2024-05-01");
    auto records = manager.LoadSelectionWorkRecordEntities("u", "p1");
    auto counts = manager.LoadWorkPlayCountEntities("u", "p1");
    for (TaskStatus status : {single.Status(), theme.Status(), day.Status(), records.Status(), counts.Status()}) EXPECT_EQ(status, TaskStatus::Canceled);
    // One signal for each of the five reads, single documents and lists alike.
    EXPECT_EQ(signals, std::vector<std::string>(5, "FailedToGetDocumentsFromServerException"));

    // The stored documents are as they were.
    local.store->SetNetworkEnabled(true);
    EXPECT_TRUE(SelectionWorkRecordEntity::FromMap(Stored("play/v1/users/u/players/p1/selectionWorkRecords/w1")).IsCompleted(1));
    EXPECT_EQ(WorkPlayCountEntity::FromMap(Stored("play/v1/users/u/players/p1/workPlayCounts/2024-05-01")).Count(), 1);
}

TEST_F(CloudStoreManagerTest, ListReadsOfAnOfflineOrdinaryDeviceComeFromTheLocalCopy) {
    AddChild("p1", "はな");
    SelectionWorkRecordEntity record;
    ASSERT_TRUE(Done(manager.UpdateSelectionWorkRecord("u", "p1", "w1", record)));
    // Both switches are needed: online is what the manager is told, and the store's network
    // decides whether a server read could still succeed behind its back.
    online = false;
    local.store->SetNetworkEnabled(false);
    EXPECT_EQ(Done(manager.LoadSelectionWorkRecordEntities("u", "p1")).size(), 1u);
    // No counts were stored, so an empty list is the right answer from the local copy and not a
    // hidden failure.
    EXPECT_TRUE(Done(manager.LoadWorkPlayCountEntities("u", "p1")).empty());
    EXPECT_EQ(Done(manager.LoadPlayerPreferenceEntities("u")).size(), 1u);
    // The count needs the server.
    EXPECT_EQ(Done(manager.LoadSelectionWorkRecordCount("u", "p1")), 0);
    local.store->SetNetworkEnabled(true);
    // The online flag is still false here, so the count follows the store's network and not the
    // checker's answer.
    EXPECT_EQ(Done(manager.LoadSelectionWorkRecordCount("u", "p1")), 1);
    EXPECT_TRUE(signals.empty());
}

TEST_F(CloudStoreManagerTest, AnOfflineDeprecatedDeviceCancelsEveryReadButTheCount) {
    AddChild("p1", "はな");
    deprecated = true;
    online = false;
    std::vector<TaskStatus> statuses;
    // The status is read right after each call without waiting, so the task must already be
    // finished when the call returns.
    statuses.push_back(manager.LoadPlayerPreferenceEntities("u").Status());
    statuses.push_back(manager.LoadPlayerStateEntities("u").Status());
    statuses.push_back(manager.LoadPlayerAchievementEntities("u").Status());
    statuses.push_back(manager.LoadPlayerPlayEntities("u").Status());
    statuses.push_back(manager.LoadSelectionWorkPlayLog("u", "p1").Status());
    statuses.push_back(manager.LoadThemeWorkPlayLog("u", "p1").Status());
    statuses.push_back(manager.LoadSelectionWorkRecordEntity("u", "p1", "w1").Status());
    statuses.push_back(manager.LoadSelectionWorkRecordEntities("u", "p1").Status());
    statuses.push_back(manager.LoadWorkPlayCountEntities("u", "p1").Status());
    EXPECT_EQ(statuses, std::vector<TaskStatus>(9, TaskStatus::Canceled));
    // Nine reads give nine signals. The count is called after this check and must complete
    // normally; p1 has no records, so its 0 is also the true number.
    EXPECT_EQ(signals, std::vector<std::string>(9, "PersistenceDisableException"));
    EXPECT_EQ(Done(manager.LoadSelectionWorkRecordCount("u", "p1")), 0);
}

TEST_F(CloudStoreManagerTest, TheSourceFollowsTheDeviceAndTheProbe) {
    using Platform::Cloud::ReadSource;
    // An ordinary device uses the default source when online and the cache when offline. A
    // deprecated device may use the server alone, so offline it has no source left and the call
    // throws.
    EXPECT_EQ(manager.GetSource(true), ReadSource::Default);
    EXPECT_EQ(manager.GetSource(false), ReadSource::Cache);
    deprecated = true;
    EXPECT_EQ(manager.GetSource(true), ReadSource::Server);
    EXPECT_THROW(manager.GetSource(false), Platform::OperationCanceledException);
    // GetSource sends the signal itself before it throws, which is why a canceled load needs no
    // further report for this case.
    EXPECT_EQ(signals, std::vector<std::string>{"PersistenceDisableException"});
}

TEST_F(CloudStoreManagerTest, PlayLogReadsGiveTheNewestHundredNewestFirst) {
    // The logs get the seconds 1000 to 1149 in rising order. The newest hundred therefore run from
    // 1149 down to 1050, and the oldest fifty are cut off. The mission number 1 + i % 10 stays
    // within 1 to 10.
    for (int i = 0; i < 150; ++i) {
        SelectionWorkPlayLogEntity log("w1", 1 + i % 10);
        log.e = Timestamp{1'000 + i, 0};
        ASSERT_TRUE(Done(manager.AddSelectionWorkPlayLog("u", "p1", log)).has_value());
    }
    auto logs = Done(manager.LoadSelectionWorkPlayLog("u", "p1"));
    ASSERT_EQ(logs.size(), 100u);
    EXPECT_EQ(logs.front().e.seconds, 1'149);
    EXPECT_EQ(logs.back().e.seconds, 1'050);
    EXPECT_TRUE(Done(manager.LoadThemeWorkPlayLog("u", "p1")).empty());

    // A failed query is only shown as an empty history.
    refusing->queryFailure = CloudException(ErrorKind::Internal, "boom");
    // Unlike the record lists, this load neither cancels nor signals when its query fails, so
    // callers cannot tell a failure from an empty history.
    EXPECT_TRUE(Done(manager.LoadSelectionWorkPlayLog("u", "p1")).empty());
    EXPECT_TRUE(signals.empty());
}

TEST_F(CloudStoreManagerTest, PerAccountLoadFailuresAreClassifiedIntoSignals) {
    struct Case {
        const char* name;
        ErrorKind kind;
        const char* message;
        bool state;  // the state load, else the preference load
        const char* signal;  // nullptr: the task fails without a signal
    };
    // The same PERMISSION_DENIED text with the kind Internal gives different results: the state
    // load turns it into a signal, while the preference load does not recognise it and faults. A
    // failure that fits no known kind faults as well.
    const Case cases[] = {
        {"permission", ErrorKind::MissingOrInsufficientPermissions, "Missing or insufficient permissions.", false,
         "MissingOrInsufficientPermissionsException"},
        {"denied text on state", ErrorKind::Internal, "PERMISSION_DENIED", true, "MissingOrInsufficientPermissionsException"},
        {"denied text on preference", ErrorKind::Internal, "PERMISSION_DENIED", false, nullptr},
        {"server", ErrorKind::FailedToGetDocumentsFromServer, "unreachable", true, "FailedToGetDocumentsFromServerException"},
        {"other", ErrorKind::DatabaseDamaged, "damaged", false, nullptr},
    };
    for (const Case& c : cases) {
        // The cases share one fixture, so signals left from the case before would spoil the
        // comparison.
        signals.clear();
        refusing->queryFailure = CloudException(c.kind, c.message);
        Platform::TaskStatus status;
        // The two loads return tasks of different types, so each branch checks its own task and
        // passes just the status on.
        if (c.state) {
            auto t = manager.LoadPlayerStateEntities("u");
            status = t.Status();
            if (status == TaskStatus::Faulted) {
                // A faulted task has to hand the original CloudException to whoever takes its
                // result.
                EXPECT_THROW(t.GetResult(), CloudException) << c.name;
            }
        } else {
            auto t = manager.LoadPlayerPreferenceEntities("u");
            status = t.Status();
            if (status == TaskStatus::Faulted) {
                EXPECT_THROW(t.GetResult(), CloudException) << c.name;
            }
        }
        // A recognised failure cancels the task and sends one signal; any other faults the task
        // and sends none. A caller is thus told in one way, never in both.
        if (c.signal) {
            EXPECT_EQ(status, TaskStatus::Canceled) << c.name;
            EXPECT_EQ(signals, std::vector<std::string>{c.signal}) << c.name;
        } else {
            EXPECT_EQ(status, TaskStatus::Faulted) << c.name;
            EXPECT_TRUE(signals.empty()) << c.name;
        }
    }
}

// Each failure leaves the store as one signal (never also as an exception) and opens its own dialog; the
// client's words count as the kind they name.
TEST_F(CloudStoreManagerTest, EachFailureBecomesOneSignalAndTheDialogOfItsKind) {
    struct Case {
        const char* name;
        CloudException failure;
        // Writes and reads need separate columns: an unreachable server or a damaged file gives
        // the general write signal when saving, but a signal of its own or the general read signal
        // when loading.
        const char* writeSignal;
        const char* readSignal;
        ErrorType readDialog;
    };
    // The rows named "words" carry the kind Internal, so the message alone has to decide. The last
    // row uses wording that belongs to neither permissions, server nor network, and it must fall
    // back to the general signals.
    const Case cases[] = {
        {"permission kind", CloudException(ErrorKind::MissingOrInsufficientPermissions, "refused"), "MissingOrInsufficientPermissionsException",
         "MissingOrInsufficientPermissionsException", ErrorType::COMMON_ACCOUNT},
        {"permission words", CloudException(ErrorKind::Internal, "Missing or insufficient permissions."),
         "MissingOrInsufficientPermissionsException", "MissingOrInsufficientPermissionsException", ErrorType::COMMON_ACCOUNT},
        {"server kind", CloudException(ErrorKind::FailedToGetDocumentsFromServer, "unreachable"), ErrorSignal::FailedToWriteDocument,
         "FailedToGetDocumentsFromServerException", ErrorType::NETWORK},
        {"server words", CloudException(ErrorKind::Internal, "Failed to get documents from server."), ErrorSignal::FailedToWriteDocument,
         "FailedToGetDocumentsFromServerException", ErrorType::NETWORK},
        {"network kind", CloudException(ErrorKind::NetworkError, "cut"), "NetworkErrorHasOccurredException", "NetworkErrorHasOccurredException",
         ErrorType::NETWORK},
        {"network words", CloudException(ErrorKind::Internal, "Network error (such as timeout) has occurred."), "NetworkErrorHasOccurredException",
         "NetworkErrorHasOccurredException", ErrorType::NETWORK},
        {"full disk", CloudException(ErrorKind::ResourceExhausted, "disk is full"), ErrorSignal::DiskFull, ErrorSignal::DiskFull, ErrorType::OUT_OF_SPACE},
        {"damaged file", CloudException(ErrorKind::DatabaseDamaged, "damaged"), ErrorSignal::FailedToWriteDocument, ErrorSignal::FailedToReadDocument,
         ErrorType::DEFAULT},
        {"the words of another kind", CloudException(ErrorKind::Internal, "The email address is badly formatted"), ErrorSignal::FailedToWriteDocument,
         ErrorSignal::FailedToReadDocument, ErrorType::DEFAULT},
    };
    AddChild("p1", "はな");
    for (const Case& c : cases) {
        // Adds the case name to any failure message inside the loop, so the checks below need not
        // repeat it.
        SCOPED_TRACE(c.name);
        signals.clear();
        refusing->commitFailure = c.failure;
        EXPECT_FALSE(Done(manager.UpdatePlayerState("u", "p1", PlayerStateEntity("w1", ""))));
        refusing->commitFailure.reset();
        EXPECT_EQ(signals, std::vector<std::string>{c.writeSignal});

        signals.clear();
        // The single load goes through GetDocument and the list load through RunQuery, so both
        // failures are set to make each of them fail.
        refusing->readFailure = c.failure;
        refusing->queryFailure = c.failure;
        auto single = manager.LoadSelectionWorkRecordEntity("u", "p1", "w1");
        auto list = manager.LoadSelectionWorkRecordEntities("u", "p1");
        // Resetting before the statuses are checked is fine, because both failures were thrown
        // during the calls above.
        refusing->readFailure.reset();
        refusing->queryFailure.reset();
        EXPECT_EQ(single.Status(), TaskStatus::Canceled);
        EXPECT_EQ(list.Status(), TaskStatus::Canceled);
        // The next line reads signals[0], so the test must stop here if the signals are not as
        // expected.
        ASSERT_EQ(signals, std::vector<std::string>(2, c.readSignal));
        EXPECT_EQ(ErrorHandlingManager::GetErrorType(signals[0]), c.readDialog);
    }
}

TEST_F(CloudStoreManagerTest, ServerTimeIsTheStampTheServerWrote) {
    // Asking for the time writes a document for the account and reads it back; its one field holds
    // the resolved stamp and no longer the placeholder.
    auto time = Done(manager.GetServerTimeStampAsync("u"));
    EXPECT_EQ(time, UserDataTest::kServerTime.ToTimePoint());
    EXPECT_EQ(Stored("timestamp/v1/users/u").size(), 1u);
    EXPECT_TRUE(Stored("timestamp/v1/users/u").at("time_stamp").AsTimestamp().has_value());
    EXPECT_TRUE(crashes->reports.empty());
}

TEST_F(CloudStoreManagerTest, ServerTimeFallsBackToTheDeviceWhenItCannotBeRead) {
    // A deprecated device without a connection has no source to read from, so reading the server
    // time is bound to fail.
    deprecated = true;
    online = false;
    const auto before = std::chrono::system_clock::now();
    auto time = Done(manager.GetServerTimeStampAsync("u"));
    // The task still completes and gives the device's own time, which cannot lie before the moment
    // noted above. The failure is not hidden: it leaves one signal and one crash report.
    EXPECT_GE(time, before);
    EXPECT_EQ(signals, std::vector<std::string>{"PersistenceDisableException"});
    ASSERT_EQ(crashes->reports.size(), 1u);
    // No account id in the report.
    EXPECT_EQ(crashes->reports[0].find("users/u"), std::string::npos);
}

}  // namespace
