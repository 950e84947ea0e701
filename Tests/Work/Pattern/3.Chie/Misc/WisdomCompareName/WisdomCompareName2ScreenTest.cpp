// The join-by-name screen as a child sees it: with one top picture the second top panel is hidden and
// one of the two bottom pictures matches it; a line to the other is a miss and the task stays, and so is
// a line between the two bottom pictures; a right line counts drawn either way; with two top pictures a
// line between them is a miss, the first right line leaves the task open and the second ends it. Headless shots of the
// start, one line drawn and the solved task go to $MYPROJECT_WORK_SHOTS (else the test's data folder).
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/3.Chie/Misc/WisdomCompareName/WisdomCompareNameFinder.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace {

using namespace MyProject;
namespace Finder = MyProject::WisdomCompareNameFinder;

const char* const kWork = "wisdom_compare_name_2";

std::string Place() { return Finder::AskedOf(WorkPlayerSupport::HeaderTitleText()).place; }

// Draws one line from dot to dot through the event system, as the work player does, and waits it out.
void DrawLine(WorkPlayerSupport::WorkPlayer& player, Platform::Node* from, Platform::Node* to) {
    WorkPlayerSupport::AnswerFinder one = WorkPlayerSupport::LineFinder([from, to](Platform::Node*, bool) { return WorkPlayerSupport::Moves{{from, to}}; });
    ASSERT_TRUE(one.answer(player, player.TaskRoot(), false));
}

TEST(WisdomCompareName2Screen, OneTopPictureHasOnePartnerBelowAndEveryOtherLineIsAMissThatLeavesTheTaskOpen) {
    Platform::Log::SetEcho(false);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId(kWork), MissionNumber(1))) << player.Failure();
    ASSERT_TRUE(player.WaitUntil([&] { return player.IsTaskReady(1); }, 1200, "the task")) << player.Failure();
    Platform::Node* task = player.TaskRoot();
    EXPECT_FALSE(task->Find("Top2")->ActiveSelf()) << "one top picture";
    const auto top = Finder::ShownRow(task, "Top", Place());
    const auto bottom = Finder::ShownRow(task, "Bottom", Place());
    ASSERT_EQ(top.size(), 1u);
    ASSERT_EQ(bottom.size(), 2u);
    EXPECT_NE(bottom[0].second, bottom[1].second) << "the bottom pictures differ at the place";
    EXPECT_TRUE(bottom[0].second == top[0].second || bottom[1].second == top[0].second);

    const WorkPlayerSupport::Moves wrong = Finder::JoinMoves(task, false);
    ASSERT_EQ(wrong.size(), 1u);
    DrawLine(player, wrong[0].first, wrong[0].second);
    EXPECT_EQ(player.MissCount(), 1);
    EXPECT_EQ(player.TaskRoot(), task) << "the task stays open";
    DrawLine(player, bottom[0].first->Find("Dot"), bottom[1].first->Find("Dot"));
    EXPECT_EQ(player.MissCount(), 2) << "a line within the bottom row is judged";
    EXPECT_EQ(player.TaskRoot(), task);
    const WorkPlayerSupport::Moves right = Finder::JoinMoves(task, true);
    ASSERT_EQ(right.size(), 1u);
    DrawLine(player, right[0].second, right[0].first);
    EXPECT_TRUE(player.WaitUntil([&] { return player.IsTaskReady(2); }, 200000, "the next task")) << player.Failure();
    EXPECT_EQ(player.MissCount(), 2) << "a right line drawn upwards";
    Platform::Log::SetEcho(true);
}

void Shoot(Platform::Window& window, const std::string& name) {
    window.Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (name + ".png")).string());
}

// Two top pictures: a line between them is a miss, the first right line keeps the task, the second ends
// it; shots of the start, one line and the solved screen.
TEST(WisdomCompareName2Shot, TwoTopPicturesNeedTwoLines) {
    Platform::Log::SetEcho(false);
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId(kWork), MissionNumber(3))) << player.Failure();
    ASSERT_TRUE(player.WaitUntil([&] { return player.IsTaskReady(1); }, 1200, "the task")) << player.Failure();
    player.Step(60);
    Shoot(*window, std::string(kWork) + "_start");
    Platform::Node* task = player.TaskRoot();
    const WorkPlayerSupport::Moves right = Finder::JoinMoves(task, true);
    ASSERT_EQ(right.size(), 2u);
    EXPECT_NE(right[0].second, right[1].second) << "each top picture has its own partner";
    DrawLine(player, right[0].first, right[1].first);
    EXPECT_EQ(player.MissCount(), 1) << "a line within the top row is judged";
    EXPECT_EQ(player.TaskRoot(), task);
    DrawLine(player, right[0].first, right[0].second);
    player.Step(30);
    Shoot(*window, std::string(kWork) + "_one_line");
    EXPECT_EQ(player.TaskRoot(), task);
    EXPECT_FALSE(player.IsTaskReady(2)) << "one line of two";
    // The last line by hand: the shot is taken while the joined pairs still stand.
    const glm::vec2 start = Platform::UITestInput::ScreenPosition(right[1].first);
    const glm::vec2 end = Platform::UITestInput::ScreenPosition(right[1].second);
    Platform::UITestInput::Press(start);
    for (int step = 1; step <= 10; ++step) Platform::UITestInput::MoveTo(start + (end - start) * (static_cast<float>(step) / 10), 0, step);
    Platform::UITestInput::Release(end, 0, 12);
    player.Step(30);
    Shoot(*window, std::string(kWork) + "_solved");
    EXPECT_TRUE(player.WaitUntil([&] { return player.IsTaskReady(2); }, 200000, "the next task")) << player.Failure();
    EXPECT_EQ(player.MissCount(), 1);
    Platform::Log::SetEcho(true);
}

}  // namespace
