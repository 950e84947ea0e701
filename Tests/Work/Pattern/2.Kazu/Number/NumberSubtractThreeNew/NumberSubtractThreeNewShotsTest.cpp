// The three-term subtraction and the within-one-hundred tens-and-ones screens as a child sees them,
// headless at 960 x 540 over the full 19.2 x 10.8 view, set up and (for some) after the right answer.
// The frames go to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreShot.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractThreeNew/NumberSubtractThreeNew1/NumberSubtractThreeNew1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractThreeNew/NumberSubtractThreeNew2/NumberSubtractThreeNew2Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractThreeNew/NumberSubtractThreeNew3/NumberSubtractThreeNew3Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractThreeNew/NumberSubtractThreeNew4/NumberSubtractThreeNew4Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractThreeNew/NumberSubtractThreeNew5/NumberSubtractThreeNew5Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractUpToHundred/NumberSubtractUpToHundred11/NumberSubtractUpToHundred11Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractUpToHundred/NumberSubtractUpToHundred6/NumberSubtractUpToHundred6Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractUpToHundred/NumberSubtractUpToHundred7/NumberSubtractUpToHundred7Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractUpToHundred/NumberSubtractUpToHundred9/NumberSubtractUpToHundred9Controller.h"

namespace {

using namespace MyProject;
using Three = WorkNumberSubtractThree1PatternMaster;
using Two = WorkNumberSubtract1PatternMaster;

// Sets up a screen from its shipped row with a problem chosen by the test, so the frames come out
// with the same numbers on each run instead of a drawn problem.
class SubtractPicturesShot : public AdditionCoreTest::CoreShot {
public:
    // A screen of the shipped row set up with the problem and shot; with a right answer it is tapped and shot again.
    template <class Screen, class Problem>
    AdditionCoreTest::Board& ShootSetUp(const char* row, const std::string& shot, const Problem& problem, int rightAnswer = -1) {
        AdditionCoreTest::Board& b = MakeBoard();
        // Kept in a member because the board is returned to the caller and outlives this call; a
        // local row would be gone by then. A second call in the same test replaces the row.
        m_work = std::make_unique<TestSupport::ShippedWorkRow>(row);
        // The template path comes from the shipped row, so the shot shows the template that row
        // names, and the screen type given by the caller has to fit it.
        Screen* screen = b.Make<Screen>(m_work->Row().Kind().templatePath);
        auto setup = screen->SetupAsync(m_work->Attach(b.Setup()), problem);
        // The set-up has to finish before the first frame is written, or the shot could show a
        // half-built screen.
        b.Await(setup);
        Write(shot + ".png");
        // The default of -1 means no answer is given. Zero still counts as an answer, since a
        // subtraction may leave nothing.
        if (rightAnswer >= 0) {
            // The answer is given by tapping the button that shows the number, so a right answer
            // can be passed only for screens that offer such buttons.
            b.Tap(AdditionCoreTest::ButtonShowing(b.root, rightAnswer)->GetNode());
            Write(shot + "_answered.png");
            EXPECT_EQ(b.host.answers, std::vector<bool>{true});
        }
        return b;
    }

private:
    std::unique_ptr<TestSupport::ShippedWorkRow> m_work;
};

TEST_F(SubtractPicturesShot, ThreeTermScreens) {
    // 8 - 3 - 2 with no answer passed, so only the screen as set up is shot.
    ShootSetUp<NumberSubtractThreeNew::NumberSubtractThreeNew1::NumberSubtractThreeNew1Controller>("number_subtract_three_new_1_1",
                                                                                                 "number_subtract_three_new_1", Three(8, 3, 2, 3));
}

TEST_F(SubtractPicturesShot, ThreeTermButtons) {
    // 9 - 3 - 2 leaves 4, which is passed again as the button to tap, giving a second frame after
    // the answer.
    ShootSetUp<NumberSubtractThreeNew::NumberSubtractThreeNew2::NumberSubtractThreeNew2Controller>("number_subtract_three_new_2_1",
                                                                                                 "number_subtract_three_new_2", Three(9, 3, 2, 4), 4);
}

TEST_F(SubtractPicturesShot, ThreeTermWritten) {
    // Seven pictures, the same problem whose four rows and raised formula are measured in the
    // screen tests.
    ShootSetUp<NumberSubtractThreeNew::NumberSubtractThreeNew3::NumberSubtractThreeNew3Controller>("number_subtract_three_new_3_1",
                                                                                                 "number_subtract_three_new_3", Three(7, 2, 1, 4));
}

TEST_F(SubtractPicturesShot, ThreeTermSentence) {
    // The problem and the answer 3 match the silhouette test, so the second frame shows the state
    // after that same answer.
    ShootSetUp<NumberSubtractThreeNew::NumberSubtractThreeNew4::NumberSubtractThreeNew4Controller>("number_subtract_three_new_4_1",
                                                                                                 "number_subtract_three_new_4", Three(8, 3, 2, 3), 3);
}

TEST_F(SubtractPicturesShot, ThreeTermLine) {
    ShootSetUp<NumberSubtractThreeNew::NumberSubtractThreeNew5::NumberSubtractThreeNew5Controller>("number_subtract_three_new_5_1",
                                                                                                 "number_subtract_three_new_5", Three(9, 4, 2, 3));
}

TEST_F(SubtractPicturesShot, TensAndOnesSentence) {
    // 45 - 3 takes the 3 from the five ones and leaves the four tens whole; the tapped answer is
    // the result, 42.
    ShootSetUp<NumberSubtractUpToHundred::NumberSubtractUpToHundred6::NumberSubtractUpToHundred6Controller>(
        "number_subtract_up_to_hundred_6_1", "number_subtract_up_to_hundred_6", Two(45, 3, 42), 42);
}

TEST_F(SubtractPicturesShot, TensAndOnesFormula) {
    // 97 - 4 has nine tens, a crowded case for the tens pictures, and seven ones, of which three
    // remain.
    ShootSetUp<NumberSubtractUpToHundred::NumberSubtractUpToHundred7::NumberSubtractUpToHundred7Controller>(
        "number_subtract_up_to_hundred_7_1", "number_subtract_up_to_hundred_7", Two(97, 4, 93));
}

TEST_F(SubtractPicturesShot, TensAndOnesKeypad) {
    // 68 - 5 also stays within its ones: 8 - 5 leaves 3 and the six tens are untouched.
    ShootSetUp<NumberSubtractUpToHundred::NumberSubtractUpToHundred9::NumberSubtractUpToHundred9Controller>(
        "number_subtract_up_to_hundred_9_1", "number_subtract_up_to_hundred_9", Two(68, 5, 63));
}

TEST_F(SubtractPicturesShot, TensAndOnesFewer) {
    // Here the button tapped is 3, the number taken away, and not the result 44. Passing the
    // result, as the sentence screen above does, would not give the right answer.
    ShootSetUp<NumberSubtractUpToHundred::NumberSubtractUpToHundred11::NumberSubtractUpToHundred11Controller>(
        "number_subtract_up_to_hundred_11_1", "number_subtract_up_to_hundred_11", Two(47, 3, 44), 3);
}

}  // namespace
