// The number line and combination works as the host scene shows them, 1920 x 1080 headless: the first
// task of each, and the arrow work again while its arrow is let go on the asked place. The frames go to
// $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberLine/NumberLinePairFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

void Shoot(Platform::Window& window, const std::string& name) {
    window.Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (name + ".png")).string());
}

TEST(NumberLinePairShot, TheFirstTaskOfEachWork) {
    Platform::Log::SetEcho(false);
    for (const std::string workId : {"number_line_1", "number_line_2", "number_line_3", "number_line_4", "number_pair_1", "number_pair_2", "number_pair_3"}) {
        SCOPED_TRACE(workId);
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(workId), MissionNumber(3))) << player.Failure();
        player.Step(90);
        Shoot(*window, workId + "_task");
    }
    Platform::Log::SetEcho(true);
}

TEST(NumberLinePairShot, TheArrowLetGoOnTheAskedPlace) {
    Platform::Log::SetEcho(false);
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId("number_line_2"), MissionNumber(3))) << player.Failure();
    player.Step(90);
    const WorkPlayerSupport::AnswerFinder finder = NumberLinePairFinders::DragArrow();
    ASSERT_TRUE(finder.answer(player, player.TaskRoot(), true));
    // Into the count up to the asked number.
    player.Step(110);
    Shoot(*window, "number_line_2_arrow");
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
