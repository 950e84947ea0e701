// The length works as the host scene shows them, 1920 x 1080 headless: each before its answer and while its
// right answer plays (a checkmark, the units counted). The frames are to be looked at; the test checks that
// the pieces stand inside the work area.
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Tests/Work/Pattern/2.Kazu/Number/BasicNumber/NumberShots.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberLength/NumberLengthFinders.h"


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
        NumberShots::ShootBeforeAndAnswered(shot.id, 6, shot.finder(), shot.frames);
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
