#include <gtest/gtest.h>
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include "Platform/Core/Node.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Common/MissRecorder.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionCoreBoard.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionWorkFinders.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/HalfSprite/HalfSprite.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionRoundNumber/NumberAdditionRoundNumber12/NumberAdditionRoundNumber12Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionRoundNumber/NumberAdditionRoundNumber13/NumberAdditionRoundNumber13Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionRoundNumber/NumberAdditionRoundNumber22/NumberAdditionRoundNumber22Controller.h"

namespace MyProject {
namespace {

using NumberAdditionTest::CoreBoard;
using Addends = NumberAdditionRoundNumber::NumberAdditionRoundNumber12::NumberAdditionRoundNumber12Controller;
using Formula = NumberAdditionRoundNumber::NumberAdditionRoundNumber13::NumberAdditionRoundNumber13Controller;
using Stepper = NumberAdditionRoundNumber::NumberAdditionRoundNumber22::NumberAdditionRoundNumber22Controller;

// A screen of this family's templates set up by its shipped work row, as the host sets it up.
struct HundredBoard : CoreBoard {
    HundredBoard(const std::string& templateName, const std::string& workId)
        : CoreBoard(TemplatePath{"Work/Common/NumberAdditionHundred/" + templateName}) {
        kindRow = std::make_unique<TestSupport::ShippedWorkRow>(workId + "_1");
    }
    int Shown(const char* path) const { return std::stoi(TextOf(path)); }
    // Task 1 of mission 1, the first task row.
    WorkMixPatternSetupData Task() {
        return kindRow->Attach(WorkMixPatternSetupData(&host, WorkId("number_addition_test"), MissionNumber(1), 1, 1, false, true));
    }
};

NumberButton* ButtonShowing(const std::vector<NumberButton*>& buttons, int n) {
    for (NumberButton* b : buttons)
        if (b->NumberText()->text() == std::to_string(n)) return b;
    return nullptr;
}

// The distractor sits a ten away from an addend and is never one; equal addends are offered twice.
TEST(NumberAdditionHundredAddends, TheDistractorIsATenAwayFromAnAddend) {
    struct Case {
        int left, right;
        std::set<int> distractors;
    };
    const std::vector<Case> cases = {{20, 30, {10, 40}}, {30, 30, {20, 40}}, {10, 80, {20, 70, 90}}, {50, 50, {40, 60}}, {10, 10, {20}}};
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int draw = 0; draw < 60; ++draw) {
            std::vector<int> choices = Addends::ChoiceNumbers(c.left, c.right, 10);
            ASSERT_EQ(choices.size(), 3u);
            for (int addend : {c.left, c.right}) {
                const auto at = std::find(choices.begin(), choices.end(), addend);
                ASSERT_NE(at, choices.end()) << c.left << " + " << c.right;
                choices.erase(at);
            }
            seen.insert(choices[0]);
        }
        EXPECT_EQ(seen, c.distractors) << c.left << " + " << c.right;
    }
}

TEST(NumberAdditionHundredAddends, APlacedCardStaysInItsSlotAndTheTwoCardsAreCountedByTens) {
    HundredBoard board("NumberAdditionRoundNumber14", "number_addition_round_number_14");
    TestSupport::MissRecorder misses;
    auto* core = board.Core<Addends>();
    board.Finish(core->SetupAsync(board.Task()));
    const auto& cards = core->NumberCards();
    ASSERT_EQ(cards.size(), 3u);
    Platform::Node* drop0 = board.task->Find("Drops/Drop0");
    Platform::Node* drop1 = board.task->Find("Drops/Drop1");
    const int total = NumberAdditionWorkFinders::EmphasisedNumber(board.host.title.text);
    // The two that make the total and the third.
    int a = -1, b = -1;
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j)
            if (a < 0 && cards[i]->Number() + cards[j]->Number() == total) a = i, b = j;
    ASSERT_GE(a, 0) << "two cards make " << total;
    const int other = 3 - a - b;
    EXPECT_EQ(cards[a]->SpriteButtons().size(), static_cast<size_t>(cards[a]->Number() / 10)) << "a picture stands for ten";

    board.Drag(cards[other]->GetNode()->Find("Plate"), board.At(drop0));
    board.engine.Step(60);
    EXPECT_EQ(misses.count, 1) << "the third card is no addend";
    board.Drag(cards[a]->GetNode()->Find("Plate"), board.At(drop1));
    board.engine.Step(60);
    // Carried on to the other slot, a placed card would be counted twice.
    board.Drag(cards[a]->GetNode()->Find("Plate"), board.At(drop0));
    board.Settle();
    EXPECT_TRUE(board.host.answers.empty());
    EXPECT_NEAR(cards[a]->GetNode()->Position().x, drop1->Position().x, 1e-3f);
    board.Drag(cards[b]->GetNode()->Find("Plate"), board.At(drop0));
    board.Settle();
    EXPECT_EQ(board.host.answers, std::vector<bool>{true});
    // Slot 0's card first: its last picture counts to its own number.
    EXPECT_EQ(cards[b]->SpriteButtons()[0]->GetNode()->Parent(), board.task->Find("GatherFrame"));
}

// Layout 13 hides the missing group until it is found; a wrong choice shakes only what is shown.
TEST(NumberAdditionHundredFormula, TheMissingGroupAppearsOnlyWithTheRightAddend) {
    for (const char* work : {"number_addition_round_number_13", "number_addition_up_to_hundred_13"}) {
        SCOPED_TRACE(work);
        HundredBoard board("NumberAdditionRoundNumber13", work);
        auto* core = board.Core<Formula>();
        board.Finish(core->SetupAsync(board.Task()));
        const int left = board.Shown("Formula/Left");
        const int total = board.Shown("Formula/Total");
        Platform::Node* rights = board.task->Find("Rights");
        ASSERT_GT(rights->ChildCount(), 0);
        Platform::Node* missing = rights->GetChild(0);
        EXPECT_EQ(missing->LocalScale().x, 0.0f);
        NumberButton* wrong = nullptr;
        for (NumberButton* b : core->NumberButtons())
            if (b->NumberText()->text() != std::to_string(total - left)) wrong = b;
        ASSERT_NE(wrong, nullptr);
        board.Tap(wrong);
        board.Settle();
        EXPECT_EQ(board.Misses(), 1);
        EXPECT_EQ(missing->LocalScale().x, 0.0f);
        auto* hop = missing->GetComponentInChildren<TweenSpriteCorrect>(true);
        ASSERT_NE(hop, nullptr);
        Platform::Node* hopping = hop->GetNode();
        const float rest = hopping->LocalPosition().y;
        board.Tap(ButtonShowing(core->NumberButtons(), total - left));
        // Before the pictures gather (after the 1.0 s wait) only the answer's hop moves them: round tens
        // hop every bundle, the hidden ones too, so they pop in hopping; the hidden singles stay still.
        float highest = rest;
        for (int frame = 0; frame < 50; ++frame) {
            board.engine.Step();
            highest = std::max(highest, hopping->LocalPosition().y);
        }
        const bool isRoundTen = std::string(work).find("round_number") != std::string::npos;
        EXPECT_EQ(highest > rest + 0.05f, isRoundTen);
        board.Settle();
        EXPECT_EQ(board.Rights(), 1);
        EXPECT_EQ(board.TextOf("Formula/Question"), std::to_string(total - left));
        EXPECT_GT(missing->LocalScale().x, 0.0f);
        // Gathered with the others: round tens into the tens, the ones of the sum into the ones.
        EXPECT_EQ(missing->Parent(), board.task->Find(isRoundTen ? "TotalTens" : "TotalOnes"));
    }
}

// Plus and minus stay between 0 and 100 and step by ten for round tens, by one up to a hundred; a sum
// past the total is no miss.
TEST(NumberAdditionHundredStepper, TheRightNumberStepsWithinItsBoundsAndOnlyTheTotalEndsTheTask) {
    struct Case {
        const char* work;
        int step;
    };
    for (const Case& c : {Case{"number_addition_round_number_22", 10}, Case{"number_addition_up_to_hundred_22", 1}}) {
        SCOPED_TRACE(c.work);
        HundredBoard board(std::string("NumberAdditionRoundNumber22_") + (c.step == 10 ? "round_number" : "up_to_hundred"), c.work);
        auto* core = board.Core<Stepper>();
        board.Finish(core->SetupAsync(board.Task()));
        Platform::Node* plus = board.task->Find("Formula/PlusButton");
        Platform::Node* minus = board.task->Find("Formula/MinusButton");
        board.Tap(minus);
        board.Settle();
        EXPECT_EQ(core->CurrentNumber(), 0) << "minus at 0 steps nothing";
        const int left = board.Shown("Formula/Left");
        const int sum = board.Shown("Formula/Total");
        EXPECT_EQ(sum, left);
        board.Tap(plus);
        board.Settle();
        EXPECT_EQ(core->CurrentNumber(), c.step);
        EXPECT_EQ(board.Shown("Formula/Total"), left + c.step);
        EXPECT_EQ(board.Misses(), 0);
        // The switched-on pictures follow the sum: tens for round tens, the ones up to a hundred.
        int on = 0;
        for (HalfSprite* half : board.task->GetComponentsInChildren<HalfSprite>(false)) on += half->IsOn();
        EXPECT_EQ(on, c.step == 10 ? (left + c.step) / 10 : (left + c.step) % 10);
    }
}

}  // namespace
}  // namespace MyProject
