// The length works as the host scene shows them, 1920 x 1080 headless: a drag work before the drag, and the
// named-length work with its units counted. The frames are to be looked at; the test checks that the pieces
// stand inside the work area.
#include <memory>
#include <string>
#include <utility>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/2.Kazu/Number/BasicNumber/NumberShots.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject::NumberLengthFinders {
WorkPlayerSupport::AnswerFinder DragRibbonToLength();
}

namespace MyProject {
namespace {

TEST(NumberLengthShot, TheDragWorksBeforeTheDragAndCounted) {
    Platform::Log::SetEcho(false);
    // Mission 5 of each: a ruler of 10 units.
    // Frames from the drag to the shot: work 1 shows its checkmark, work 3 has counted most of its units.
    for (auto [id, frames] : {std::pair{"number_length_1", 80}, std::pair{"number_length_3", 230}}) {
        SCOPED_TRACE(id);
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(id), MissionNumber(5))) << player.Failure();
        player.Step(90);
        Platform::Node* task = player.TaskRoot();
        ASSERT_NE(task, nullptr);
        NumberShots::ExpectInWorkArea(task);
        NumberShots::ExpectImagesInWorkArea(task);
        NumberShots::Shoot(*window, std::string(id) + "_before");
        ASSERT_TRUE(NumberLengthFinders::DragRibbonToLength().answer(player, task, true));
        player.Step(frames);
        NumberShots::ExpectInWorkArea(task);
        NumberShots::Shoot(*window, std::string(id) + "_solved");
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
