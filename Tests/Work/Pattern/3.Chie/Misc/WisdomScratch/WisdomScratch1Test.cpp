// The scratch-to-find work as a child meets it: task id 1 hides picture 103 large with the hand along the
// middle row, the squares run the five colours in task order, the picture sits on a square of its cell,
// squares away from the picture never solve the task, and the last square over it solves it at once
// while others remain; task ids from 26 hide a small picture.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/3.Chie/Misc/WisdomScratch/ScratchFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomScratch/Scripts/WisdomScratch1/WisdomScratch1Controller.h"

namespace MyProject::WisdomScratch1 {
namespace {

using WorkPlayerSupport::WorkPlayer;

bool NextTask(WorkPlayer& player, int task) {
    return player.WaitUntil([&] { return player.IsTaskReady(task); }, 200000, "task " + std::to_string(task));
}

WisdomScratch1Controller* Work(WorkPlayer& player) { return player.TaskRoot()->GetComponent<WisdomScratch1Controller>(); }

// Rubs the squares over the picture away, the last one left for the caller when keepLast.
void RubCovering(WorkPlayer& player, bool keepLast) {
    std::vector<ColorSquare*> covering = ScratchFinders::Squares(player.TaskRoot(), true);
    if (keepLast && !covering.empty()) covering.pop_back();
    for (ColorSquare* square : covering) ScratchFinders::Rub(player, square);
}

TEST(WisdomScratch1Play, TheLastSquareOverThePictureSolvesTheTaskWhileOthersRemain) {
    WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId("wisdom_scratch_1"), MissionNumber(1))) << player.Failure();
    for (int task = 1; task <= 3; ++task) {
        const std::string where = "task " + std::to_string(task);
        ASSERT_TRUE(NextTask(player, task)) << player.Failure();
        player.Step(30);
        WisdomScratch1Controller* work = Work(player);
        ASSERT_TRUE(work) << where;
        ASSERT_EQ(work->Squares().size(), 171u) << where;
        const Platform::Color color = CommonSpriteColorTypeExtensionMethods::GetColor(WisdomScratch1Controller::COLORS[task - 1]);
        EXPECT_EQ(work->Squares()[40]->m_colorSpriteRenderer->color(), color) << where << ": the colour of the task's place in the mission";
        EXPECT_EQ(work->GetNode()->GetComponentInChildren<DragTutorial>()->IsPlaying(), task == 1) << where << ": the hand is for task id 1";
        const int column = work->PictureCell() % 19, row = work->PictureCell() / 19;
        EXPECT_TRUE(column >= 3 && column <= 12 && row >= 2 && row <= 4) << where << ": cell " << work->PictureCell();
        const glm::vec3 at = work->m_correctSprite->GetNode()->LocalPosition();
        const glm::vec3 square = work->Squares()[static_cast<size_t>(work->PictureCell())]->GetNode()->LocalPosition();
        EXPECT_FLOAT_EQ(at.x, square.x) << where;
        EXPECT_FLOAT_EQ(at.y, square.y) << where;
        EXPECT_FLOAT_EQ(work->m_correctSprite->GetNode()->LocalScale().x, CorrectSprite::LARGE_SCALE) << where;
        if (task == 1) {
            EXPECT_EQ(work->Picture()->CommonSpriteId(), "103");
        }

        // Rubbing everything away from the picture never solves the task.
        const std::vector<ColorSquare*> away = ScratchFinders::Squares(player.TaskRoot(), false);
        ASSERT_GT(away.size(), 60u) << where;
        for (size_t k = 0; k < away.size(); k += 3) ScratchFinders::Rub(player, away[k]);
        RubCovering(player, true);
        player.Step(30);
        EXPECT_EQ(player.CurrentTaskNumber(), task) << where << ": solved with a square over the picture";
        EXPECT_FALSE(TapBlocker::IsBlock()) << where;
        const std::vector<ColorSquare*> last = ScratchFinders::Squares(player.TaskRoot(), true);
        ASSERT_EQ(last.size(), 1u) << where;
        ScratchFinders::Rub(player, last[0]);
        player.Step(3);
        EXPECT_TRUE(TapBlocker::IsBlock()) << where << ": the answer did not start with the last square";
        EXPECT_FALSE(ScratchFinders::Squares(player.TaskRoot(), false).empty()) << where << ": squares away from the picture stay";
    }
    EXPECT_EQ(player.MissCount(), 0);
}

TEST(WisdomScratch1Play, TaskIdsFromTwentySixHideASmallPicture) {
    WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId("wisdom_scratch_1"), MissionNumber(6))) << player.Failure();
    ASSERT_TRUE(NextTask(player, 1)) << player.Failure();
    player.Step(30);
    EXPECT_FLOAT_EQ(Work(player)->m_correctSprite->GetNode()->LocalScale().x, CorrectSprite::SMALL_SCALE);
    EXPECT_FALSE(Work(player)->GetNode()->GetComponentInChildren<DragTutorial>()->IsPlaying());
}

// Headless at 1920 x 1080: the screen after its play-in, with a few squares away from the picture rubbed,
// and once the picture is uncovered; written to $MYPROJECT_WORK_SHOTS (else the test's data folder).
TEST(WisdomScratch1Shot, AtStartAndSolved) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId("wisdom_scratch_1"), MissionNumber(3))) << player.Failure();
    ASSERT_TRUE(NextTask(player, 1)) << player.Failure();
    player.Step(90);
    const auto folder = TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS");
    window->Device().ReadBackBuffer().WritePng((folder / "wisdom_scratch_1_start.png").string());
    const std::vector<ColorSquare*> away = ScratchFinders::Squares(player.TaskRoot(), false);
    for (size_t k = 0; k < away.size(); k += 7) ScratchFinders::Rub(player, away[k]);
    RubCovering(player, false);
    player.Step(20);
    window->Device().ReadBackBuffer().WritePng((folder / "wisdom_scratch_1_solved.png").string());
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject::WisdomScratch1
