// The same-as-sample work: which boards a task row draws, which rows the load refuses, and the screen
// as a child plays it (every copy to find, the sample only speaking, a wrong picture one miss).
#include <algorithm>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/SameShadowMaster/Master/Generated/Scripts/Runtime/WorkSelectSameSampleMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/3.Chie/Misc/SelectSameSample/SelectSameSampleFinder.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectSameSample/Scripts/SelectSameSample/SelectSameSampleController.h"

namespace {

using namespace MyProject;
using Controller = SelectSameSample::SelectSameSampleController;
namespace Finder = MyProject::SelectSameSampleFinder;

const char* const kWork = "select_same_sample_1";
constexpr int kTaskFrames = Finder::kWallClockFrames;
// The limit handed to Validate: a row with a board of 9 is refused against it, a row with 8 is not
// refused for its size.
constexpr int kMaxBoard = 8;

// The id is fixed at 4, which is why the expected refusals below speak of task 4.
WorkSelectSameSampleMaster Task(std::vector<int> answers, std::vector<int> choices, std::vector<int> categories) {
    return WorkSelectSameSampleMaster(4, std::move(answers), std::move(choices), std::move(categories));
}

TEST(SelectSameSampleRules, ABoardHoldsItsCopiesAmongPicturesOfTheCategoryFromOtherGroups) {
    Platform::Engine engine;
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    // Copy counts at or above a board size are never drawn for it: 6 never, 5 only on the board of 6.
    const WorkSelectSameSampleMaster task = Task({1, 3, 5, 6}, {5, 6}, {1, 5, 9});
    // The draw is random, so the rules are checked over many boards, and the trace names the draw
    // that broke one.
    for (int draw = 0; draw < 200; ++draw) {
        SCOPED_TRACE(draw);
        const Controller::Board board = Controller::DrawBoard(task);
        const int size = static_cast<int>(board.pictures.size());
        ASSERT_TRUE(size == 5 || size == 6) << size;
        ASSERT_TRUE(board.answerCount == 1 || board.answerCount == 3 || (board.answerCount == 5 && size == 6)) << board.answerCount << " of " << size;
        // This counts equal pointers: a copy is the sample's own master entry standing on the
        // board again. The sample is not an extra picture, so answerCount says how many of the
        // board's places it fills.
        const auto copies = std::count(board.pictures.begin(), board.pictures.end(), board.sample);
        EXPECT_EQ(copies, board.answerCount);
        const int category = board.category->CommonSpriteCategoryId();
        EXPECT_TRUE(category == 1 || category == 5 || category == 9) << category;
        for (const CommonSpriteMaster* picture : board.pictures) {
            EXPECT_EQ(picture->SpriteCategoryId(), category) << picture->Name();
            // Only the sample's group is kept off the wrong pictures here. Two wrong pictures may
            // share a group with each other without failing this test.
            if (picture != board.sample) {
                EXPECT_NE(picture->CommonSpriteGroupId(), board.sample->CommonSpriteGroupId()) << picture->Name();
            }
        }
    }
}

TEST(SelectSameSampleRules, TheLoadCheckNamesTableAndTaskOfARowTheScreenCouldNotFinish) {
    Platform::Engine engine;
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    struct Case {
        WorkSelectSameSampleMaster task;
        const char* message;
    };
    // Each board size needs a copy count below it. With counts {2} and sizes {3, 2}, the board of
    // 3 can take 2 copies but the board of 2 has none left, so the message names size 2.
    // Categories are looked up one by one too: 10 is refused although 1 beside it exists.
    const Case cases[]{
        {Task({}, {4}, {1}), "test_tasks task 4: an empty list"},
        {Task({1}, {4}, {}), "test_tasks task 4: an empty list"},
        {Task({0, 1}, {4}, {1}), "test_tasks task 4: copy count 0 leaves the sample off the board"},
        // A copy count as large as a board is left out for it, not refused, while a smaller one stands beside it.
        {Task({1, 4}, {4, 5}, {1}), ""},
        {Task({4}, {4}, {1}), "test_tasks task 4: no copy count below the board size 4"},
        {Task({2}, {3, 2}, {1}), "test_tasks task 4: no copy count below the board size 2"},
        {Task({1}, {9}, {1}), "test_tasks task 4: a board of 9 pictures, more than the screen's 8"},
        {Task({1}, {4}, {1, 10}), "test_tasks task 4: no picture category 10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const Controller::TaskTable table{std::vector<WorkSelectSameSampleMaster>{c.task}};
        // An empty message stands for a row that must be taken. It needs its own branch, because
        // searching a text for an empty string succeeds whatever the text says.
        if (!*c.message) {
            EXPECT_NO_THROW(Controller::Validate(table, "test_tasks", kMaxBoard));
            continue;
        }
        // The try block is written out, not left to EXPECT_THROW, so that the message can be read
        // as well. A different exception type is not caught here and fails the test.
        try {
            Controller::Validate(table, "test_tasks", kMaxBoard);
            ADD_FAILURE() << "taken";
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(SelectSameSampleContent, EveryShippedTaskPassesTheLoadCheck) {
    Platform::Engine engine;
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    TestSupport::ShippedWorkRow shipped(std::string(kWork) + "_1");
    WorkRowTables tables(shipped.Row());
    const Controller::TaskTable& tasks = tables.Get<WorkSelectSameSampleMaster>("tasks");
    // Pinning the row count keeps an empty or partly read table from passing the check below
    // unnoticed.
    EXPECT_EQ(tasks.All().size(), 50u);
    EXPECT_NO_THROW(Controller::Validate(tasks, shipped.Row().TablePath("tasks"), kMaxBoard));
}

// A button without the mark node and one whose mark is switched off both count as unmarked.
bool HasCheckmark(Platform::Node* button) {
    Platform::Node* mark = button->Find("Checkmark");
    return mark && mark->ActiveSelf();
}

// ASSERT_TRUE leaves only this helper, so after a tap that never settles the failure is recorded
// but the calling test goes on.
void Tap(WorkPlayerSupport::WorkPlayer& player, Platform::Node* node) { ASSERT_TRUE(Finder::TapAndSettle(player, node)) << player.Failure(); }

// Until the board has grown in.
void WaitShown(WorkPlayerSupport::WorkPlayer& player, const std::vector<Platform::Node*>& buttons) {
    // The limit just under 1 leaves room for float rounding at the end of the growth. An empty
    // list passes at once, since all_of holds for no elements.
    ASSERT_TRUE(player.WaitUntil([&] {
        return std::all_of(buttons.begin(), buttons.end(), [](Platform::Node* b) { return b->LocalScale().x >= 0.999f; });
    }, kTaskFrames, "the board")) << player.Failure();
}

// The taps go in a fixed order: the sample, a wrong picture, the copies but the last (each twice),
// then the last copy. The miss count must stay at the one wrong tap throughout.
TEST(SelectSameSampleScreen, OneCopyEndsWithItsTapSeveralOnlyWithTheLastAndTheSampleOnlySpeaks) {
    Platform::Log::SetEcho(false);
    struct Case {
        int mission;
        size_t copies;
        const char* titleEnd;
    };
    // Mission 1 holds one copy, mission 3 two.
    for (const Case c : {Case{1, 1, "を  えらんでね"}, Case{3, 2, "を  <style=em>すべて</style>  えらんでね"}}) {
        SCOPED_TRACE(c.mission);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(kWork), MissionNumber(c.mission))) << player.Failure();
        ASSERT_TRUE(player.WaitUntil([&] { return player.IsTaskReady(1); }, kTaskFrames, "the task")) << player.Failure();
        Platform::Node* task = player.TaskRoot();
        const std::string title = WorkPlayerSupport::HeaderTitleText();
        // Only the beginning and the end of the title are compared; whatever stands between them
        // is left open.
        EXPECT_EQ(title.rfind("みほんと  <style=em>おなじ</style>  ", 0), 0u) << title;
        EXPECT_TRUE(title.ends_with(c.titleEnd)) << title;
        // Both lists are read once and hold plain pointers to this task's nodes, so they are used
        // only until the next task is ready.
        const std::vector<Platform::Node*> copies = Finder::Copies(task, true);
        const std::vector<Platform::Node*> others = Finder::Copies(task, false);
        ASSERT_EQ(copies.size(), c.copies);
        ASSERT_FALSE(others.empty());
        WaitShown(player, Finder::Buttons(task));

        // The sample is tapped before the wrong picture, so a miss counted for it would bring the
        // count to 2 and the wait for exactly 1 would fail.
        Tap(player, task->Find("Sample"));
        Tap(player, others.front());
        ASSERT_TRUE(player.WaitUntil([&] { return player.MissCount() == 1; }, kTaskFrames, "the miss")) << player.Failure();
        EXPECT_FALSE(HasCheckmark(others.front()));
        // With one copy the body never runs, as 0 + 1 < 1 is false. With two it taps index 0 only
        // and leaves the last for the end.
        for (size_t i = 0; i + 1 < copies.size(); ++i) {
            Tap(player, copies[i]);
            EXPECT_TRUE(HasCheckmark(copies[i]));
            // A found copy tapped again changes nothing.
            Tap(player, copies[i]);
        }
        // The same root node as at the start shows that the task has not been replaced.
        EXPECT_EQ(player.TaskRoot(), task) << "the task waits for the last copy";
        EXPECT_EQ(player.MissCount(), 1) << "the sample and a found copy count no miss";
        // The last copy's answer holds the taps until the next task: its checkmark shows before.
        Platform::UITestInput::Tap(copies.back());
        // The plain tap above lets this wait look at the button from the next frames on. The Tap
        // helper would first wait for the block to lift, and by then the task and its button may
        // be gone.
        EXPECT_TRUE(player.WaitUntil([&] { return HasCheckmark(copies.back()); }, kTaskFrames, "the last checkmark")) << player.Failure();
        ASSERT_TRUE(player.WaitUntil([&] { return player.IsTaskReady(2); }, kTaskFrames, "the next task")) << player.Failure();
        // Still 1 with the second task ready: the last copy cost no miss, and the earlier one is
        // carried over.
        EXPECT_EQ(player.MissCount(), 1);
    }
    Platform::Log::SetEcho(true);
}

void Shoot(Platform::Window& window, const std::string& name) {
    window.Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (name + ".png")).string());
}

// The last mission's board of eight: at the start and with all but one copy found.
TEST(SelectSameSampleShot, TheStartAndTheCopiesFound) {
    Platform::Log::SetEcho(false);
    // Declared before the player, the window is destroyed after it and so outlasts it.
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId(kWork), MissionNumber(10))) << player.Failure();
    ASSERT_TRUE(player.WaitUntil([&] { return player.IsTaskReady(1); }, kTaskFrames, "the task")) << player.Failure();
    WaitShown(player, Finder::Buttons(player.TaskRoot()));
    Shoot(*window, std::string(kWork) + "_start");
    const std::vector<Platform::Node*> copies = Finder::Copies(player.TaskRoot(), true);
    // With a single copy the loop below would tap nothing, and the second picture would show the
    // same board as the first.
    ASSERT_GE(copies.size(), 2u);
    // The last copy stays untapped because its tap would end the task before the picture is taken.
    for (size_t i = 0; i + 1 < copies.size(); ++i) Tap(player, copies[i]);
    Shoot(*window, std::string(kWork) + "_found");
    EXPECT_EQ(player.MissCount(), 0);
    Platform::Log::SetEcho(true);
}

}  // namespace
