// The three-number screens as a child sees them, headless at 960 x 540 over the full 19.2 x 10.8 view:
// the picture total before an answer and after the right one, and the formula and keypad screens set
// up. The frames go to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreShot.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionThreeCarryUp/NumberAdditionThreeCarryUp4/NumberAdditionThreeCarryUp4Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionThreeCore/NumberAdditionThreeCore1/NumberAdditionThreeCore1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionThreeCore/NumberAdditionThreeCore2/NumberAdditionThreeCore2Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionThreeCore/NumberAdditionThreeCore3/NumberAdditionThreeCore3Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionThreeCore/NumberAdditionThreeCore5/NumberAdditionThreeCore5Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionThreeNew/NumberAdditionThreeNew3/NumberAdditionThreeNew3Controller.h"

namespace {

using MyProject::WorkNumberAdditionThree1PatternMaster;
using Core1 = MyProject::NumberAdditionThreeCore::NumberAdditionThreeCore1::NumberAdditionThreeCore1Controller;

// The fixture for these shots. It gives the base's frame writing and pixel reading names of their
// own, and adds a helper for the tests that need only a screen set up and one frame.
class NumberAdditionThreeShot : public AdditionCoreTest::CoreShot {
public:
    void Shoot(const std::string& name) { Write(name); }
    Platform::Color32 Pixel(glm::vec3 world) { return At(world); }

    // A screen of the shipped row set up with the problem and shot.
    template <class Screen, class... Args>
    void ShootSetUp(const char* row, const char* shot, Args... args) {
        // The shipped row supplies the template path and is attached to the setup data, so the
        // screen runs with the row's own settings while the problem comes from the caller. The
        // extra arguments go to the screen's SetupAsync in the order given. Screen must be the
        // controller that the row's template carries, since nothing here checks that the two
        // belong together.
        AdditionCoreTest::Board& b = MakeBoard();
        const TestSupport::ShippedWorkRow work(row);
        Screen* screen = b.Make<Screen>(work.Row().Kind().templatePath);
        auto setup = screen->SetupAsync(work.Attach(b.Setup()), args...);
        // The setup has to finish before the frame is written, or the shot could catch a screen
        // only partly laid out.
        b.Await(setup);
        Shoot(shot);
    }
};

TEST_F(NumberAdditionThreeShot, PictureTotalBeforeAndAfterTheRightAnswer) {
    AdditionCoreTest::Board& b = MakeBoard();
    // The carry-up rows 1, 2, 3 and 5 run on the Core controllers; among the carry-up shots here,
    // only row 4 uses a CarryUp controller.
    const TestSupport::ShippedWorkRow work("number_addition_three_carry_up_1_1");
    Core1* core = b.Make<Core1>(work.Row().Kind().templatePath);
    auto setup = core->SetupAsync(work.Attach(b.Setup()), WorkNumberAdditionThree1PatternMaster(6, 4, 3, 13), 19);
    b.Await(setup);
    Shoot("number_addition_three_carry_up_1.png");
    // The three trays stand side by side, none over another's place; the gather frame is not shown yet.
    for (const char* group : {"FirstGroup", "SecondGroup", "ThirdGroup"})
        EXPECT_FALSE(AdditionCoreTest::IsBackground(Pixel(b.root->Find(group)->Position()))) << group << " shows its tray and pictures";
    // A point 2.2 above the middle of the gather frame. It must still show plain background, which
    // proves that the frame is not drawn yet even though its node can already be found.
    const glm::vec3 frameEdge = b.root->Find("GatherFrame")->Position() + glm::vec3(0, 2.2f, 0);
    EXPECT_TRUE(AdditionCoreTest::IsBackground(Pixel(frameEdge))) << "the gather frame is not shown before the answer";
    // 6 + 4 + 3 = 13, so this is the right button, and the second shot shows the screen after it.
    b.Tap(AdditionCoreTest::ButtonShowing(b.root, 13)->GetNode());
    Shoot("number_addition_three_carry_up_1_gathered.png");
    // Comparing the whole list shows that the single tap was heard once, and as right.
    EXPECT_EQ(b.host.answers, (std::vector<bool>{true}));
}

TEST_F(NumberAdditionThreeShot, FormulaChoiceSetUp) {
    using namespace MyProject;
    // 5 + 9 + 3 = 17, with 20 as the bound for the numbers on the buttons.
    ShootSetUp<NumberAdditionThreeCore::NumberAdditionThreeCore2::NumberAdditionThreeCore2Controller>(
        "number_addition_three_carry_up_2_1", "number_addition_three_carry_up_2.png", WorkNumberAdditionThree1PatternMaster(5, 9, 3, 17), 20);
}

TEST_F(NumberAdditionThreeShot, YesOrNoSetUp) {
    using namespace MyProject;
    // The asked row is 8 + 9 + 1 = 18 and the other row 8 + 8 + 1 = 17. The flag is true, so the
    // asked row is the one shown and the frame has the state in which Yes is right.
    ShootSetUp<NumberAdditionThreeCore::NumberAdditionThreeCore3::NumberAdditionThreeCore3Controller>(
        "number_addition_three_carry_up_3_1", "number_addition_three_carry_up_3.png", WorkNumberAdditionThree1PatternMaster(8, 9, 1, 18),
        WorkNumberAdditionThree1PatternMaster(8, 8, 1, 17), true);
}

TEST_F(NumberAdditionThreeShot, PictureTotalOnKeypadSetUp) {
    using namespace MyProject;
    // 9 + 8 + 1 = 18. The answer is typed, so there are no button numbers to limit and the problem
    // is the only argument.
    ShootSetUp<NumberAdditionThreeCarryUp::NumberAdditionThreeCarryUp4::NumberAdditionThreeCarryUp4Controller>(
        "number_addition_three_carry_up_4_1", "number_addition_three_carry_up_4.png", WorkNumberAdditionThree1PatternMaster(9, 8, 1, 18));
}

TEST_F(NumberAdditionThreeShot, FormulaOnKeypadSetUp) {
    using namespace MyProject;
    // 8 + 3 + 4 = 15, a total of two digits, again with no bound because the answer is typed.
    ShootSetUp<NumberAdditionThreeCore::NumberAdditionThreeCore5::NumberAdditionThreeCore5Controller>(
        "number_addition_three_carry_up_5_1", "number_addition_three_carry_up_5.png", WorkNumberAdditionThree1PatternMaster(8, 3, 4, 15));
}

TEST_F(NumberAdditionThreeShot, WrittenSumSetUp) {
    using namespace MyProject;
    // 1 + 4 + 2 = 7, a total of one digit to write. The groups differ in size, so the frame shows
    // how the smaller ones sit on the grid of the group of four.
    ShootSetUp<NumberAdditionThreeNew::NumberAdditionThreeNew3::NumberAdditionThreeNew3Controller>(
        "number_addition_three_new_3_1", "number_addition_three_new_3.png", WorkNumberAdditionThree1PatternMaster(1, 4, 2, 7));
}

}  // namespace
