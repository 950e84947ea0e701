// The screens 32, 42 and 44 as the hundred works show them, headless at 960 x 540 with the built
// picture bundles: the arrow line of tens before and after the right drop, the tens-and-ones screens
// before and after the right answer. The frames go to $MYPROJECT_WORK_SHOTS (else the test's data folder).
#include <string>
#include <gtest/gtest.h>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreShot.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Component/NumberKeypad/NumberKeypad.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition2Digit/NumberAddition2Digit42/NumberAddition2Digit42Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore32/NumberAdditionCore32Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore44/NumberAdditionCore44Controller.h"

namespace {

using Row = MyProject::WorkNumberAddition1PatternMaster;
using MyProject::NumberAdditionHundredPictures::Source;
using AdditionCoreTest::IsBackground;

class NumberAdditionHundredDScreenshot : public AdditionCoreTest::CoreShot {
protected:
    // Runs frames until the tap blocker lets go, giving up after 900 of them (15 seconds at 60 a
    // second), then two more before the caller writes its picture. Reaching the limit does not
    // fail here; the checks that follow have to show it.
    void Settle() {
        board->engine.RunUntil([] { return !MyProject::TapBlocker::IsBlock(); }, 60 * 15);
        board->engine.Step(2);
    }
};

// The answer is dragged by hand with separate press, move and release events, so the arrow passes
// over the marks between 70 and 100 before it is let go.
TEST_F(NumberAdditionHundredDScreenshot, TheArrowLineOfTensBeforeAndAfterTheDropOn100) {
    using Core = MyProject::NumberAdditionCore::NumberAdditionCore44::NumberAdditionCore44Controller;
    AdditionCoreTest::Board& b = MakeBoard();
    Core* core = b.Make<Core>("Work/Common/NumberAddition/NumberAdditionRoundNumber44");
    auto setup = core->SetupAsync(b.Setup(true), Row(70, 30), 10, true, 10, 0.375f);
    b.Await(setup);
    Write("number_addition_round_number_44.png");
    // The line starts at 10 and steps by 10, so index 9 is 10 + 9 x 10 = 100.
    Platform::Node* last = b.root->Find("NumberLine/Numbers/Number9");
    // Pressed on the arrow, slid under 100 step by step and let go there.
    Platform::Node* arrow = b.root->Find("NumberLine/Arrow");
    const glm::vec2 from = Platform::UITestInput::ScreenPosition(arrow);
    // Only x is taken from the mark; keeping the arrow's own y makes the slide level.
    const glm::vec2 to{Platform::UITestInput::ScreenPosition(last).x, from.y};
    Platform::UITestInput::Press(from);
    b.engine.Step(2);
    // Twelve equal moves with a frame after each, so the arrow is updated along the way. The cast
    // matters: whole-number division would leave the pointer at the start until s reached 12.
    for (int s = 1; s <= 12; ++s) {
        Platform::UITestInput::MoveTo(from + (to - from) * (static_cast<float>(s) / 12.0f));
        b.engine.Step();
    }
    Platform::UITestInput::Release(to);
    b.engine.Step(2);
    Settle();
    Write("number_addition_round_number_44_answered.png");
    // Exactly one answer, and a right one: a miss reported during the slide would add an entry and
    // fail this.
    EXPECT_EQ(b.host.answers, std::vector<bool>{true});
}

// 43 + 5 is drawn as four bundles and three ones on the left and five ones on the right, which is
// what the three size checks count. The total typed is 48.
TEST_F(NumberAdditionHundredDScreenshot, TheTensAndOnesGroupsBeforeAndAfterTheRightTotal) {
    using Screen = MyProject::NumberAddition2Digit::NumberAddition2Digit42::NumberAddition2Digit42Controller;
    AdditionCoreTest::Board& b = MakeBoard();
    Screen* screen = b.Make<Screen>("Work/Common/NumberAddition/NumberAdditionUpToHundred42");
    auto setup = screen->SetupAsync(b.Setup(), Row(43, 5), 10, Source::TensAndOnes);
    b.Await(setup);
    Write("number_addition_up_to_hundred_42.png");
    EXPECT_EQ(screen->LeftSpriteButtons().size(), 4u);
    EXPECT_EQ(screen->LeftOneSpriteButtons().size(), 3u);
    EXPECT_EQ(screen->RightOneSpriteButtons().size(), 5u);
    // The keypad's buttons are indexed from the digit 1, so '4' gives index 3 and '8' index 7.
    for (char c : std::string("48")) b.Tap(screen->Keypad()->NumberButton(c - '1')->GetNode());
    Settle();
    Write("number_addition_up_to_hundred_42_gathered.png");
    EXPECT_EQ(b.host.answers, std::vector<bool>{true});
}

// The answer is the second number of the row, 4. The upper count covers 43 + 4 = 47 and so has
// seven ones, against the three ones of 43.
TEST_F(NumberAdditionHundredDScreenshot, TheTwoRowsOfTensAndOnesBeforeAndAfterTheRightDifference) {
    using Core = MyProject::NumberAdditionCore::NumberAdditionCore32::NumberAdditionCore32Controller;
    AdditionCoreTest::Board& b = MakeBoard();
    Core* core = b.Make<Core>("Work/Common/NumberAddition/NumberAdditionUpToHundred32");
    auto setup = core->SetupAsync(b.Setup(), Row(43, 4), {3, 4, 5}, MyProject::NumberEffectSpeedType::DEFAULT, 10, Source::TensAndOnes);
    b.Await(setup);
    Write("number_addition_up_to_hundred_32.png");
    EXPECT_EQ(core->TotalOneSpriteButtons().size(), 7u);
    EXPECT_EQ(core->LeftOneSpriteButtons().size(), 3u);
    // The button is looked up by its text, so the test does not depend on the order in which 3, 4
    // and 5 are laid out.
    for (MyProject::NumberButton* button : core->NumberButtons())
        if (AdditionCoreTest::TextOf(button->NumberText()) == "4") b.Tap(button->GetNode());
    Settle();
    Write("number_addition_up_to_hundred_32_answered.png");
    EXPECT_EQ(b.host.answers, std::vector<bool>{true});
}

// Only the starting screen is taken here and nothing is answered. The total is 60 + 30 = 90, drawn
// as nine bundles of ten.
TEST_F(NumberAdditionHundredDScreenshot, TheTwoRowsOfBundles) {
    using Core = MyProject::NumberAdditionCore::NumberAdditionCore32::NumberAdditionCore32Controller;
    AdditionCoreTest::Board& b = MakeBoard();
    Core* core = b.Make<Core>("Work/Common/NumberAddition/NumberAdditionRoundNumber32");
    auto setup = core->SetupAsync(b.Setup(), Row(60, 30), {20, 30, 40}, MyProject::NumberEffectSpeedType::DEFAULT, 10, Source::Tens);
    b.Await(setup);
    Write("number_addition_round_number_32.png");
    EXPECT_EQ(core->TotalSpriteButtons().size(), 9u);
}

TEST_F(NumberAdditionHundredDScreenshot, TheTwoGroupsOfBundlesBeforeAndAfterTheRightTotal) {
    using Screen = MyProject::NumberAddition2Digit::NumberAddition2Digit42::NumberAddition2Digit42Controller;
    AdditionCoreTest::Board& b = MakeBoard();
    Screen* screen = b.Make<Screen>("Work/Common/NumberAddition/NumberAdditionRoundNumber42");
    auto setup = screen->SetupAsync(b.Setup(), Row(30, 40), 10, Source::Tens);
    b.Await(setup);
    Write("number_addition_round_number_42.png");
    // Zero has a button of its own; through the digit formula '0' would give index -1.
    for (char c : std::string("70")) b.Tap(c == '0' ? screen->Keypad()->ZeroButton()->GetNode() : screen->Keypad()->NumberButton(c - '1')->GetNode());
    Settle();
    Write("number_addition_round_number_42_gathered.png");
    EXPECT_EQ(b.host.answers, std::vector<bool>{true});
}

}  // namespace
