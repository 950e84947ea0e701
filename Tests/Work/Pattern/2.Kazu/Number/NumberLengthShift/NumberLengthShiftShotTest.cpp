// The shiftable-length works as the host scene shows them, 1920 x 1080 headless: each before its drag and
// while its right answer plays. The frames are to be looked at; the test checks that the pieces stand inside
// the work area.
#include <memory>
#include <string>
#include <utility>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/2.Kazu/Number/BasicNumber/NumberShots.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberLengthShift/NumberLengthShiftFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

TEST(NumberLengthShiftShot, TheTwoEndDragsBeforeAndWhileTheirRightAnswerPlays) {
    Platform::Log::SetEcho(false);
    // Mission 7 of each: a ruler of 20 units. Frames from the drag to the shot: the checkmark, most units counted.
    for (auto [id, frames] : {std::pair{"number_length_shift_1", 40}, std::pair{"number_length_shift_3", 200}}) {
        SCOPED_TRACE(id);
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(id), MissionNumber(7))) << player.Failure();
        player.Step(90);
        Platform::Node* task = player.TaskRoot();
        ASSERT_NE(task, nullptr);
        NumberShots::ExpectInWorkArea(task);
        NumberShots::ExpectImagesInWorkArea(task);
        NumberShots::Shoot(*window, std::string(id) + "_before");
        ASSERT_TRUE(NumberLengthShiftFinders::DragBothEnds().answer(player, task, true));
        player.Step(frames);
        NumberShots::Shoot(*window, std::string(id) + "_solved");
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
