// The split screen with its own buttons and the two-digit screens of their own as a child sees them,
// headless at 960 x 540 over the full 19.2 x 10.8 view, with the built picture bundles: each before an
// answer and after the right one. The frames go to $MYPROJECT_WORK_SHOTS (else the test's data folder).
#include <string>
#include <gtest/gtest.h>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreShot.h"
#include "Work/Scripts/Common/Common/Component/NumberKeypad/NumberKeypad.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition2Digit/NumberAddition2Digit28/NumberAddition2Digit28Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition2Digit/NumberAddition2Digit41/NumberAddition2Digit41Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition2Digit/NumberAddition2Digit42/NumberAddition2Digit42Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition2Digit/NumberAddition2Digit43/NumberAddition2Digit43Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore19/NumberAdditionCore19Controller.h"

using namespace RenderTest;

namespace {

using Row = MyProject::WorkNumberAddition1PatternMaster;

// Adds keypad typing to the shared shot fixture, whose board each test builds anew before making
// its screen.
class NumberAdditionKeypadShot : public AdditionCoreTest::CoreShot {
protected:
    // Types the number on the keypad key by key; the last key's judging runs to its end.
    void Type(MyProject::NumberKeypad* keypad, int number) {
        // Number buttons are indexed from zero starting at key 1, so 15 taps index 0 and then
        // index 4. Zero has its own button, since the same sum would give it index -1.
        for (char c : std::to_string(number)) board->Tap(c == '0' ? keypad->ZeroButton()->GetNode() : keypad->NumberButton(c - '1')->GetNode());
    }
};

using AdditionCoreTest::IsBackground;

// Goes from set-up to a first frame, then types 8 + 7 and takes the second frame. The pixel checks
// read the first frame, so they prove the parts are drawn before any answer.
TEST_F(NumberAdditionKeypadShot, TheFormulaScreenBeforeAndAfterTheRightTotal) {
    using Screen = MyProject::NumberAddition2Digit::NumberAddition2Digit41::NumberAddition2Digit41Controller;
    AdditionCoreTest::Board& b = MakeBoard();
    Screen* screen = b.Make<Screen>("Work/Common/NumberAddition/NumberAddition2Digit41");
    auto setup = screen->SetupAsync(b.Setup(), Row(8, 7));
    // The set-up has to finish before the first shot, or the frame could catch a half-built screen
    // and the keypad might not be ready for taps.
    b.Await(setup);
    Write("number_addition_2digit_41.png");
    // Index 4 is key 5; a pixel at its centre that differs from the background shows that
    // something was drawn there.
    EXPECT_FALSE(IsBackground(At(screen->Keypad()->NumberButton(4)->GetNode()->Position()))) << "the keypad is drawn in the world";
    EXPECT_FALSE(IsBackground(At(screen->Result()->Units()[0].Get()->GetNode()->Position()))) << "so are the formula's boxes";
    Type(screen->Keypad(), 15);
    Write("number_addition_2digit_41_answered.png");
    // Comparing the whole list also proves that the first digit alone was not judged as an answer.
    EXPECT_EQ(b.host.answers, std::vector<bool>{true});
}

TEST_F(NumberAdditionKeypadShot, TheTwoGroupsScreenBeforeAndAfterTheRightTotal) {
    using Screen = MyProject::NumberAddition2Digit::NumberAddition2Digit42::NumberAddition2Digit42Controller;
    AdditionCoreTest::Board& b = MakeBoard();
    Screen* screen = b.Make<Screen>("Work/Common/NumberAddition/NumberAddition2Digit42");
    auto setup = screen->SetupAsync(b.Setup(), Row(9, 4));
    b.Await(setup);
    Write("number_addition_2digit_42.png");
    // 9 + 4 is 13, typed as keys 1 and 3; the frame after it shows the groups once they are
    // gathered.
    Type(screen->Keypad(), 13);
    Write("number_addition_2digit_42_gathered.png");
    EXPECT_EQ(b.host.answers, std::vector<bool>{true});
    // Reads the last written frame at a point 1.8 above the frame node's own position, not at its
    // centre.
    EXPECT_FALSE(IsBackground(At(b.root->Find("GatherFrame")->Position() + glm::vec3(0, 1.8f, 0)))) << "the gather frame has faded in";
}

TEST_F(NumberAdditionKeypadShot, TheNumberLineScreenBeforeAndAfterTheRightNumber) {
    using Screen = MyProject::NumberAddition2Digit::NumberAddition2Digit43::NumberAddition2Digit43Controller;
    AdditionCoreTest::Board& b = MakeBoard();
    Screen* screen = b.Make<Screen>("Work/Common/NumberAddition/NumberAddition2Digit43");
    // The last argument is the number the line starts from. It must not be greater than the left
    // number, here 12, or the set-up is refused.
    auto setup = screen->SetupAsync(b.Setup(), Row(12, 5), 10);
    b.Await(setup);
    Write("number_addition_2digit_43.png");
    // 12 + 5 is 17, and the hops are drawn by the time the next frame is written.
    Type(screen->Keypad(), 17);
    Write("number_addition_2digit_43_hopped.png");
    EXPECT_EQ(b.host.answers, std::vector<bool>{true});
}

TEST_F(NumberAdditionKeypadShot, TheLineOfElevenToNineteenBeforeAndAfterTheRightNumber) {
    using Work = MyProject::NumberAddition2Digit::NumberAddition2Digit28::NumberAddition2Digit28Controller;
    AdditionCoreTest::Board& b = MakeBoard();
    Work* work = b.Make<Work>("Work/Common/NumberAddition/NumberAddition2Digit28");
    // No row is passed here, unlike the keypad screens; this screen takes its problem from the
    // set-up data.
    auto setup = work->SetupAsync(b.Setup());
    b.Await(setup);
    Write("number_addition_2digit_28.png");
    // The buttons run from the start number to the total, so the last one is the right answer
    // whatever the problem is.
    b.Tap(work->NumberButtons().back()->GetNode());
    Write("number_addition_2digit_28_hopped.png");
    EXPECT_EQ(b.host.answers, std::vector<bool>{true});
}

TEST_F(NumberAdditionKeypadShot, TheSplitScreenWithItsOwnButtonsBeforeAndAfterTheRightPart) {
    using Core = MyProject::NumberAdditionCore::NumberAdditionCore19::NumberAdditionCore19Controller;
    AdditionCoreTest::Board& b = MakeBoard();
    Core* core = b.Make<Core>("Work/Common/NumberAddition/NumberAdditionCore19");
    // The braces hold the numbers offered on the buttons; 7, the part that goes with 6, is the
    // right one.
    auto setup = core->SetupAsync(b.Setup(), Row(6, 7), {6, 7, 8}, MyProject::NumberEffectSpeedType::FAST);
    b.Await(setup);
    Write("number_addition_core19.png");
    // The button is looked up by the text it shows, so the test does not depend on the order in
    // which the offered numbers are laid out.
    MyProject::NumberButton* seven = nullptr;
    for (MyProject::NumberButton* button : core->NumberButtons())
        if (AdditionCoreTest::TextOf(button->NumberText()) == "7") seven = button;
    // Stops the test here when no button shows 7, before the pointer is used for the tap.
    ASSERT_NE(seven, nullptr);
    b.Tap(seven->GetNode());
    Write("number_addition_core19_split.png");
    EXPECT_EQ(b.host.answers, std::vector<bool>{true});
}

}  // namespace
