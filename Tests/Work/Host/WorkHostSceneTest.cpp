/*
 * Plays test works in the mix and canvas host scenes and checks the order of the parts, the
 * counting of misses, the grade, failed starts and the background. The fixture opens a host whose
 * tweens and title are recorders, steps the engine through the player, and then reads the
 * recorders, the logged errors and the reported task numbers. Tests that need several openings
 * build a player for each case instead. The recorders are process-wide, so the fixture empties
 * them before each test, and counts are read only after the engine has run far enough.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include "Base/Scenes/WorkCanvasScene/WorkCanvasScene.h"
#include "Base/Scenes/WorkMixScene/WorkMixScene.h"
#include "Base/Scripts/System/Analytics/CrashReportWithLog.h"
#include "Base/Scripts/System/SaveData/PlayerSaveDataManager.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/System/WorkBackground/WorkBackgroundComponent.h"
#include "Base/Scripts/Work/Common/WorkMiss.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Host/HostParts.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

using HostTest::RecordingTitle;
using HostTest::RecordingTween;
using WorkPlayerSupport::WorkPlayer;

// The folder with the rewritten scene comes first, followed by the contents of the test works. The
// parts object owns that folder, so callers declare it before the player and it outlives the
// player.
std::vector<WorkPlayerSupport::TestWorkContent> ContentsWith(const HostTest::HostWithParts& parts) {
    std::vector<WorkPlayerSupport::TestWorkContent> contents{parts.Content()};
    for (const auto& c : TestWork::AllContents()) contents.push_back(c);
    return contents;
}

// A host scene with recording stand-ins for the shell's parts, playing the test work.
template <class THost>
class HostSceneTest : public ::testing::Test {
protected:
    // The members, player included, are already constructed here, but no work is open yet, so the
    // reset and both listeners are in place before a host starts.
    void SetUp() override {
        Platform::Log::SetEcho(false);
        RecordingTween::Reset();
        errorId = Platform::Log::Subscribe([this](const std::string& m, const std::string&, Platform::LogType t) {
            if (t == Platform::LogType::Error) errors.push_back(m);
        });
        // Other keys pass through here too; only the task number is kept, in the order it is
        // reported.
        CrashReportWithLog::OnLog() = [this](const std::string& k, const std::string& v) {
            if (k == "task_number") taskKeys.push_back(v);
        };
    }
    void TearDown() override {
        Platform::Log::Unsubscribe(errorId);
        Platform::Log::SetEcho(true);
    }
    // Returns false when the work does not open, and the reason is then in player.Failure(). The
    // scene keeps its usual name while its content comes from the rewritten file.
    bool Open(const char* workId = TestWork::TEST_WORK_ID, int mission = 1) {
        options.sceneName = SceneName();
        options.sceneFile = parts.SceneFile();
        return player.Open(WorkId(workId), MissionNumber(mission), options);
    }
    static std::string SceneName() { return std::is_same_v<THost, WorkMixScene> ? "WorkMixScene" : "WorkCanvasScene"; }
    // Looked up afresh on each call, and nullptr when there is no node with the scene's name, as
    // after the host has left.
    THost* Host() {
        Platform::Node* node = Platform::UITestInput::Find(SceneName());
        return node ? node->GetComponent<THost>() : nullptr;
    }
    // Plays() returns a fresh map, so indexing it with a part that never ran gives 0 and adds
    // nothing to the records.
    int Plays(const std::string& part) { return RecordingTween::Plays()[part]; }
    int Count(const std::string& call) {
        const auto& calls = RecordingTitle::Calls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }

    // Before the player: its engine reports to them until it goes.
    std::vector<std::string> errors;
    std::vector<std::string> taskKeys;
    uint64_t errorId = 0;
    // Must stay above player: the player's initializer reads it, and members are destroyed in
    // reverse order, so the folder's owner goes after the player.
    HostTest::HostWithParts parts{SceneName()};
    WorkPlayer player{ContentsWith(parts)};
    WorkPlayerSupport::PlayOptions options;
};

using WorkMixSceneTest = HostSceneTest<WorkMixScene>;
using WorkCanvasSceneTest = HostSceneTest<WorkCanvasScene>;

TEST_F(WorkMixSceneTest, AMissionPlaysItsPartsInOrderAndTheFifthAnswerSetsNoSixthTask) {
    ASSERT_TRUE(Open()) << player.Failure();
    EXPECT_EQ(Plays("HeaderSideIn"), 1);
    EXPECT_EQ(Plays("WorkAreaIn"), 1);
    EXPECT_EQ(Plays("HeaderCenterIn"), 1);
    EXPECT_EQ(Count("speak"), 1) << "the first title is spoken once the task has played in";
    for (int task = 1; task <= 5; ++task) ASSERT_TRUE(player.PlayTask(TestWork::Finder(), 0)) << player.Failure();
    const auto result = player.Finish();
    EXPECT_EQ(result.missionSelectLoads, 1);
    EXPECT_EQ(Plays("Star"), 5) << "the fifth answer still plays the star";
    // Five tasks have four changes between them, so the exit and entrance tweens run four times
    // while the star runs five.
    EXPECT_EQ(Plays("TaskOut1"), 4);
    EXPECT_EQ(Plays("WorkAreaOut"), 4);
    EXPECT_EQ(Plays("TaskIn"), 4);
    EXPECT_EQ(Plays("TaskOut2"), 0);
    EXPECT_EQ(Plays("ClearEffect"), 1);
    EXPECT_EQ(Count("speak"), 5) << "no sixth task is set up";
    // The start, one per right answer, then emptied when the scene went.
    EXPECT_EQ(taskKeys, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", ""}));
}

// The first argument of Answer picks the exit: with true the task leaves by TaskOut2 alone, in
// place of TaskOut1 and WorkAreaOut. The next task still enters by TaskIn.
TEST_F(WorkMixSceneTest, AFadeOnlyAnswerLeavesTheWorkAreaInPlace) {
    ASSERT_TRUE(Open()) << player.Failure();
    Host()->Answer(true, nullptr).Forget();
    // Answer was not awaited, so the engine runs until task 2 is ready; the limit ends the test if
    // that never happens.
    ASSERT_TRUE(player.Engine().RunUntil([&] { return player.IsTaskReady(2); }, 200000));
    EXPECT_EQ(Plays("TaskOut2"), 1);
    EXPECT_EQ(Plays("TaskOut1"), 0);
    EXPECT_EQ(Plays("WorkAreaOut"), 0);
    EXPECT_EQ(Plays("TaskIn"), 1);
}

TEST_F(WorkMixSceneTest, ASecondRightAnswerForOneTaskAndAnAnswerAfterTheClearAreIgnored) {
    ASSERT_TRUE(Open()) << player.Failure();
    WorkMixScene* host = Host();
    // Three answers for task 1: two before the engine moves and one a step later, so both the
    // same-frame repeat and the repeat during the running answer are covered.
    host->Answer().Forget();
    host->Answer().Forget();
    player.Step();
    host->Answer().Forget();
    ASSERT_TRUE(player.Engine().RunUntil([&] { return player.IsTaskReady(2); }, 200000));
    // Extra frames give a wrongly accepted repeat time to move on to task 3 or play a second star
    // before the checks.
    player.Step(120);
    EXPECT_EQ(player.CurrentTaskNumber(), 2);
    EXPECT_EQ(Plays("Star"), 1);
    for (int task = 2; task <= 5; ++task) ASSERT_TRUE(player.PlayTask(TestWork::Finder(), 0)) << player.Failure();
    // The clear effect stands in for 0.1 s: the host is still up while it plays.
    Platform::Ref<WorkMixScene> alive(host);
    // The reference is tested before it is used, because the host can be destroyed while the
    // engine runs; the wait then fails instead of reading a dead host.
    ASSERT_TRUE(player.Engine().RunUntil([&] { return alive && alive->IsCleared(); }, 600));
    host->Answer().Forget();
    // This miss raises the count to 1, yet the result below is still AllCorrect, which shows that
    // the grade was fixed earlier.
    host->Miss();
    EXPECT_EQ(host->MissCount(), 1) << "a miss after the clear still counts";
    const auto result = player.Finish();
    EXPECT_EQ(result.missionSelectLoads, 1);
    EXPECT_EQ(result.storedPlayLogs, 1);
    EXPECT_EQ(result.workResult, WorkResult::AllCorrect) << "the grade is taken when the clear starts";
    EXPECT_EQ(Plays("Star"), 5);
}

TEST_F(WorkMixSceneTest, MissesFromTheControllerAndFromAWidgetBothCount) {
    ASSERT_TRUE(Open()) << player.Failure();
    // No engine step lies between this call and the check, so the count has to arrive
    // synchronously.
    WorkMiss::Count();
    EXPECT_EQ(player.MissCount(), 1) << "a widget's miss reaches the running host at once";
    // Two wrong answers come before the right one, so the total is 1 + 2 = 3, and the single star
    // belongs to the right answer.
    ASSERT_TRUE(player.PlayTask(TestWork::Finder(), 2)) << player.Failure();
    EXPECT_EQ(player.MissCount(), 3);
    EXPECT_EQ(Plays("Star"), 1) << "a wrong answer plays nothing";
}

// The grade handed to the play log is taken from the misses of both roads, each call one miss; once the
// host has gone, a widget's miss reaches nothing.
TEST(WorkHostMisses, EveryMissCallCountsOnceTowardsTheGrade) {
    struct Case {
        const char* hostScene;
        int widgetMisses;
        // Wrong answers given before the right one, for tasks 1 to 5 in order.
        std::array<int, 5> controllerMisses;
        WorkResult grade;
    };
    // The totals are 0, 1, 3, 4 and 4, which pins the border between FewMistakes and ManyMistakes
    // to lie between 3 and 4. The third row reaches 3 as 1 + 2 and the fourth reaches 4 as 2 + 1 +
    // 1, so a road that was dropped or counted twice would change a grade or the total.
    const std::vector<Case> cases{
        {"WorkMixScene", 0, {0, 0, 0, 0, 0}, WorkResult::AllCorrect},
        {"WorkMixScene", 1, {0, 0, 0, 0, 0}, WorkResult::FewMistakes},
        {"WorkCanvasScene", 1, {0, 2, 0, 0, 0}, WorkResult::FewMistakes},
        {"WorkMixScene", 2, {1, 0, 0, 0, 1}, WorkResult::ManyMistakes},
        {"WorkCanvasScene", 4, {0, 0, 0, 0, 0}, WorkResult::ManyMistakes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hostScene) + " widget misses " + std::to_string(c.widgetMisses));
        // Each case gets its own scene folder and player, so no misses or play logs carry over.
        // The parts are again declared first, to outlive the player.
        HostTest::HostWithParts parts{c.hostScene};
        WorkPlayer player{ContentsWith(parts)};
        WorkPlayerSupport::PlayOptions options;
        options.sceneName = c.hostScene;
        options.sceneFile = parts.SceneFile();
        ASSERT_TRUE(player.Open(WorkId(TestWork::TEST_WORK_ID), MissionNumber(1), options)) << player.Failure();
        for (int i = 0; i < c.widgetMisses; ++i) WorkMiss::Count();
        int total = c.widgetMisses;
        for (int misses : c.controllerMisses) {
            ASSERT_TRUE(player.PlayTask(TestWork::Finder(), misses)) << player.Failure();
            total += misses;
        }
        // Checked before Finish, while the host that holds the count is still there to be asked.
        EXPECT_EQ(player.MissCount(), total);
        const auto result = player.Finish();
        EXPECT_EQ(result.workResult, c.grade);
        EXPECT_EQ(result.storedPlayLogs, 1);
        EXPECT_EQ(WorkMiss::Counter(), nullptr) << "the host that left is no longer the counter";
    }
}

TEST_F(WorkMixSceneTest, AFailingSetUpLogsOneLineNamingTheTaskAndReleasesTheTaps) {
    EXPECT_FALSE(Open(TestWork::THROWING_WORK_ID));
    // The whole message is compared, not a part of it: the work, mission, task id and task number
    // each have a line, and the text of the thrown exception comes last.
    const std::string expected =
        "例外が発生しました。\nwork_id: test_throwing_work\nmission_number: 1\ntask_id: 11\ntask_number: 1\n\nbroken task";
    // Exactly one match is required, so the same failure logged again on its way up would fail
    // here. Other error lines are allowed.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), expected), 1) << (errors.empty() ? "" : errors.front());
    // A failed set-up leaves the host node in the scene, so its state can still be read.
    ASSERT_NE(Host(), nullptr);
    EXPECT_FALSE(Host()->IsInitialized());
    EXPECT_FALSE(TapBlocker::IsBlock());
    EXPECT_EQ(Plays("HeaderCenterIn"), 0) << "no play-in after a failed first set-up";
}

TEST_F(WorkMixSceneTest, LeavingDuringTheStarCancelsTheAnswer) {
    ASSERT_TRUE(Open()) << player.Failure();
    // The task is kept rather than forgotten, because its status is read after the host has been
    // destroyed.
    Platform::Task<> answer = Host()->Answer();
    // Two frames let the answer get under way without letting the 0.1 s star finish.
    player.Step(2);
    Platform::Destroy(Host()->GetNode());
    ASSERT_TRUE(player.Engine().RunUntil([&] { return answer.IsCompleted(); }, 60));
    // Completed alone is not enough: an answer that ran on to its normal end would also be
    // completed, so the status has to be Canceled.
    EXPECT_EQ(answer.Status(), Platform::TaskStatus::Canceled);
    EXPECT_FALSE(TapBlocker::IsBlock());
    EXPECT_EQ(taskKeys.back(), "");
}

TEST(WorkMixSceneBackground, ABlankBackgroundPathShowsTheFirstBackgroundOfTheTable) {
    Platform::Log::SetEcho(false);
    struct Case {
        const char* path;
        const char* shown;
    };
    // The second path is a space followed by the full-width space U+3000, so blank covers more
    // than ASCII spaces. The third path is a real one and shows the node named by its last
    // segment, which proves that the table's first entry is not simply always used.
    for (const Case& c : {Case{"", "そら"}, Case{" \u3000", "そら"}, Case{"Work/Background/うみ", "うみ"}}) {
        WorkPlayer one(TestWork::AllContents());
        WorkPlayerSupport::PlayOptions opening;
        opening.backgroundTemplatePath = c.path;
        ASSERT_TRUE(one.Open(WorkId(TestWork::TEST_WORK_ID), MissionNumber(1), opening)) << one.Failure();
        Platform::Node* parent = Platform::UITestInput::Find("WorkMixScene/BackgroundParent");
        ASSERT_NE(parent, nullptr);
        // Exactly one child, so a default background left beside the requested one would fail, and
        // GetChild(0) below is the one on show.
        ASSERT_EQ(parent->ChildCount(), 1) << c.path;
        EXPECT_EQ(parent->GetChild(0)->Name(), c.shown) << c.path;
        const auto* colour = parent->GetChild(0)->GetComponent<WorkBackgroundComponent>();
        ASSERT_NE(colour, nullptr);
        const Platform::Color camera = Platform::UITestInput::Find("Main Camera")->GetComponent<Platform::Camera>()->backgroundColor();
        EXPECT_EQ(camera, colour->Color()) << "the camera takes the background's colour";
    }
    Platform::Log::SetEcho(true);
}

// The background is loaded before the host counts a played work or starts the work's pickers: a
// background that cannot be loaded ends the start with neither.
TEST(WorkMixSceneBackground, AMissingBackgroundEndsTheStartBeforeAPlayIsCounted) {
    Platform::Log::SetEcho(false);
    WorkPlayer one(TestWork::AllContents());
    int initialized = 0;
    // The handler writes to a local by reference, so it is disposed before the test ends.
    auto signals = Sorvel::MessageBroker::Add<InitializeWorkSceneSignal>([&](const InitializeWorkSceneSignal&) { ++initialized; });
    // The count is read first and compared afterwards, as the save data may already hold plays.
    const int32_t played = PlayerSaveDataManager::WorkPlayCount();
    WorkPlayerSupport::PlayOptions opening;
    opening.backgroundTemplatePath = "Work/Background/nowhere";
    EXPECT_FALSE(one.Open(WorkId(TestWork::TEST_WORK_ID), MissionNumber(1), opening));
    EXPECT_EQ(PlayerSaveDataManager::WorkPlayCount(), played) << "no play is counted";
    EXPECT_EQ(initialized, 0) << "the work's pickers were not started";
    EXPECT_FALSE(TapBlocker::IsBlock());
    signals->Dispose();
    Platform::Log::SetEcho(true);
}

// The mix host shows the record's background and clips what a task draws to the work area; the canvas
// host reads no background path and leaves a task's pictures as the task made them.
TEST(WorkHostBackgroundAndMask, OnlyTheMixHostShowsTheBackgroundAndClipsTheTask) {
    Platform::Log::SetEcho(false);
    struct Case {
        const char* scene;
        bool hasBackground;
        Platform::SpriteMaskInteraction mask;
    };
    // Filled by the mix case and read by the canvas case, so the mix case must stay first in the
    // list.
    std::optional<Platform::Color> backgroundColour;
    for (const Case& c : {Case{"WorkMixScene", true, Platform::SpriteMaskInteraction::VisibleInsideMask},
                          Case{"WorkCanvasScene", false, Platform::SpriteMaskInteraction::None}}) {
        SCOPED_TRACE(c.scene);
        WorkPlayer one(TestWork::AllContents());
        WorkPlayerSupport::PlayOptions opening;
        opening.sceneName = c.scene;
        opening.backgroundTemplatePath = "Work/Background/うみ";
        ASSERT_TRUE(one.Open(WorkId(TestWork::TEST_WORK_ID), MissionNumber(1), opening)) << one.Failure();
        const WorkBackgroundComponent* background = Platform::UITestInput::Find(c.scene)->GetComponentInChildren<WorkBackgroundComponent>(true);
        EXPECT_EQ(background != nullptr, c.hasBackground);
        const Platform::Color camera = Platform::UITestInput::Find("Main Camera")->GetComponent<Platform::Camera>()->backgroundColor();
        if (background) {
            backgroundColour = background->Color();
        } else if (backgroundColour) {
            // Both cases are given the same background path, so an equal colour here would mean
            // that the canvas host had used it.
            EXPECT_NE(camera, *backgroundColour) << "the camera keeps the scene file's colour";
        }
        const auto renderers = one.TaskRoot()->GetComponentsInChildren<Platform::SpriteRenderer>(true);
        // Without this check a task with no renderers would pass the mask loop without testing
        // anything.
        ASSERT_FALSE(renderers.empty());
        for (const Platform::SpriteRenderer* r : renderers) EXPECT_EQ(r->maskInteraction(), c.mask) << r->GetNode()->Name();
    }
    // Proves that the mix case stored a colour and that the canvas comparison therefore really
    // ran.
    EXPECT_TRUE(backgroundColour.has_value());
    Platform::Log::SetEcho(true);
}

TEST_F(WorkCanvasSceneTest, TheControllersFadeOutRunsAfterTheNextTemplateLoadedAndBeforeTeardown) {
    ASSERT_TRUE(Open()) << player.Failure();
    // Used inside the fade callback, while the old task is still up. After the change to task 2
    // neither this pointer nor the controller is touched.
    Platform::Node* first = player.TaskRoot();
    auto* firstController = first->GetComponent<TestWork::TestChoiceWork>();
    std::vector<std::string> seen;
    Host()->Answer(false, [&]() -> Platform::Task<> {
              // The comparison is printed as 1 or 0, so the expected line reads as no teardown yet
              // and the old task still on screen.
              seen.push_back("fade, old torn down " + std::to_string(firstController->teardowns) + ", task on screen " +
                             std::to_string(player.TaskRoot() == first));
              co_return;
          })
        .Forget();
    ASSERT_TRUE(player.Engine().RunUntil([&] { return player.IsTaskReady(2); }, 200000));
    // One entry in the list also shows that the fade ran once only.
    EXPECT_EQ(seen, std::vector<std::string>{"fade, old torn down 0, task on screen 1"});
    EXPECT_EQ(Plays("Star"), 1);
    EXPECT_EQ(Count("speak"), 2);
}

TEST_F(WorkCanvasSceneTest, WithoutFadeOutTheTaskIsReplacedInPlaceAndTheMissionClears) {
    ASSERT_TRUE(Open()) << player.Failure();
    EXPECT_EQ(Plays("HeaderSideIn"), 1);
    EXPECT_EQ(Plays("HeaderCenterIn"), 1);
    // Task 3 gets four wrong answers and the others none; four in total is enough for
    // ManyMistakes, and the mission still runs to its clear.
    for (int task = 1; task <= 5; ++task) ASSERT_TRUE(player.PlayTask(TestWork::Finder(), task == 3 ? 4 : 0)) << player.Failure();
    const auto result = player.Finish();
    EXPECT_EQ(result.workResult, WorkResult::ManyMistakes);
    EXPECT_EQ(result.missionSelectLoads, 1);
    EXPECT_EQ(Plays("Star"), 5);
    EXPECT_EQ(Plays("ClearEffect"), 1);
}

}  // namespace
}  // namespace MyProject
