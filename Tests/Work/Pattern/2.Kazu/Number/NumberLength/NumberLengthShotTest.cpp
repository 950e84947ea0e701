// The length works as the host scene shows them, 1920 x 1080 headless: each before its answer and while its
// right answer plays (a checkmark, the units counted). The frames are to be looked at; the test checks that
// the pieces stand inside the work area.
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/2.Kazu/Number/BasicNumber/NumberShots.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberLength/NumberLengthFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"


namespace MyProject {
namespace {

TEST(NumberLengthShot, EveryWorkBeforeAndWhileItsRightAnswerPlays) {
    Platform::Log::SetEcho(false);
    struct Shot {
        const char* id;
        WorkPlayerSupport::AnswerFinder (*finder)();
        // Frames from the answer to the shot: the checkmark shows, most units are counted.
        int frames;
    };
    // Mission 6 of each: a ruler of 10 units, four ribbons to choose from.
    for (const Shot& shot : {Shot{"number_length_1", &NumberLengthFinders::DragRibbonToLength, 80},
                             Shot{"number_length_2", &NumberLengthFinders::TapLongestRibbon, 40},
                             Shot{"number_length_3", &NumberLengthFinders::DragRibbonToLength, 230},
                             Shot{"number_length_4", &NumberLengthFinders::TapNamedRibbon, 160},
                             Shot{"number_length_5", &NumberLengthFinders::TapDifference, 150}}) {
        const std::string id = shot.id;
        SCOPED_TRACE(id);
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(id), MissionNumber(6))) << player.Failure();
        player.Step(90);
        Platform::Node* task = player.TaskRoot();
        ASSERT_NE(task, nullptr);
        NumberShots::ExpectInWorkArea(task);
        NumberShots::ExpectImagesInWorkArea(task);
        NumberShots::Shoot(*window, id + "_before");
        const WorkPlayerSupport::AnswerFinder finder = shot.finder();
        if (finder.answer) {
            ASSERT_TRUE(finder.answer(player, task, true));
        } else {
            Platform::Node* right = finder.right(task);
            ASSERT_NE(right, nullptr);
            Platform::UITestInput::Tap(right);
        }
        player.Step(shot.frames);
        NumberShots::ExpectInWorkArea(task);
        NumberShots::Shoot(*window, id + "_solved");
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
