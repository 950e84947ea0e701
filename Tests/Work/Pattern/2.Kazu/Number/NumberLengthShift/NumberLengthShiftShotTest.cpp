// The shiftable-length works as the host scene shows them, 1920 x 1080 headless: each before its answer and
// while its right answer plays. The frames are to be looked at; the test checks that the pieces stand inside
// the work area.
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Tests/Work/Pattern/2.Kazu/Number/BasicNumber/NumberShots.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberLengthShift/NumberLengthShiftFinders.h"

namespace MyProject {
namespace {

TEST(NumberLengthShiftShot, EveryWorkBeforeAndWhileItsRightAnswerPlays) {
    Platform::Log::SetEcho(false);
    struct Shot {
        const char* id;
        WorkPlayerSupport::AnswerFinder (*finder)();
        // Frames from the answer to the shot: the checkmark, the ribbons slid to mark 0, most units counted.
        int frames;
    };
    // Mission 7 of each: a ruler of 20 units for the drags, of 12 for the staggered works.
    for (const Shot& shot : {Shot{"number_length_shift_1", &NumberLengthShiftFinders::DragBothEnds, 40},
                             Shot{"number_length_shift_2", &NumberLengthShiftFinders::TapLongestRibbon, 110},
                             Shot{"number_length_shift_3", &NumberLengthShiftFinders::DragBothEnds, 200},
                             Shot{"number_length_shift_4", &NumberLengthShiftFinders::TapNamedRibbon, 200},
                             Shot{"number_length_shift_5", &NumberLengthShiftFinders::TapDifference, 200}}) {
        NumberShots::ShootBeforeAndAnswered(shot.id, 7, shot.finder(), shot.frames);
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
