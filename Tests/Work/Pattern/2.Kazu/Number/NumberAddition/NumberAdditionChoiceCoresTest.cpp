#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Node.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionCoreBoard.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Component/NumberSpriteButton/NumberSpriteButton.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/IPlayableNumberSequenceEffect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition1Digit/NumberAddition1Digit12/NumberAddition1Digit12Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition1Digit/NumberAddition1Digit13/NumberAddition1Digit13Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition1Digit/NumberAddition1Digit24/NumberAddition1Digit24Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition2Digit/NumberAddition2Digit24/NumberAddition2Digit24Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore11/NumberAdditionCore11Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore12/NumberAdditionCore12Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore13/NumberAdditionCore13Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore14/NumberAdditionCore14Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore24/NumberAdditionCore24Controller.h"
#include "Tests/Work/Common/MissRecorder.h"

namespace MyProject {
namespace {

using NumberAdditionTest::CoreBoard;
using Row = WorkNumberAddition1PatternMaster;
using Core11 = NumberAdditionCore::NumberAdditionCore11::NumberAdditionCore11Controller;
using Core12 = NumberAdditionCore::NumberAdditionCore12::NumberAdditionCore12Controller;
using Core13 = NumberAdditionCore::NumberAdditionCore13::NumberAdditionCore13Controller;
using Core14 = NumberAdditionCore::NumberAdditionCore14::NumberAdditionCore14Controller;
using Core24 = NumberAdditionCore::NumberAdditionCore24::NumberAdditionCore24Controller;

template <class B>
B* ButtonShowing(const std::vector<B*>& buttons, int number) {
    for (B* b : buttons)
        if (b->NumberText()->text() == std::to_string(number)) return b;
    return nullptr;
}
std::vector<int> Shown(const std::vector<NumberButton*>& buttons) {
    std::vector<int> out;
    for (NumberButton* b : buttons) out.push_back(std::stoi(b->NumberText()->text()));
    std::sort(out.begin(), out.end());
    return out;
}

// Counts the misses a card reports on its own.
using Misses = TestSupport::MissRecorder;

TEST(NumberAdditionCore24, AWrongTotalIsAMissAndTheRightOneFillsTheFormulaInRed) {
    CoreBoard board("24");
    auto* core = board.Core<Core24>();
    board.Finish(core->SetupAsync(board.SetupData(), Row(3, 4), {6, 7, 8}, NumberEffectSpeedType::DEFAULT));
    EXPECT_EQ(board.host.title.text, "<style=em>たしざん</style>を  してね");
    EXPECT_EQ(board.host.title.voices, std::vector<std::string>{"work_header/192_work_header.ogg"});
    EXPECT_EQ(core->LeftSpriteButtons().size(), 3u);
    EXPECT_EQ(core->RightSpriteButtons().size(), 4u);

    board.Tap(ButtonShowing(core->NumberButtons(), 8));
    board.Settle();
    EXPECT_EQ(board.host.answers, std::vector<bool>{false});
    EXPECT_EQ(board.TextOf("Formula/Question"), "？") << "the placeholder stays after a miss";

    board.Tap(ButtonShowing(core->NumberButtons(), 7));
    EXPECT_TRUE(TapBlocker::IsBlock()) << "taps wait through the finale";
    board.Tap(ButtonShowing(core->NumberButtons(), 6));
    board.Settle();
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true})) << "a tap during the finale is ignored";
    EXPECT_EQ(board.TextOf("Formula/Question"), "7");
    EXPECT_TRUE(board.host.blockedWhileAnswering);
    for (auto* picture : core->RightSpriteButtons()) EXPECT_EQ(picture->GetNode()->Parent(), board.task->Find("TotalPictures"));
}

TEST(NumberAdditionCore13, TheMissingGroupStaysHiddenUntilItsNumberIsFound) {
    CoreBoard board("13");
    auto* core = board.Core<Core13>();
    board.Finish(core->SetupAsync(board.SetupData(), Row(2, 3), {2, 3, 4}, NumberEffectSpeedType::DEFAULT));
    EXPECT_EQ(board.host.title.text, "<style=em>あわせて</style>  <style=em>5</style> になる  すうじを  えらんでね");
    EXPECT_EQ(board.host.title.voices, (std::vector<std::string>{"work_header_kazu_1/011_work_header_kazu_1.ogg", "number_basic/005_number_basic.ogg",
                                                                 "work_header_kazu_1/012_work_header_kazu_1.ogg"}));
    for (auto* picture : core->RightSpriteButtons()) EXPECT_FLOAT_EQ(picture->GetNode()->LocalScale().x, 0.0f);

    board.Tap(ButtonShowing(core->NumberButtons(), 2));
    board.Settle();
    EXPECT_EQ(board.Misses(), 1) << "the left number is not the missing one";
    for (auto* picture : core->RightSpriteButtons()) EXPECT_FLOAT_EQ(picture->GetNode()->LocalScale().x, 0.0f);

    board.Tap(ButtonShowing(core->NumberButtons(), 3));
    board.engine.Step(40);
    for (auto* picture : core->RightSpriteButtons()) EXPECT_GT(picture->GetNode()->LocalScale().x, 0.5f) << "popped in with the answer";
    board.Settle();
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(board.TextOf("Sentence/Question"), "3");
    for (auto* picture : core->LeftSpriteButtons())
        EXPECT_EQ(picture->GetNode()->Parent(), board.task->Find("TotalPictures")) << "gathered under the total";
}

TEST(NumberAdditionCore12, BothAddendsMustBePickedEvenWhenTheyAreTheSameNumber) {
    CoreBoard board("12");
    auto* core = board.Core<Core12>();
    board.Finish(core->SetupAsync(board.SetupData(), Row(1, 1), {1, 2, 1}, NumberEffectSpeedType::DEFAULT));
    const auto& buttons = core->NumberSpriteButtons();
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(board.host.title.text, "どれと  どれを  <style=em>あわせる</style>と  <style=em>2</style> に  なるかな？");

    board.Tap(buttons[0]);
    board.Settle();
    board.Tap(buttons[0]);
    board.Settle();
    EXPECT_TRUE(board.host.answers.empty()) << "one 1-button twice is not both addends";
    board.Tap(buttons[1]);
    board.Settle();
    EXPECT_EQ(board.host.answers, std::vector<bool>{false}) << "a wrong tap after a pick is a miss";
    EXPECT_TRUE(buttons[0]->GetNode()->Find("Checkmark")->ActiveSelf()) << "and the first pick stays";
    board.Tap(buttons[2]);
    board.Settle();
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true}));
}

TEST(NumberAdditionCore12, AZeroAddendIsAButtonWithoutPicturesAndStillAnswers) {
    CoreBoard board("12");
    auto* core = board.Core<Core12>();
    board.Finish(core->SetupAsync(board.SetupData(), Row(1, 0), {2, 0, 1}, NumberEffectSpeedType::FAST));
    const auto& buttons = core->NumberSpriteButtons();
    EXPECT_TRUE(buttons[1]->SpriteButtons().empty());
    board.Tap(buttons[1]);
    board.Settle();
    board.Tap(buttons[2]);
    board.Settle();
    EXPECT_EQ(board.host.answers, std::vector<bool>{true});
    EXPECT_EQ(buttons[2]->SpriteButtons()[0]->GetNode()->Parent(), board.task->Find("GatherFrame")) << "the one picture is gathered";
}

TEST(NumberAdditionCore11, AWrongCardIsTheCardsMissAndTheRightCardAnswers) {
    CoreBoard board("11");
    Misses misses;
    auto* core = board.Core<Core11>();
    board.Finish(core->SetupAsync(board.SetupData(), Row(4, 3), {2, 3}, NumberEffectSpeedType::DEFAULT));
    EXPECT_EQ(core->LeftSpriteButtons().size(), 4u);
    EXPECT_EQ(board.TextOf("Left/Number"), "4");
    Platform::Node* drop = board.task->Find("Drop");
    DraggableNumberSpriteCard* wrong = core->NumberCards()[0];
    DraggableNumberSpriteCard* right = core->NumberCards()[1];
    ASSERT_EQ(right->Number(), 3);
    EXPECT_EQ(right->SpriteButtons().size(), 3u);

    const glm::vec3 home = wrong->GetNode()->Position();
    board.Drag(wrong->GetNode()->Find("Plate"), board.At(drop));
    board.engine.Step(60);
    EXPECT_EQ(misses.count, 1);
    EXPECT_TRUE(board.host.answers.empty()) << "the card, not the screen, reports the miss";
    EXPECT_NEAR(wrong->GetNode()->Position().x, home.x, 1e-3f) << "back home";

    board.Drag(right->GetNode()->Find("Plate"), board.At(drop));
    board.Settle();
    EXPECT_EQ(board.host.answers, std::vector<bool>{true});
    EXPECT_EQ(misses.count, 1);
    EXPECT_EQ(core->LeftSpriteButtons()[0]->GetNode()->Parent(), board.task->Find("GatherFrame"));
}

TEST(NumberAdditionCore14, APlacedCardIsCountedOnceAndTheFinaleWaitsForTheSecondArea) {
    CoreBoard board("14");
    Misses misses;
    auto* core = board.Core<Core14>();
    board.Finish(core->SetupAsync(board.SetupData(), Row(2, 3), {4, 2, 3}, NumberEffectSpeedType::DEFAULT));
    const auto& cards = core->NumberCards();
    const auto drops = core->DropComponents();
    board.Drag(cards[2]->GetNode()->Find("Plate"), board.At(drops[0]->GetNode()));
    board.engine.Step(60);
    // The placed card cannot be carried to the other area and counted again.
    board.Drag(cards[2]->GetNode()->Find("Plate"), board.At(drops[1]->GetNode()));
    board.Settle();
    EXPECT_TRUE(board.host.answers.empty()) << "one card on one area is not the sum";
    EXPECT_NEAR(cards[2]->GetNode()->Position().x, drops[0]->GetNode()->Position().x, 1e-3f);
    board.Drag(cards[0]->GetNode()->Find("Plate"), board.At(drops[1]->GetNode()));
    board.engine.Step(60);
    EXPECT_EQ(misses.count, 1) << "4 is neither addend";
    board.Drag(cards[1]->GetNode()->Find("Plate"), board.At(drops[1]->GetNode()));
    board.Settle();
    EXPECT_EQ(board.host.answers, std::vector<bool>{true});
    // Area 0's card first in the gather, whatever the order of dropping.
    EXPECT_EQ(cards[2]->SpriteButtons()[0]->GetNode()->Parent(), board.task->Find("GatherFrame"));
}

TEST(NumberAdditionOneDigitAdapters, TheChoicesHoldTheRightNumbersWithinTheirBounds) {
    struct Case { int left, right; std::vector<int> allowed; };
    // Adapter 24 offers the total and two of its neighbours from 1 to 9.
    for (const Case& c : {Case{4, 5, {7, 8, 9}}, Case{1, 0, {1, 2, 3}}, Case{5, 5, {8, 9, 10}}}) {
        CoreBoard board("24");
        board.Finish(board.Core<NumberAddition1Digit::NumberAddition1Digit24::NumberAddition1Digit24Controller>()->SetupAsync(board.SetupData(),
                                                                                                                            Row(c.left, c.right)));
        EXPECT_EQ(Shown(board.Core<Core24>()->NumberButtons()), c.allowed) << c.left << "+" << c.right;
    }
    for (int i = 0; i < 20; ++i) {
        CoreBoard board("13");
        board.Finish(board.Core<NumberAddition1Digit::NumberAddition1Digit13::NumberAddition1Digit13Controller>()->SetupAsync(board.SetupData(), Row(3, 0)));
        const std::vector<int> shown = Shown(board.Core<Core13>()->NumberButtons());
        EXPECT_EQ(shown, (std::vector<int>{0, 1, 2})) << "a right number of 0 is offered; 0 is never a distractor";
    }
}

TEST(NumberAdditionTwoDigitAdapters, TheTotalsUpToTwentyStopTheDistractorsAtNineteen) {
    CoreBoard board("24");
    board.Finish(board.Core<NumberAddition2Digit::NumberAddition2Digit24::NumberAddition2Digit24Controller>()->SetupAsync(board.SetupData(), Row(12, 8)));
    EXPECT_EQ(Shown(board.Core<Core24>()->NumberButtons()), (std::vector<int>{18, 19, 20}));
}

}  // namespace
}  // namespace MyProject
