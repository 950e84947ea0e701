/*
 * Checks that the "WithLog" wrappers forward each storage call of a player to the matching member
 * while a named "Network" handle is held, and that the handle is released however the call ends.
 * Most tests send calls through a recording fake, whose optional gate keeps a member suspended so
 * that handle, token and owner can be examined mid-call. A table of calls covers the plain
 * forwarding in both the token form and the owner form, and separate tests cover failure,
 * cancellation, a missing owner and object lifetime. A second fixture repeats the key cancellation
 * cases against real storage. The shared watch object ties it together: its events hold the handle
 * count after each change, so one complete call reads as 1, then 0.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Base/Scripts/Generated/UserData/IPlayerExtensionMethods.h"
#include "Base/Scripts/Generated/UserData/WrapperTestSupport.h"
#include "Base/Scripts/UserData/Interface/IPlayerState.h"
#include "Base/Scripts/UserData/Interface/ISelectionWorkPlayLog.h"
#include "Base/Scripts/UserData/Interface/ISelectionWorkRecord.h"
#include "Base/Scripts/UserData/Interface/IThemeWorkRecord.h"
#include "Base/Scripts/UserData/Interface/IWorkPlayCount.h"
#include "Base/Scripts/UserData/Interface/WorkPlayCountCreator.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/TaskCompletionSource.h"

using namespace MyProject;
using E = MyProject::IPlayerExtensionMethods;
using WrapperTest::NetworkWatch;
using WrapperTest::Outcome;

namespace {

// Only the id matters here: Show prints it, so a recorded call reveals which record was handed on.
// The remaining overrides return empty spans or do nothing, just enough to make the type concrete.
struct FakeSelectionRecord final : ISelectionWorkRecord {
    explicit FakeSelectionRecord(std::string id) : workId(std::move(id)) {}
    const std::string& WorkId() const override { return workId; }
    std::span<const bool> Completes() const override { return {}; }
    std::span<const int32_t> Seals() const override { return {}; }
    void SetSeal(int32_t, int32_t) override {}
    std::string workId;
};

// The label is not part of IThemeWorkRecord, which offers no id to print. Show therefore has to
// cast back to this type to identify a record.
struct FakeThemeRecord final : IThemeWorkRecord {
    explicit FakeThemeRecord(std::string l) : label(std::move(l)) {}
    std::span<const bool> Completes() const override { return {}; }
    std::span<const int32_t> Seals() const override { return {}; }
    std::optional<std::chrono::system_clock::time_point> FinishedAt() const override { return std::nullopt; }
    void SetSeal(int32_t, int32_t) override {}
    std::string label;
};

// The separator is added only once the result has text, so {"a1", "a2"} becomes "a1|a2" and an
// empty list becomes "". Leading empty strings leave no trace: {"", "a"} gives "a".
std::string Join(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& x : v) s += (s.empty() ? "" : "|") + x;
    return s;
}
// A number always prints at least one character, so unlike the string version no element can
// vanish: {4, 6} gives "4|6".
std::string Join(const std::vector<int32_t>& v) {
    std::string s;
    for (int32_t x : v) s += (s.empty() ? "" : "|") + std::to_string(x);
    return s;
}
std::string Show(const std::shared_ptr<ISelectionWorkRecord>& r) { return r ? r->WorkId() : "null"; }
// The cast is unchecked. Any non-null theme record that reaches a FakePlayer must be a
// FakeThemeRecord, or reading the label is undefined behaviour.
std::string Show(const std::shared_ptr<IThemeWorkRecord>& r) { return r ? static_cast<FakeThemeRecord&>(*r).label : "null"; }
// Results appear as their numeric value in the expected calls, so FewMistakes shows as 1 and
// ManyMistakes as 2.
std::string Show(WorkResult r) { return std::to_string(static_cast<int>(r)); }

// A child that records each storage call as "Member(args)" together with the newest "Network" handle at
// that moment; its members wait for the gate when one is set.
class FakePlayer final : public IPlayer {
public:
    // Keeps a reference to the watch, not a copy, so the watch must outlive the player.
    explicit FakePlayer(const NetworkWatch& watch) : m_watch(watch) {}

    const std::string& PlayerId() const override { return m_id; }
    std::optional<std::chrono::system_clock::time_point> CreatedAt() const override { return std::nullopt; }

    // Filled on entry, before any wait on the gate, so a call shows up here even while the member
    // is still suspended or if it later fails.
    std::vector<std::string> calls;
    // Runs parallel to calls: entry i is the newest handle name when call i came in.
    std::vector<std::string> handles;
    // Filled only when a member reaches its end. A name in calls but not here means the member is
    // suspended, failed or was cancelled.
    std::vector<std::string> finished;
    // Values passed to the set-seal actions that the play log members hand out.
    std::vector<int32_t> seals;
    // Empty means members run straight through. It has to be set before the call, because Enter
    // looks at it once on the way in.
    std::optional<Platform::TaskCompletionSource<void>> gate;
    // What SavePreference returns; a test sets it to false to see a refusal travel through the
    // wrapper.
    bool saveResult = true;

    // The members below share this shape: Enter records the call and may suspend, then Leave notes
    // completion and passes the result on. If the gate fails or is cancelled, the await throws and
    // Leave is not reached.
    Platform::Task<bool> SavePreference() override {
        co_await Enter("SavePreference", "");
        co_return Leave("SavePreference", saveResult);
    }
    Platform::Task<bool> SaveState() override {
        co_await Enter("SaveState", "");
        co_return Leave("SaveState", true);
    }
    Platform::Task<std::shared_ptr<ISelectionWorkRecord>> LoadSelectionWorkRecord(std::string workId) override {
        co_await Enter("LoadSelectionWorkRecord", workId);
        // The template argument is spelled out because deduction would pick the pointer to the
        // fake type; this way the conversion to the interface pointer happens on the way into
        // Leave.
        co_return Leave<std::shared_ptr<ISelectionWorkRecord>>("LoadSelectionWorkRecord", std::make_shared<FakeSelectionRecord>(workId));
    }
    Platform::Task<AddPlayLogResult> AddSelectionWorkPlayLog(std::string workId, int32_t missionNumber, WorkResult result,
                                                             std::shared_ptr<ISelectionWorkRecord> record) override {
        co_await Enter("AddSelectionWorkPlayLog", workId + "," + std::to_string(missionNumber) + "," + Show(result) + "," + Show(record));
        // The mission number comes back as the progress, so a test can recognise its own argument
        // in the result. The action captures this as a raw pointer, so the player must still exist
        // when the action is called.
        co_return Leave("AddSelectionWorkPlayLog", AddPlayLogResult{missionNumber, [this](int32_t s) { seals.push_back(s); }});
    }
    Platform::Task<AddPlayLogResult> AddSelectionWorkPlayLogAndCount(std::string workId, int32_t missionNumber, WorkResult result,
                                                                     std::shared_ptr<ISelectionWorkRecord> record, std::string date,
                                                                     std::shared_ptr<IWorkPlayCount> count) override {
        // The count is read and put into the text before the await, so the record shows its value
        // at the call. A newly created count prints as 0, a missing one as "null".
        const std::string args = workId + "," + std::to_string(missionNumber) + "," + Show(result) + "," + Show(record) + "," + date + "," +
                                 (count ? std::to_string(count->Count()) : "null");
        co_await Enter("AddSelectionWorkPlayLogAndCount", args);
        co_return Leave("AddSelectionWorkPlayLogAndCount", AddPlayLogResult{missionNumber, [this](int32_t s) { seals.push_back(s); }});
    }
    Platform::Task<bool> UpdateSelectionWorkMissionSeal(std::string workId, int32_t missionNumber, int32_t seal,
                                                        std::shared_ptr<ISelectionWorkRecord> record) override {
        co_await Enter("UpdateSelectionWorkMissionSeal",
                       workId + "," + std::to_string(missionNumber) + "," + std::to_string(seal) + "," + Show(record));
        co_return Leave("UpdateSelectionWorkMissionSeal", true);
    }
    Platform::Task<std::shared_ptr<IThemeWorkRecord>> LoadThemeWorkRecord(std::string themeId) override {
        co_await Enter("LoadThemeWorkRecord", themeId);
        co_return Leave<std::shared_ptr<IThemeWorkRecord>>("LoadThemeWorkRecord", std::make_shared<FakeThemeRecord>(themeId));
    }
    Platform::Task<AddPlayLogResult> AddThemeWorkPlayLog(std::string themeId, int32_t stageNumber, std::string workId,
                                                         int32_t missionNumber, WorkResult result,
                                                         std::shared_ptr<IThemeWorkRecord> record) override {
        const std::string args = themeId + "," + std::to_string(stageNumber) + "," + workId + "," + std::to_string(missionNumber) + "," +
                                 Show(result) + "," + Show(record);
        co_await Enter("AddThemeWorkPlayLog", args);
        // Theme play logs echo the stage number as progress, not the mission number. A stage of 12
        // with mission 1 therefore yields 12.
        co_return Leave("AddThemeWorkPlayLog", AddPlayLogResult{stageNumber, [this](int32_t s) { seals.push_back(s); }});
    }
    Platform::Task<AddPlayLogResult> AddThemeWorkPlayLogAndCount(std::string themeId, int32_t stageNumber, std::string workId, int32_t missionNumber,
                                                                 WorkResult result, std::shared_ptr<IThemeWorkRecord> record, std::string date,
                                                                 std::shared_ptr<IWorkPlayCount> count) override {
        const std::string args = themeId + "," + std::to_string(stageNumber) + "," + workId + "," + std::to_string(missionNumber) + "," +
                                 Show(result) + "," + Show(record) + "," + date + "," + (count ? std::to_string(count->Count()) : "null");
        co_await Enter("AddThemeWorkPlayLogAndCount", args);
        co_return Leave("AddThemeWorkPlayLogAndCount", AddPlayLogResult{stageNumber, [this](int32_t s) { seals.push_back(s); }});
    }
    Platform::Task<bool> UpdateThemeWorkStageSeal(std::string themeId, int32_t stageNumber, int32_t seal,
                                                  std::shared_ptr<IThemeWorkRecord> record) override {
        co_await Enter("UpdateThemeWorkStageSeal",
                       themeId + "," + std::to_string(stageNumber) + "," + std::to_string(seal) + "," + Show(record));
        co_return Leave("UpdateThemeWorkStageSeal", true);
    }
    Platform::Task<std::vector<std::shared_ptr<ISelectionWorkPlayLog>>> LoadSelectionWorkPlayLog() override {
        co_await Enter("LoadSelectionWorkPlayLog", "");
        co_return Leave("LoadSelectionWorkPlayLog", std::vector<std::shared_ptr<ISelectionWorkPlayLog>>{});
    }
    Platform::Task<std::vector<std::shared_ptr<IThemeWorkPlayLog>>> LoadThemeWorkPlayLog() override {
        co_await Enter("LoadThemeWorkPlayLog", "");
        co_return Leave("LoadThemeWorkPlayLog", std::vector<std::shared_ptr<IThemeWorkPlayLog>>{});
    }
    Platform::Task<std::shared_ptr<IWorkPlayCount>> LoadWorkPlayCount(std::string date) override {
        co_await Enter("LoadWorkPlayCount", date);
        co_return Leave("LoadWorkPlayCount", WorkPlayCountCreator::Create());
    }
    Platform::Task<bool> UpdateWorkPlayCount(std::string date, std::shared_ptr<IWorkPlayCount> count) override {
        // Worked out before the await (Platform/Tasks/README.md, compiler workarounds).
        const std::string shown = count ? std::to_string(count->Count()) : "null";
        co_await Enter("UpdateWorkPlayCount", date + "," + shown);
        co_return Leave("UpdateWorkPlayCount", true);
    }
    Platform::Task<WorkPlayCounts> LoadWorkPlayCounts() override {
        co_await Enter("LoadWorkPlayCounts", "");
        co_return Leave("LoadWorkPlayCounts", WorkPlayCounts{});
    }
    Platform::Task<int64_t> LoadSelectionWorkRecordCount() override {
        co_await Enter("LoadSelectionWorkRecordCount", "");
        // The value is larger than 32 bits can hold, so narrowing anywhere on the way back would
        // change it. The explicit int64_t fixes the type of T whatever type the literal has on the
        // platform.
        co_return Leave<int64_t>("LoadSelectionWorkRecordCount", 5'000'000'000);
    }
    Platform::Task<std::vector<std::shared_ptr<ISelectionWorkRecord>>> LoadSelectionWorkRecords() override {
        co_await Enter("LoadSelectionWorkRecords", "");
        co_return Leave("LoadSelectionWorkRecords", std::vector<std::shared_ptr<ISelectionWorkRecord>>{});
    }
    Platform::Task<bool> AddUnlockEffectViewedAchievementIdsAsync(std::vector<std::string> ids) override {
        // The ids are joined in the order received, so a reordered or shortened list gives a
        // different recorded call.
        co_await Enter("AddUnlockEffectViewedAchievementIdsAsync", Join(ids));
        co_return Leave("AddUnlockEffectViewedAchievementIdsAsync", true);
    }
    Platform::Task<bool> RemoveUnlockEffectViewedAchievementIdsAsync(std::vector<std::string> ids) override {
        co_await Enter("RemoveUnlockEffectViewedAchievementIdsAsync", Join(ids));
        co_return Leave("RemoveUnlockEffectViewedAchievementIdsAsync", true);
    }
    Platform::Task<bool> AddCollectionViewedAchievementIdsAsync(std::vector<std::string> ids) override {
        co_await Enter("AddCollectionViewedAchievementIdsAsync", Join(ids));
        co_return Leave("AddCollectionViewedAchievementIdsAsync", true);
    }
    Platform::Task<bool> RemoveCollectionViewedAchievementIdsAsync(std::vector<std::string> ids) override {
        co_await Enter("RemoveCollectionViewedAchievementIdsAsync", Join(ids));
        co_return Leave("RemoveCollectionViewedAchievementIdsAsync", true);
    }
    Platform::Task<void> AddComprehensionTestPlayLog(std::string testId, int32_t correctAnswerCount) override {
        co_await Enter("AddComprehensionTestPlayLog", testId + "," + std::to_string(correctAnswerCount));
        // Leave needs a value to return, so members without a result add their name directly. It
        // still happens after Enter, which keeps the meaning of finished the same.
        finished.push_back("AddComprehensionTestPlayLog");
    }
    Platform::Task<void> CompleteSelectionWorkForDebug(std::vector<std::string> workIds, std::vector<int32_t> progresses) override {
        co_await Enter("CompleteSelectionWorkForDebug", Join(workIds) + "," + Join(progresses));
        finished.push_back("CompleteSelectionWorkForDebug");
    }
    Platform::Task<void> CompleteThemeWorkForDebug(std::vector<std::string> themeIds, std::vector<int32_t> progresses) override {
        co_await Enter("CompleteThemeWorkForDebug", Join(themeIds) + "," + Join(progresses));
        finished.push_back("CompleteThemeWorkForDebug");
    }

private:
    // The strings are taken by value so that they live in the coroutine frame. Both lists are
    // filled before the gate is awaited, which lets a test inspect a call that is still pending.
    // The handle name is sampled here because the wrapper must already hold its handle when the
    // member starts.
    Platform::Task<void> Enter(std::string member, std::string args) {
        calls.push_back(member + "(" + args + ")");
        handles.push_back(m_watch.Newest());
        if (gate) {
            auto wait = gate->GetTask();
            // Completion of the gate resumes the member. An exception or cancellation set on the
            // gate is thrown here and goes on through the member that awaits Enter.
            co_await wait;
        }
    }
    // Called in the co_return expression, after Enter has completed, so the name is recorded just
    // before the result is handed to the task.
    template <class T>
    T Leave(const char* member, T value) {
        finished.push_back(member);
        return value;
    }

    const NetworkWatch& m_watch;
    std::string m_id = "fake-child";
};

// A child that overrides nothing: every storage member throws at the call.
class BarePlayer final : public IPlayer {
public:
    // The two overrides are what it takes to instantiate the class; the storage members keep the
    // bodies inherited from IPlayer.
    const std::string& PlayerId() const override { return m_id; }
    std::optional<std::chrono::system_clock::time_point> CreatedAt() const override { return std::nullopt; }

private:
    std::string m_id = "bare-child";
};

// Turns a task of any result type into Task<void>, so that wrappers with different results fit one
// function signature in the table. Only the value is dropped: an exception thrown by the await
// still ends the outer task. The task is a by-value parameter, so the coroutine frame keeps it for
// as long as the wait lasts.
template <class T>
Platform::Task<void> Discard(Platform::Task<T> task) {
    co_await task;
}

// The order of the members matters. The fake refers to the watch, so the watch is declared first
// and destroyed later, and the owner component can only be added once its node exists.
class IPlayerExtensionMethodsTest : public ::testing::Test {
protected:
    // The echo switch is static and would outlast the fixture, so TearDown turns it on again for
    // the tests that follow.
    void SetUp() override { Platform::Log::SetEcho(false); }
    void TearDown() override { Platform::Log::SetEcho(true); }

    Platform::Engine engine;
    NetworkWatch watch;
    std::shared_ptr<FakePlayer> fake = std::make_shared<FakePlayer>(watch);
    Platform::Node* ownerNode = Platform::Node::Create("owner");
    WrapperTest::Owner* owner = ownerNode->AddComponent<WrapperTest::Owner>();
};

using P = std::shared_ptr<IPlayer>;
using C = const Platform::Component*;

// One wrapper pair: the member it must reach, the call the fake must record, and a call of each form.
struct WrapperCase {
    // Serves twice: as the key for counting distinct members and as the handle name expected while
    // the call runs.
    const char* member;
    // The exact text FakePlayer must record, arguments included. It is written out by hand so that
    // a swapped or lost argument makes the comparison fail.
    const char* call;
    // Leaves the token argument out, so this form also exercises the wrapper's default.
    std::function<Platform::Task<void>(P)> tokenForm;
    // Passes the same arguments as the token form with the owner placed after the player, so both
    // forms must produce the same recorded call.
    std::function<Platform::Task<void>(P, C)> ownerForm;
};

// Each row pairs an expected text with two calls. Neighbouring numbers differ on purpose of the
// comparison: stage 3 and mission 2 give "t1,3,w1,2", while a wrapper that swapped them would
// record "t1,2,w1,3". A new asynchronous member needs a row here and a higher count in the test
// that walks the table.
std::vector<WrapperCase> AllWrappers() {
    // The lambdas that use these locals capture them by copy, because the returned table outlives
    // this function. For the records the copy is a shared pointer, so both forms pass the same
    // object.
    const auto sel = std::make_shared<FakeSelectionRecord>("rec-w1");
    const auto theme = std::make_shared<FakeThemeRecord>("rec-t1");
    const std::vector<std::string> ids{"a1", "a2"};
    return {
        {"AddCollectionViewedAchievementIdsAsync", "AddCollectionViewedAchievementIdsAsync(a1|a2)",
         [=](P p) { return Discard(E::AddCollectionViewedAchievementIdsAsyncWithLog(p, ids)); },
         [=](P p, C o) { return Discard(E::AddCollectionViewedAchievementIdsAsyncWithLog(p, o, ids)); }},
        {"AddComprehensionTestPlayLog", "AddComprehensionTestPlayLog(ct1,4)",
         [](P p) { return Discard(E::AddComprehensionTestPlayLogWithLog(p, "ct1", 4)); },
         [](P p, C o) { return Discard(E::AddComprehensionTestPlayLogWithLog(p, o, "ct1", 4)); }},
        {"AddSelectionWorkPlayLog", "AddSelectionWorkPlayLog(w1,2,1,rec-w1)",
         [=](P p) { return Discard(E::AddSelectionWorkPlayLogWithLog(p, "w1", 2, WorkResult::FewMistakes, sel)); },
         [=](P p, C o) { return Discard(E::AddSelectionWorkPlayLogWithLog(p, o, "w1", 2, WorkResult::FewMistakes, sel)); }},
        {"AddSelectionWorkPlayLogAndCount", "AddSelectionWorkPlayLogAndCount(w1,2,1,rec-w1,2024-05-01,0)",
         [=](P p) { return Discard(E::AddSelectionWorkPlayLogAndCountWithLog(p, "w1", 2, WorkResult::FewMistakes, sel, "2024-05-01", WorkPlayCountCreator::Create())); },
         [=](P p, C o) {
             // A fresh count is created inside the call, so each run starts from zero and the
             // expected text ends in ",0".
             return Discard(E::AddSelectionWorkPlayLogAndCountWithLog(p, o, "w1", 2, WorkResult::FewMistakes, sel, "2024-05-01", WorkPlayCountCreator::Create()));
         }},
        {"AddThemeWorkPlayLog", "AddThemeWorkPlayLog(t1,3,w1,2,2,rec-t1)",
         [=](P p) { return Discard(E::AddThemeWorkPlayLogWithLog(p, "t1", 3, "w1", 2, WorkResult::ManyMistakes, theme)); },
         [=](P p, C o) { return Discard(E::AddThemeWorkPlayLogWithLog(p, o, "t1", 3, "w1", 2, WorkResult::ManyMistakes, theme)); }},
        {"AddThemeWorkPlayLogAndCount", "AddThemeWorkPlayLogAndCount(t1,3,w1,2,2,rec-t1,2024-05-01,0)",
         [=](P p) {
             return Discard(E::AddThemeWorkPlayLogAndCountWithLog(p, "t1", 3, "w1", 2, WorkResult::ManyMistakes, theme, "2024-05-01", WorkPlayCountCreator::Create()));
         },
         [=](P p, C o) {
             return Discard(
                 E::AddThemeWorkPlayLogAndCountWithLog(p, o, "t1", 3, "w1", 2, WorkResult::ManyMistakes, theme, "2024-05-01", WorkPlayCountCreator::Create()));
         }},
        {"AddUnlockEffectViewedAchievementIdsAsync", "AddUnlockEffectViewedAchievementIdsAsync(a1|a2)",
         [=](P p) { return Discard(E::AddUnlockEffectViewedAchievementIdsAsyncWithLog(p, ids)); },
         [=](P p, C o) { return Discard(E::AddUnlockEffectViewedAchievementIdsAsyncWithLog(p, o, ids)); }},
        {"CompleteSelectionWorkForDebug", "CompleteSelectionWorkForDebug(w1|w2,4|6)",
         [](P p) { return Discard(E::CompleteSelectionWorkForDebugWithLog(p, {"w1", "w2"}, {4, 6})); },
         [](P p, C o) { return Discard(E::CompleteSelectionWorkForDebugWithLog(p, o, {"w1", "w2"}, {4, 6})); }},
        {"CompleteThemeWorkForDebug", "CompleteThemeWorkForDebug(t1|t2,4|6)",
         [](P p) { return Discard(E::CompleteThemeWorkForDebugWithLog(p, {"t1", "t2"}, {4, 6})); },
         [](P p, C o) { return Discard(E::CompleteThemeWorkForDebugWithLog(p, o, {"t1", "t2"}, {4, 6})); }},
        {"LoadSelectionWorkPlayLog", "LoadSelectionWorkPlayLog()", [](P p) { return Discard(E::LoadSelectionWorkPlayLogWithLog(p)); },
         [](P p, C o) { return Discard(E::LoadSelectionWorkPlayLogWithLog(p, o)); }},
        {"LoadSelectionWorkRecord", "LoadSelectionWorkRecord(w1)", [](P p) { return Discard(E::LoadSelectionWorkRecordWithLog(p, "w1")); },
         [](P p, C o) { return Discard(E::LoadSelectionWorkRecordWithLog(p, o, "w1")); }},
        {"LoadSelectionWorkRecordCount", "LoadSelectionWorkRecordCount()",
         [](P p) { return Discard(E::LoadSelectionWorkRecordCountWithLog(p)); },
         [](P p, C o) { return Discard(E::LoadSelectionWorkRecordCountWithLog(p, o)); }},
        {"LoadSelectionWorkRecords", "LoadSelectionWorkRecords()", [](P p) { return Discard(E::LoadSelectionWorkRecordsWithLog(p)); },
         [](P p, C o) { return Discard(E::LoadSelectionWorkRecordsWithLog(p, o)); }},
        {"LoadThemeWorkPlayLog", "LoadThemeWorkPlayLog()", [](P p) { return Discard(E::LoadThemeWorkPlayLogWithLog(p)); },
         [](P p, C o) { return Discard(E::LoadThemeWorkPlayLogWithLog(p, o)); }},
        {"LoadThemeWorkRecord", "LoadThemeWorkRecord(t1)", [](P p) { return Discard(E::LoadThemeWorkRecordWithLog(p, "t1")); },
         [](P p, C o) { return Discard(E::LoadThemeWorkRecordWithLog(p, o, "t1")); }},
        {"LoadWorkPlayCount", "LoadWorkPlayCount(2024-05-01)", [](P p) { return Discard(E::LoadWorkPlayCountWithLog(p, "2024-05-01")); },
         [](P p, C o) { return Discard(E::LoadWorkPlayCountWithLog(p, o, "2024-05-01")); }},
        {"LoadWorkPlayCounts", "LoadWorkPlayCounts()", [](P p) { return Discard(E::LoadWorkPlayCountsWithLog(p)); },
         [](P p, C o) { return Discard(E::LoadWorkPlayCountsWithLog(p, o)); }},
        {"RemoveCollectionViewedAchievementIdsAsync", "RemoveCollectionViewedAchievementIdsAsync(a1|a2)",
         [=](P p) { return Discard(E::RemoveCollectionViewedAchievementIdsAsyncWithLog(p, ids)); },
         [=](P p, C o) { return Discard(E::RemoveCollectionViewedAchievementIdsAsyncWithLog(p, o, ids)); }},
        {"RemoveUnlockEffectViewedAchievementIdsAsync", "RemoveUnlockEffectViewedAchievementIdsAsync(a1|a2)",
         [=](P p) { return Discard(E::RemoveUnlockEffectViewedAchievementIdsAsyncWithLog(p, ids)); },
         [=](P p, C o) { return Discard(E::RemoveUnlockEffectViewedAchievementIdsAsyncWithLog(p, o, ids)); }},
        {"SavePreference", "SavePreference()", [](P p) { return Discard(E::SavePreferenceWithLog(p)); },
         [](P p, C o) { return Discard(E::SavePreferenceWithLog(p, o)); }},
        {"SaveState", "SaveState()", [](P p) { return Discard(E::SaveStateWithLog(p)); },
         [](P p, C o) { return Discard(E::SaveStateWithLog(p, o)); }},
        // The record left out: the member receives none.
        {"UpdateSelectionWorkMissionSeal", "UpdateSelectionWorkMissionSeal(w1,2,7,null)",
         [](P p) { return Discard(E::UpdateSelectionWorkMissionSealWithLog(p, "w1", 2, 7)); },
         [](P p, C o) { return Discard(E::UpdateSelectionWorkMissionSealWithLog(p, o, "w1", 2, 7)); }},
        {"UpdateThemeWorkStageSeal", "UpdateThemeWorkStageSeal(t1,3,7,null)",
         [](P p) { return Discard(E::UpdateThemeWorkStageSealWithLog(p, "t1", 3, 7)); },
         [](P p, C o) { return Discard(E::UpdateThemeWorkStageSealWithLog(p, o, "t1", 3, 7)); }},
        {"UpdateWorkPlayCount", "UpdateWorkPlayCount(2024-05-01,0)",
         [](P p) { return Discard(E::UpdateWorkPlayCountWithLog(p, "2024-05-01", WorkPlayCountCreator::Create())); },
         [](P p, C o) { return Discard(E::UpdateWorkPlayCountWithLog(p, o, "2024-05-01", WorkPlayCountCreator::Create())); }},
    };
}

// Runs both forms of each row against the fake and compares member, arguments, handle name and
// handle count. A wrapper that forwards to a neighbouring member fails on the recorded call, and
// one that labels its handle wrongly fails on the name.
TEST_F(IPlayerExtensionMethodsTest, EveryWrapperCallsItsOwnMemberUnderAHandleNamedAfterIt) {
    const auto cases = AllWrappers();
    std::set<std::string> members;
    // The set drops duplicates, so a row copied without changing its member name lowers the total
    // instead of passing unnoticed.
    for (const auto& c : cases) members.insert(c.member);
    EXPECT_EQ(members.size(), 24u) << "one pair per asynchronous member";

    for (const auto& c : cases) {
        for (bool ownerForm : {false, true}) {
            SCOPED_TRACE(std::string(c.member) + (ownerForm ? " (owner form)" : " (token form)"));
            // A new player and cleared events for each run let the checks demand exactly one call
            // and exactly one rise and fall of the count.
            auto player = std::make_shared<FakePlayer>(watch);
            watch.ClearEvents();
            auto task = ownerForm ? c.ownerForm(player, owner) : c.tokenForm(player);
            EXPECT_EQ(Outcome(task), "ok");
            EXPECT_EQ(player->calls, std::vector<std::string>{c.call});
            EXPECT_EQ(player->handles, std::vector<std::string>{c.member});
            // The count went up to 1 when the handle was taken and back to 0 on release. A second
            // handle or a leaked one would give a different sequence.
            EXPECT_EQ(watch.Events(), (std::vector<int>{1, 0}));
        }
    }
}

// The table test discards results, so the values themselves are checked here: a false, a 64-bit
// number, an object and a struct that carries an action.
TEST_F(IPlayerExtensionMethodsTest, ResultsPassThroughUnchanged) {
    fake->saveResult = false;
    EXPECT_FALSE(E::SavePreferenceWithLog(fake, owner).GetResult()) << "a refusal is not turned into success";
    // Cut down to 32 bits, this count would come back as 705,032,704.
    EXPECT_EQ(E::LoadSelectionWorkRecordCountWithLog(fake, owner).GetResult(), 5'000'000'000) << "64-bit count kept";
    EXPECT_EQ(E::LoadSelectionWorkRecordWithLog(fake, owner, "w9").GetResult()->WorkId(), "w9");

    // Stage 12 and mission 1 differ so that the progress of 12 can only stem from the stage number
    // the fake echoes. The record argument is left out here.
    AddPlayLogResult played = E::AddThemeWorkPlayLogWithLog(fake, owner, "t1", 12, "w1", 1, WorkResult::AllCorrect).GetResult();
    EXPECT_EQ(played.progress, 12);
    // Stops the test before an empty action could be called two lines further down.
    ASSERT_TRUE(played.setSeal);
    played.setSeal(5);
    EXPECT_EQ(fake->seals, std::vector<int32_t>{5}) << "the set-seal action reaches the member's play log";
}

// Holds SavePreference at the gate, checks that the handle is there, then ends the member in four
// ways. The handle has to go in each of them, and the task has to report the matching outcome.
TEST_F(IPlayerExtensionMethodsTest, TheHandleLivesExactlyAsLongAsTheMember) {
    struct Case {
        const char* name;
        // Ends the suspended member. The token source is passed along for the case in which the
        // caller cancels before the member is done.
        std::function<void(FakePlayer&, Platform::CancellationTokenSource&)> finish;
        const char* outcome;
    };
    const std::vector<Case> cases{
        {"member succeeds", [](FakePlayer& p, auto&) { p.gate->TrySetResult(); }, "ok"},
        {"member fails in its task",
         [](FakePlayer& p, auto&) { p.gate->TrySetException(std::make_exception_ptr(std::runtime_error("disk full"))); },
         "failed: disk full"},
        {"member cancels itself", [](FakePlayer& p, auto&) { p.gate->TrySetCanceled(); }, "canceled"},
        {"caller cancels meanwhile",
         [](FakePlayer& p, Platform::CancellationTokenSource& cts) {
             // Cancelling comes first, while the member still waits; only then is the gate opened.
             // The member itself succeeds, yet the caller gets "canceled".
             cts.Cancel();
             p.gate->TrySetResult();
         },
         "canceled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto player = std::make_shared<FakePlayer>(watch);
        // The gate must exist before the wrapper is called, otherwise the member would run to its
        // end at once and the pending state could not be observed.
        player->gate.emplace();
        // A source of its own for each case, so a cancellation in one does not carry over into
        // another.
        Platform::CancellationTokenSource cts;
        watch.ClearEvents();

        auto task = E::SavePreferenceWithLog(player, cts.Token());
        EXPECT_EQ(Outcome(task), "pending");
        EXPECT_EQ(watch.Names(), std::vector<std::string>{"SavePreference"});
        // Only the rise has been recorded so far; the drop to 0 must wait until the member has
        // ended.
        EXPECT_EQ(watch.Events(), std::vector<int>{1});

        c.finish(*player, cts);
        EXPECT_EQ(Outcome(task), c.outcome);
        EXPECT_EQ(watch.Count(), 0);
        EXPECT_EQ(watch.Events(), (std::vector<int>{1, 0})) << "one change event at each step";
    }
}

// Here the member throws at the call itself, so there is no member task to await. The handle was
// already taken by then, and the exception must both release it and end up in the returned task.
TEST_F(IPlayerExtensionMethodsTest, AFailureAtTheCallReleasesTheHandle) {
    auto task = E::SaveStateWithLog(std::make_shared<BarePlayer>(), owner);
    EXPECT_EQ(Outcome(task), "not implemented");
    EXPECT_EQ(watch.Events(), (std::vector<int>{1, 0}));
}

// The owner's end does not interrupt the storage call. The task stays pending with its handle held
// until the member completes, and only then reports the cancellation in place of the result.
TEST_F(IPlayerExtensionMethodsTest, DestroyingTheOwnerMidCallLetsTheMemberFinishAndCancelsTheCaller) {
    // Suspends the member so that the owner can be destroyed between its start and its end.
    fake->gate.emplace();
    auto task = E::AddSelectionWorkPlayLogWithLog(fake, owner, "w1", 2, WorkResult::AllCorrect);
    Platform::DestroyImmediate(ownerNode);
    EXPECT_EQ(Outcome(task), "pending") << "the member is still running";
    EXPECT_EQ(watch.Count(), 1);

    fake->gate->TrySetResult();
    // The member ran past the gate to its end, so the work was done although the caller is told it
    // was cancelled.
    EXPECT_EQ(fake->finished, std::vector<std::string>{"AddSelectionWorkPlayLog"});
    EXPECT_EQ(Outcome(task), "canceled") << "no progress and no set-seal action reach the caller";
    EXPECT_EQ(watch.Events(), (std::vector<int>{1, 0}));
}

// An owner that is unusable from the start stops the call before the handle is taken and before
// the child is touched. This differs from an owner lost mid-call, where the member carries on.
TEST_F(IPlayerExtensionMethodsTest, AMissingOrDestroyedOwnerCancelsBeforeAnythingIsRead) {
    Platform::Node* goneNode = Platform::Node::Create("gone");
    auto* gone = goneNode->AddComponent<WrapperTest::Owner>();
    Platform::DestroyImmediate(goneNode);
    // Removes one component while its node lives on, so the ended component itself has to be
    // noticed, not just a destroyed node.
    auto* removed = ownerNode->AddComponent<WrapperTest::Owner>();
    Platform::DestroyImmediate(removed);

    const std::vector<std::pair<const char*, C>> owners{{"no owner", nullptr}, {"node destroyed", gone}, {"component destroyed", removed}};
    for (const auto& [name, o] : owners) {
        SCOPED_TRACE(name);
        auto task = E::LoadWorkPlayCountWithLog(fake, o, "2024-05-01");
        // No gate is set, so a member that had been reached would have shown up in the fake's
        // calls. The check after the loop confirms that none was.
        EXPECT_EQ(Outcome(task), "canceled") << "at once";
    }
    EXPECT_TRUE(fake->calls.empty());
    EXPECT_TRUE(watch.Events().empty()) << "the counter never changed";
}

// A fired token is treated differently from a missing owner: the member still runs under a handle,
// and the cancellation shows only in the outcome.
TEST_F(IPlayerExtensionMethodsTest, ATokenFiredBeforeTheCallStillLetsTheMemberRun) {
    auto task = E::SaveStateWithLog(fake, Platform::CancellationToken::Canceled());
    // Checked before the outcome is asked for, which shows that the member already ran during the
    // call.
    EXPECT_EQ(fake->finished, std::vector<std::string>{"SaveState"});
    EXPECT_EQ(Outcome(task), "canceled");
    EXPECT_EQ(watch.Events(), (std::vector<int>{1, 0}));
}

// The handle comes first and the null child is noticed afterwards, so the count still rises and
// falls once. The failure arrives through the task.
TEST_F(IPlayerExtensionMethodsTest, ANullChildFailsAfterTheHandleWasTaken) {
    std::vector<std::string> namesAtChange;
    // Notes the newest handle name at each change: "SavePreference" when the handle is taken, and
    // an empty name once none is left.
    watch.onChange = [&] { namesAtChange.push_back(watch.Newest()); };
    auto task = E::SavePreferenceWithLog(nullptr, owner);
    EXPECT_EQ(Outcome(task), "null");
    EXPECT_EQ(namesAtChange, (std::vector<std::string>{"SavePreference", ""}));
    EXPECT_EQ(watch.Count(), 0);
}

// The wrapper has to own the child for the length of the call, since the caller may drop its last
// pointer while the member is suspended.
TEST_F(IPlayerExtensionMethodsTest, TheCallKeepsTheChildAliveUntilTheMemberEnds) {
    fake->gate.emplace();
    // Copied out because the fixture's pointer is moved away below and is null afterwards. The
    // copy completes the same task that the member waits on.
    auto gate = *fake->gate;
    std::weak_ptr<FakePlayer> alive = fake;
    auto task = E::SavePreferenceWithLog(std::move(fake), owner);
    EXPECT_FALSE(alive.expired()) << "the caller let go of the child while the save runs";
    gate.TrySetResult();
    EXPECT_EQ(Outcome(task), "ok");
    // The finished task is let go before the child is expected to be gone, so nothing kept by the
    // task can hold the child.
    task = {};
    EXPECT_TRUE(alive.expired());
}

// With the real store: the effect of a call stands when its caller has gone.
class IPlayerExtensionMethodsStoreTest : public IPlayerExtensionMethodsTest {
protected:
    // Must come before child, whose initializer calls into it; members are initialized in the
    // order they are declared.
    WrapperTest::RealAccount account;
    std::shared_ptr<IPlayer> child = account.SignedInWithChild();
};

// The owner ends between taking the handle and reaching the store. The caller sees a cancellation,
// while progress and play log are written all the same.
TEST_F(IPlayerExtensionMethodsStoreTest, APlayLogCancelledByTheOwnersEndIsStillStored) {
    ASSERT_NE(child, nullptr);
    // The owner goes the moment the call has taken its handle, before the store is reached.
    watch.onChange = [this] {
        // The hook also runs on release, when the count is 0; the test for 1 limits the
        // destruction to the moment the handle is taken.
        if (watch.Count() == 1) Platform::DestroyImmediate(ownerNode);
    };
    auto task = E::AddSelectionWorkPlayLogWithLog(child, owner, "w1", 1, WorkResult::AllCorrect);
    // Has to be cleared before the load further down. That call takes a handle too, so the hook
    // would see a count of 1 again and destroy the node a second time.
    watch.onChange = nullptr;
    EXPECT_EQ(Outcome(task), "canceled");
    EXPECT_EQ(watch.Count(), 0);

    EXPECT_EQ(child->GetSelectionWorkProgress("w1"), 1) << "progress written";
    // Uses the form without an owner, because the fixture's owner is gone by now and passing it
    // would cancel the load at once.
    auto logs = E::LoadSelectionWorkPlayLogWithLog(child).GetResult();
    ASSERT_EQ(logs.size(), 1u) << "play log added";
    // The set-seal action was part of the result the caller did not receive, so the stored log
    // keeps the value 0.
    EXPECT_EQ(logs[0]->SealId(), 0) << "no seal was ever set into it";
}

// The write must go through even if the token fired beforehand. Checking the child in memory would
// prove nothing, as the test changed it there itself, so the players are loaded again.
TEST_F(IPlayerExtensionMethodsStoreTest, AStateSaveWithAFiredTokenIsStillWritten) {
    ASSERT_NE(child, nullptr);
    child->State().LatestSelectionWorkId("w3");
    auto task = E::SaveStateWithLog(child, Platform::CancellationToken::Canceled());
    EXPECT_EQ(Outcome(task), "canceled");

    auto reread = UserDataTest::Done(account.manager.GetUser()->LoadPlayers());
    ASSERT_EQ(reread.size(), 1u);
    // Guards the check that follows: if the load returned the same object, "w3" could simply be
    // the value set above.
    EXPECT_NE(reread[0], child) << "read back from storage, not the cached child";
    EXPECT_EQ(reread[0]->State().LatestSelectionWorkId(), "w3");
}

// Covers a member without a result, where success can only be seen by loading the players again
// and a refusal only by the task's outcome.
TEST_F(IPlayerExtensionMethodsStoreTest, ATestResultReachesTheStoreAndARefusedOneFailsThroughTheWrapper) {
    ASSERT_NE(child, nullptr);
    auto task = E::AddComprehensionTestPlayLogWithLog(child, owner, "ct1", 3);
    EXPECT_EQ(Outcome(task), "ok");
    EXPECT_EQ(watch.Events(), (std::vector<int>{1, 0}));
    auto reread = UserDataTest::Done(account.manager.GetUser()->LoadPlayers());
    ASSERT_EQ(reread.size(), 1u);
    EXPECT_EQ(reread[0]->GetComprehensionTestCorrectAnswerCount("ct1"), 3);

    // A negative answer count is refused by the real child, and the message that names the
    // argument passes through the wrapper unchanged.
    auto refused = E::AddComprehensionTestPlayLogWithLog(child, owner, "ct1", -1);
    EXPECT_EQ(Outcome(refused), "failed: correctAnswerCount");
    EXPECT_EQ(watch.Count(), 0) << "the handle is given back on failure";
}

}  // namespace
