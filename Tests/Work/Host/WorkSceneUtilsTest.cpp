/*
 * Checks how a run is graded, what a plain start record holds, which crash report keys are set,
 * and above all the road from a cleared work to the next scene. The road tests hand in a play log
 * and an effect that end only when the test completes their sources, then step the engine and look
 * at which scene opened. The callbacks write their names into one shared list, so its order shows
 * the order of the road. Failures of forgotten tasks arrive through a global handler in a static
 * list, which has to be emptied and unhooked around each test.
 */
#include "Base/Scripts/System/WorkSceneUtils/WorkSceneUtils.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>
#include "Base/Scenes/MissionSelectScene/MissionSelectSceneData.h"
#include "Base/Scenes/WorkSelectScene/WorkSelectSceneData.h"
#include "Base/Scripts/Scene/Common/WorkSceneData/WorkSceneData.h"
#include "Base/Scripts/System/Analytics/CrashReportWithLog.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IHasWorkStatus.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Tests/Support/WorkPlayer/MenuCatchers.h"

namespace MyProject {
namespace {


// The cases sit on the borders: 0 misses is AllCorrect, 1 to 3 FewMistakes, 4 and more
// ManyMistakes. A negative count is not taken for zero but gets the lowest grade.
TEST(WorkSceneUtils, GradesTheMissesOfTheWholeRun) {
    struct Case {
        int misses;
        WorkResult expected;
    };
    for (const Case& c : {Case{0, WorkResult::AllCorrect}, Case{1, WorkResult::FewMistakes}, Case{3, WorkResult::FewMistakes},
                          Case{4, WorkResult::ManyMistakes}, Case{40, WorkResult::ManyMistakes}, Case{-1, WorkResult::ManyMistakes}}) {
        EXPECT_EQ(WorkSceneUtils::GetWorkResult(c.misses), c.expected) << c.misses;
    }
}

TEST(WorkSceneData, ThePlainRecordIsMissionOneLeftHandedWithoutConfirmation) {
    const WorkSceneData data;
    EXPECT_EQ(data.WorkId.Value(), "");
    EXPECT_EQ(data.MissionNumber.Value(), 1);
    EXPECT_TRUE(data.IsLeftHanded);
    EXPECT_FALSE(data.IsEnableBackCheckDialog);
    // One check for four callbacks: it fails as soon as one of them is set, but does not tell
    // which.
    EXPECT_FALSE(data.OnClickClearButton || data.OnClickBackButton || data.OnAddPlayLogAsync || data.OnWorkFadeInAsync);
}

// The return types are qualified because the methods bear the same names as the types and hide
// them inside the class. Mission 7 and task 6 differ, so swapped keys would be noticed.
struct FixedStatus final : IHasWorkStatus {
    MyProject::WorkId WorkId() const override { return MyProject::WorkId("number_1"); }
    MyProject::MissionNumber MissionNumber() const override { return MyProject::MissionNumber(7); }
    int CurrentTaskNumber() const override { return 6; }
};

TEST(WorkSceneUtils, CrashKeysNameTheRunningWorkInOrderAndEmptyOnLeaving) {
    Platform::Engine engine;
    std::vector<std::pair<std::string, std::string>> keys;
    CrashReportWithLog::OnLog() = [&](const std::string& k, const std::string& v) { keys.emplace_back(k, v); };
    WorkSceneUtils::SetCrashReportCustomKey(FixedStatus());
    // The overload without a status sets the same three keys to empty text, so a later crash is
    // not blamed on a work already left.
    WorkSceneUtils::SetCrashReportCustomKey();
    using Keys = std::vector<std::pair<std::string, std::string>>;
    // Comparing the whole list checks names, values and order at once, and that nothing beyond
    // these six entries was logged.
    EXPECT_EQ(keys, (Keys{{"work_id", "number_1"}, {"mission_number", "7"}, {"task_number", "6"}, {"work_id", ""}, {"mission_number", ""},
                          {"task_number", ""}}));
}

// Failures that reach the app's error handler from forgotten tasks.
std::vector<std::string>& Reported() {
    // Static, so it outlives a single test; ClearRoadTest::SetUp empties it.
    static std::vector<std::string> lines;
    return lines;
}
// An exception_ptr gives access to its exception only by rethrowing it, hence the throw and catch
// just to read the message.
void Collect(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& x) {
        Reported().push_back(x.what());
    }
}

// A host node, the mission-select and work-select scenes as catchers, and the clear road's calls written down.
class ClearRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Log::SetEcho(false);
        Reported().clear();
        // The list is emptied before the handler goes in, so a line left by an earlier test cannot
        // count here. The old handler is kept for TearDown to put back.
        m_oldHandler = Platform::TaskFailures::SetHandler(&Collect);
    }
    void TearDown() override {
        Platform::TaskFailures::SetHandler(m_oldHandler);
        Platform::Log::SetEcho(true);
    }
    // Fixes mission 3 and the grade FewMistakes, which LogInto and the record checks rely on. The
    // callbacks passed on write into this fixture's list.
    Platform::Task<> Clear(std::function<Platform::Task<>()> effect, WorkSceneUtils::ComponentAction onClear, WorkCommon::OnAddPlayLogAsync log,
                           WorkId workId = WorkId("test_work")) {
        return WorkSceneUtils::ClearAsyncImpl(host, std::move(workId), MissionNumber(3), WorkResult::FewMistakes, std::move(effect),
                                              [this] { calls.push_back("stop title"); }, std::move(onClear), std::move(log));
    }
    // "log" is written before the wait, so it marks the start of the play log and not its end.
    // Wrong arguments change the text, which makes the comparisons of the list fail. The source is
    // held by reference and has to live as long as the log runs.
    WorkCommon::OnAddPlayLogAsync LogInto(Platform::TaskCompletionSource<>& source) {
        return [this, &source](Platform::Component* c, WorkResult r) -> Platform::Task<> {
            calls.push_back(c == host && r == WorkResult::FewMistakes ? "log" : "log with wrong arguments");
            co_await source.GetTask();
        };
    }

    // The order of these members counts: the menus need the engine, the two references point into
    // the menus, and the host node is created while the engine exists. Destruction goes the other
    // way round.
    Platform::Engine engine;
    WorkPlayerSupport::MenuCatchers menus{engine};
    WorkPlayerSupport::SceneRecords<MissionSelectSceneData>& missionSelect = menus.missionSelect;
    WorkPlayerSupport::SceneRecords<WorkSelectSceneData>& workSelect = menus.workSelect;
    Platform::Node* hostNode = Platform::Node::Create("Host");
    Platform::Component* host = hostNode->AddComponent<Platform::Component>();
    std::vector<std::string> calls;

private:
    Platform::TaskFailures::Handler m_oldHandler = nullptr;
};

TEST_F(ClearRoadTest, TapsAreBlockedOnlyWhileTheRoadStartsAndTheReturnWaitsForLogAndEffect) {
    // Neither source is completed yet, so the log and the effect both hang until the test lets
    // them go, one at a time.
    Platform::TaskCompletionSource<> log, effect;
    bool blockedInEffect = false;
    Platform::Task<> road = Clear(
        [&]() -> Platform::Task<> {
            blockedInEffect = TapBlocker::IsBlock();
            co_await effect.GetTask();
        },
        nullptr, LogInto(log));
    // With an effect given, the road's own task is done as soon as both have started; the wait for
    // them and the return run on behind it.
    EXPECT_TRUE(road.IsCompleted());
    EXPECT_TRUE(blockedInEffect) << "the effect starts inside the road's start";
    EXPECT_FALSE(TapBlocker::IsBlock());
    EXPECT_EQ(calls, std::vector<std::string>{"log"}) << "the log starts before the effect";
    log.TrySetResult();
    engine.Step(3);
    EXPECT_EQ(missionSelect.count, 0) << "the effect has not ended";
    effect.TrySetResult();
    engine.Step(3);
    // Asserted because the record is dereferenced below, and there is none before mission select
    // has been opened.
    ASSERT_EQ(missionSelect.count, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"log", "stop title"}));
    const MissionSelectSceneData& record = *missionSelect.record;
    EXPECT_EQ(record.WorkId().Value(), "test_work");
    EXPECT_TRUE(record.IsClearMission());
    EXPECT_EQ(record.ClearMissionNumber(), MissionNumber(3));
    EXPECT_TRUE(record.IsSkipSpeechWorkName());
    EXPECT_TRUE(record.IsSkipTween());
    EXPECT_FALSE(record.PlayerData() || !record.WorkDatas().empty() || record.BackMissionNumber() || record.WorkCategoryColorId() != "");
    EXPECT_EQ(record.OldSealId(), -1) << "no old seal passed";
    EXPECT_TRUE(record.MissionDatas().empty());
    ASSERT_TRUE(record.OnBack());
    // The first pair of parentheses fetches the callback, the second calls it. It has to open work
    // select for the same work.
    record.OnBack()();
    engine.Step(3);
    ASSERT_EQ(workSelect.count, 1);
    EXPECT_EQ(workSelect.record->WorkId.Value(), "test_work");
    EXPECT_EQ(workSelect.record->WorkLevel, 0);
    EXPECT_FALSE(workSelect.record->IsReset || workSelect.record->IsBackFromWorkSearchScene || workSelect.record->OnBack);
    // The return runs detached from the road's task, so a failure in it would show up only in this
    // list.
    EXPECT_TRUE(Reported().empty());
}

// The log is already complete and the effect ends at once, so the road has nothing to wait for.
// The title is stopped before the callback, which receives the host.
TEST_F(ClearRoadTest, AClearCallbackReplacesMissionSelect) {
    Platform::TaskCompletionSource<> log;
    log.TrySetResult();
    Platform::Task<> road = Clear([]() -> Platform::Task<> { co_return; }, [&](Platform::Component* c) { calls.push_back(c == host ? "clear" : "?"); },
                                  LogInto(log));
    engine.Step(3);
    EXPECT_TRUE(road.IsCompleted());
    EXPECT_EQ(calls, (std::vector<std::string>{"log", "stop title", "clear"}));
    EXPECT_EQ(missionSelect.count, 0);
}

// The opposite of the road with an effect: here the log is awaited within the road itself, so its
// task stays open and taps stay blocked until the log is done.
TEST_F(ClearRoadTest, WithoutEffectTheRoadAwaitsTheLogUnderTheTapBlock) {
    Platform::TaskCompletionSource<> log;
    Platform::Task<> road = Clear(nullptr, nullptr, LogInto(log));
    EXPECT_FALSE(road.IsCompleted());
    EXPECT_TRUE(TapBlocker::IsBlock());
    log.TrySetResult();
    engine.Step(3);
    EXPECT_TRUE(road.IsCompleted());
    EXPECT_FALSE(TapBlocker::IsBlock());
    EXPECT_EQ(missionSelect.count, 1);
}

// The id is a single space, not empty text: a blank id counts as unset too.
TEST_F(ClearRoadTest, AnUnsetWorkWithoutPlayLogSavesNothingAndStillReturns) {
    Platform::Task<> road = Clear([]() -> Platform::Task<> { co_return; }, nullptr, nullptr, WorkId(" "));
    engine.Step(3);
    EXPECT_TRUE(road.IsCompleted());
    EXPECT_EQ(missionSelect.count, 1) << "no player layer is installed: a save would have failed";
    EXPECT_TRUE(Reported().empty());
}

// A failed play log, then the end of the effect: the child leaves only once the effect has ended, and
// a failure other than the store's own is reported. Each case on a fresh road, host and menus: the
// mission select a road opens replaces the scene, the host included.
class FailedPlayLogTest : public ClearRoadTest, public ::testing::WithParamInterface<int> {};

// The parameter is an index into the cases below. Case 0 fails with a cancellation and expects no
// report; case 1 fails with "disk full" and expects exactly that one line.
TEST_P(FailedPlayLogTest, StillLetsTheChildLeaveOnceTheEffectHasEnded) {
    struct Case {
        const char* what;
        std::exception_ptr failure;
        std::vector<std::string> reports;
    };
    const Case cases[] = {
        {"a store failure, signalled by the store", std::make_exception_ptr(Platform::OperationCanceledException()), {}},
        {"any other failure", std::make_exception_ptr(std::runtime_error("disk full")), {"disk full"}},
    };
    const Case& c = cases[GetParam()];
    Platform::TaskCompletionSource<> log, effect;
    Clear([&]() -> Platform::Task<> { co_await effect.GetTask(); }, nullptr, LogInto(log)).Forget();
    // The log fails only after the road has started, while the effect is still pending, so the
    // failure must not cut the effect short.
    log.TrySetException(c.failure);
    engine.Step(3);
    EXPECT_EQ(missionSelect.count, 0) << c.what << ": the effect is still showing";
    effect.TrySetResult();
    engine.Step(3);
    EXPECT_EQ(missionSelect.count, 1) << c.what;
    EXPECT_EQ(Reported(), c.reports) << c.what;
}

// The values are the indices of the cases in the test, so a further case also needs its number
// here.
INSTANTIATE_TEST_SUITE_P(ClearRoadTest, FailedPlayLogTest, ::testing::Values(0, 1));

TEST_F(ClearRoadTest, AHostThatIsGoneReturnsNowhere) {
    Platform::TaskCompletionSource<> log, effect;
    log.TrySetResult();
    Clear([&]() -> Platform::Task<> { co_await effect.GetTask(); }, nullptr, LogInto(log)).Forget();
    // The host goes while the effect is still pending, and the step lets the destruction take hold
    // before the effect ends.
    Platform::Destroy(hostNode);
    engine.Step();
    effect.TrySetResult();
    engine.Step(3);
    EXPECT_EQ(missionSelect.count, 0);
    // Counts this one entry, since "log" is already in the list from the start of the road.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "stop title"), 0);
}

}  // namespace
}  // namespace MyProject
