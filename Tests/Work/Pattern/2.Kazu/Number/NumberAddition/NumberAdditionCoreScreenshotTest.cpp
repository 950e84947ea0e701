// The addition core layouts as a child sees them, headless at 960 x 540 over the full 19.2 x 10.8 view:
// each layout before an answer and after the right one. The frames go to $MYPROJECT_WORK_SHOTS
// (else the test's data folder) to be looked at.
#include <functional>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Support/ScreenBoxes.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreShot.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore1/NumberAdditionCore1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore2/NumberAdditionCore2Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore3/NumberAdditionCore3Controller.h"
#include "Work/Scripts/Common/Common/Component/NumberSpriteButton/NumberSpriteButton.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore6/NumberAdditionCore6Controller.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberSpriteCard.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore7/NumberAdditionCore7Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore8/NumberAdditionCore8Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore9/NumberAdditionCore9Controller.h"

using namespace RenderTest;

namespace {

// Adds nothing to the shared fixture; the derived name gives these tests a suite of their own in
// the test list and in filters.
class NumberAdditionCoreShot : public AdditionCoreTest::CoreShot {};

using AdditionCoreTest::IsBackground;

// Renders 3 + 4 before and after the answer 7 and probes one point of the gather frame both times,
// so its fade-in is checked by the test and not just by eye.
TEST_F(NumberAdditionCoreShot, Layout1BeforeAndAfterTheRightAnswer) {
    using Core1 = MyProject::NumberAdditionCore::NumberAdditionCore1::NumberAdditionCore1Controller;
    AdditionCoreTest::Board& b = MakeBoard();
    const TestSupport::ShippedWorkRow work("number_addition_and_1_1");
    Core1* core = b.Make<Core1>(work.Row().Kind().templatePath);
    const MyProject::WorkNumberAddition1PatternMaster row(3, 4);
    const MyProject::WorkMixPatternSetupData data = work.Attach(b.Setup());
    auto setup = core->SetupAsync(data, row, {6, 7, 8}, MyProject::NumberEffectSpeedType::DEFAULT);
    b.Await(setup);
    Write("number_addition_core1.png");
    // A point 1.5 units above the frame's position, computed once so that both probes look at the
    // same spot: background at first, covered once the groups are gathered.
    const glm::vec3 frameEdge = b.root->Find("GatherFrame")->Position() + glm::vec3(0, 1.5f, 0);
    EXPECT_TRUE(IsBackground(At(frameEdge))) << "the gather frame is not shown before the answer";

    b.Tap(AdditionCoreTest::ButtonShowing(b.root, 7)->GetNode());
    Write("number_addition_core1_gathered.png");
    EXPECT_FALSE(IsBackground(At(frameEdge))) << "the gather frame has faded in";
    EXPECT_EQ(b.host.answers, (std::vector<bool>{true}));
}

// 4 + 2 is 6 and the question asks for 7, so No is the right tap. This takes the path where the
// groups are gathered although the asked number is wrong.
TEST_F(NumberAdditionCoreShot, Layout2BeforeAndAfterARightNo) {
    using Core2 = MyProject::NumberAdditionCore::NumberAdditionCore2::NumberAdditionCore2Controller;
    AdditionCoreTest::Board& b = MakeBoard();
    Core2* core = b.Make<Core2>("Work/Common/NumberAddition/NumberAdditionCore2");
    const MyProject::WorkNumberAddition1PatternMaster row(4, 2);
    auto setup = core->SetupAsync(b.Setup(), row, 7, MyProject::NumberEffectSpeedType::DEFAULT);
    b.Await(setup);
    Write("number_addition_core2.png");
    b.Tap(b.root->Find("No"));
    Write("number_addition_core2_gathered.png");
    EXPECT_EQ(b.host.answers, (std::vector<bool>{true}));
}

// The side-by-side layouts merge their groups in a frame that covers both trays whole (a tray half
// out from under it reads as two boxes left behind) and leaves the two counts under it in view.
TEST_F(NumberAdditionCoreShot, TheMergeFrameCoversBothTraysAndLeavesTheCountsInView) {
    using Core1 = MyProject::NumberAdditionCore::NumberAdditionCore1::NumberAdditionCore1Controller;
    using Core2 = MyProject::NumberAdditionCore::NumberAdditionCore2::NumberAdditionCore2Controller;
    // Hides the differences between the layouts behind one call: an entry makes its own controller
    // type, sets it up and gives the right answer, and the loop then measures both layouts in the
    // same way.
    struct Case {
        const char* name;
        std::function<void(AdditionCoreTest::Board&)> answerRight;
    };
    // Both lambdas capture this row by reference, so it has to live as long as the cases array.
    const MyProject::WorkNumberAddition1PatternMaster row(4, 5);
    const Case cases[] = {
        {"NumberAdditionCore1", [&](AdditionCoreTest::Board& b) {
             const TestSupport::ShippedWorkRow work("number_addition_and_1_1");
             const MyProject::WorkMixPatternSetupData data = work.Attach(b.Setup());
             // 4 + 5 makes 9, so of the choices 8, 9 and 10 the button showing 9 is the one tapped
             // below.
             auto setup = b.Make<Core1>(work.Row().Kind().templatePath)->SetupAsync(data, row, {8, 9, 10}, MyProject::NumberEffectSpeedType::DEFAULT);
             b.Await(setup);
             b.Tap(AdditionCoreTest::ButtonShowing(b.root, 9)->GetNode());
         }},
        {"NumberAdditionCore2", [&](AdditionCoreTest::Board& b) {
             // The question asks for 8 while the groups make 9, so No is right and leads to the
             // merge.
             auto setup = b.Make<Core2>("Work/Common/NumberAddition/NumberAdditionCore2")->SetupAsync(b.Setup(), row, 8, MyProject::NumberEffectSpeedType::DEFAULT);
             b.Await(setup);
             b.Tap(b.root->Find("No"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lets go of the previous case's board before a new one is made, so the two scenes do not
        // exist side by side. References taken from the old board are dead from here on; on the
        // first pass there is no earlier case to release.
        board.reset();
        AdditionCoreTest::Board& b = MakeBoard();
        c.answerRight(b);
        // The merge follows a right answer, so without one there is nothing worth measuring. A
        // fatal check leaves the whole test, so the next layout is not tried either.
        ASSERT_EQ(b.host.answers, (std::vector<bool>{true}));
        Write(std::string(c.name) + "_merged.png");
        const TestSupport::ScreenBox frame = TestSupport::VisibleBoxOf(b.root->Find("GatherFrame"));
        // An empty frame box could let the overlap checks below pass without meaning anything, so
        // the test stops here first.
        ASSERT_FALSE(frame.IsEmpty());
        for (const char* tray : {"LeftTray", "RightTray"}) {
            const TestSupport::ScreenBox box = TestSupport::VisibleBoxOf(b.root->Find(tray));
            // The tray has to lie inside the frame completely, not just touch it. The message
            // prints both boxes, which shows on which side a tray sticks out.
            EXPECT_TRUE(frame.Holds(box)) << tray << " " << box << " shows beside the frame " << frame;
        }
        for (const char* count : {"LeftNumber", "RightNumber"}) {
            const TestSupport::ScreenBox box = TestSupport::GlyphBox(b.root->Find(count));
            // Checked apart from the overlap, since a count that is not drawn at all would not
            // overlap the frame and would slip through.
            EXPECT_FALSE(box.IsEmpty()) << count;
            EXPECT_FALSE(frame.Overlaps(box)) << count << " " << box << " under the frame " << frame;
        }
    }
}

// The answers are 3 + 4 and 2 + 4, holding 7 and 6 pictures, so the size of a button's picture
// list tells which is right, whichever side it stands on.
TEST_F(NumberAdditionCoreShot, Layout3BeforeAndAfterTheRightAnswer) {
    using Core3 = MyProject::NumberAdditionCore::NumberAdditionCore3::NumberAdditionCore3Controller;
    using Button3 = MyProject::NumberAdditionCore::NumberAdditionCore3::NumberButton;
    AdditionCoreTest::Board& b = MakeBoard();
    Core3* core = b.Make<Core3>("Work/Common/NumberAddition/NumberAdditionCore3");
    const MyProject::WorkNumberAddition1PatternMaster correct(3, 4), incorrect(2, 4);
    auto setup = core->SetupAsync(b.Setup(), correct, incorrect, MyProject::NumberEffectSpeedType::DEFAULT);
    b.Await(setup);
    Write("number_addition_core3.png");
    for (Button3* button : AdditionCoreTest::Shown<Button3>(b.root))
        if (button->SpriteButtons().size() == 7u) b.Tap(button->GetNode());
    Write("number_addition_core3_gathered.png");
    EXPECT_EQ(b.host.answers, (std::vector<bool>{true}));
}

// With 6 + 3, nine pictures share the grid and three start hidden. Tapping 3 brings those in, so
// the second shot shows the full nine.
TEST_F(NumberAdditionCoreShot, Layout9BeforeAndAfterTheRightAnswer) {
    using Core9 = MyProject::NumberAddition2Digit::NumberAdditionCore9::NumberAdditionCore9Controller;
    AdditionCoreTest::Board& b = MakeBoard();
    const TestSupport::ShippedWorkRow work("number_addition_lack_4_1");
    Core9* core = b.Make<Core9>(work.Row().Kind().templatePath);
    const MyProject::WorkNumberAddition1PatternMaster row(6, 3);
    const MyProject::WorkMixPatternSetupData data = work.Attach(b.Setup());
    auto setup = core->SetupAsync(data, row, {2, 3, 4}, MyProject::NumberEffectSpeedType::DEFAULT);
    b.Await(setup);
    Write("number_addition_core9.png");
    b.Tap(AdditionCoreTest::ButtonShowing(b.root, 3)->GetNode());
    Write("number_addition_core9_shown.png");
    EXPECT_EQ(b.host.answers, (std::vector<bool>{true}));
}

TEST_F(NumberAdditionCoreShot, Layout8BeforeAndAfterTheRightAnswer) {
    using Core8 = MyProject::NumberAdditionCore::NumberAdditionCore8::NumberAdditionCore8Controller;
    AdditionCoreTest::Board& b = MakeBoard();
    Core8* core = b.Make<Core8>("Work/Common/NumberAddition/NumberAdditionCore8");
    const MyProject::WorkNumberAddition1PatternMaster row(5, 3);
    // The final false asks for the full-size buttons, scale 1 and not 0.8. The right number, 3,
    // comes first in the choices here.
    auto setup = core->SetupAsync(b.Setup(), row, {3, 2}, MyProject::NumberEffectSpeedType::DEFAULT, false);
    b.Await(setup);
    Write("number_addition_core8.png");
    // The list of buttons is taken before the tap. After the 3-picture button is answered the loop
    // still visits the one with 2, which does not match, so one answer is reported.
    for (MyProject::NumberSpriteButton* button : AdditionCoreTest::Shown<MyProject::NumberSpriteButton>(b.root))
        if (button->SpriteButtons().size() == 3u) b.Tap(button->GetNode());
    Write("number_addition_core8_gathered.png");
    EXPECT_EQ(b.host.answers, (std::vector<bool>{true}));
}

// Takes the first shot part way, at 1 of 3, and the second after two more presses have reached 3.
// The single true in the answers shows that 1 and 2 were passed without a miss.
TEST_F(NumberAdditionCoreShot, Layout6PartWayAndAtTheAnswer) {
    using Core6 = MyProject::NumberAdditionCore::NumberAdditionCore6::NumberAdditionCore6Controller;
    AdditionCoreTest::Board& b = MakeBoard();
    Core6* core = b.Make<Core6>("Work/Common/NumberAddition/NumberAdditionCore6");
    const MyProject::WorkNumberAddition1PatternMaster row(6, 3);
    auto setup = core->SetupAsync(b.Setup(), row, MyProject::NumberEffectSpeedType::DEFAULT);
    b.Await(setup);
    b.Tap(b.root->Find("Plus"));
    Write("number_addition_core6.png");
    b.Tap(b.root->Find("Plus"));
    b.Tap(b.root->Find("Plus"));
    Write("number_addition_core6_counted.png");
    EXPECT_EQ(b.host.answers, (std::vector<bool>{true}));
}

// Sets up 4 + 3 with cards 2 and 3 and drags the 3, so the second shot shows all seven pictures
// gathered.
TEST_F(NumberAdditionCoreShot, Layout7BeforeAndAfterTheRightDrop) {
    using Core7 = MyProject::NumberAdditionCore::NumberAdditionCore7::NumberAdditionCore7Controller;
    AdditionCoreTest::Board& b = MakeBoard();
    Core7* core = b.Make<Core7>("Work/Common/NumberAddition/NumberAdditionCore7");
    const MyProject::WorkNumberAddition1PatternMaster row(4, 3);
    auto setup = core->SetupAsync(b.Setup(true), row, {2, 3}, MyProject::NumberEffectSpeedType::DEFAULT);
    b.Await(setup);
    Write("number_addition_core7.png");
    for (auto* card : AdditionCoreTest::Shown<MyProject::DraggableNumberSpriteCard>(b.root))
        if (card->Number() == 3) Platform::UITestInput::DragTo(card->GetNode()->Find("Plate"), b.root->Find("Drop"), 20);
    // The drag is sent straight to the input, so the waiting is done here: first frames for the
    // drop to raise the tap block, then until it lifts, with 3,000 as the limit, then some more
    // for the picture to settle.
    engine().Step(25);
    engine().RunUntil([] { return !MyProject::TapBlocker::IsBlock(); }, 3'000);
    engine().Step(40);
    Write("number_addition_core7_gathered.png");
    // Checked after the shot is written, so the picture is there to look at even when the drop did
    // not count as right.
    EXPECT_EQ(b.host.answers, (std::vector<bool>{true}));
}

}  // namespace
