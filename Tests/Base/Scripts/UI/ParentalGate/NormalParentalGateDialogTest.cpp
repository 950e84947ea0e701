#include "Base/Scripts/UI/ParentalGate/NormalParentalGateDialog.h"
#include <algorithm>
#include <set>
#include <gtest/gtest.h>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ParentalGate/NormalParentalGateDialogData.h"
#include "Base/Scripts/UI/TextId/TextIdComponent.h"
#include "Platform/Text/Text.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Base/Scripts/UI/ParentalGate/ParentalGateTestSupport.h"

namespace MyProject {
namespace {

using Platform::Node;
using Platform::TaskStatus;

TEST(NormalParentalGateDialogData, FactorsAreOneDigitWithAProductOfElevenOrMoreOfferedOnce) {
    for (int answerCount : {1, 4, 6}) {
        for (int i = 0; i < 300; ++i) {
            NormalParentalGateDialogData q(answerCount, 1, 10, 11, 100);
            SCOPED_TRACE(std::to_string(q.Number1()) + " x " + std::to_string(q.Number2()));
            ASSERT_GE(q.Number1(), 1);
            ASSERT_LE(q.Number1(), 9);
            ASSERT_GE(q.Number2(), 1);
            ASSERT_LE(q.Number2(), 9);
            ASSERT_EQ(q.Answer(), q.Number1() * q.Number2());
            ASSERT_GE(q.Answer(), 11);
            const auto& answers = q.AnswerArray();
            ASSERT_EQ(static_cast<int>(answers.size()), answerCount);
            ASSERT_EQ(std::count(answers.begin(), answers.end(), q.Answer()), 1);
            ASSERT_EQ(std::set<int>(answers.begin(), answers.end()).size(), answers.size());
            for (int a : answers) {
                ASSERT_GE(a, 11);
                ASSERT_LE(a, 99);
            }
        }
    }
}

TEST(NormalParentalGateDialogData, TheProductIsNotAlwaysInTheSamePlace) {
    std::set<int> places;
    for (int i = 0; i < 200; ++i) {
        NormalParentalGateDialogData q(4, 1, 10, 11, 100);
        places.insert(static_cast<int>(std::find(q.AnswerArray().begin(), q.AnswerArray().end(), q.Answer()) - q.AnswerArray().begin()));
    }
    EXPECT_EQ(places.size(), 4u);
}

TEST(NormalParentalGateDialogData, SettingsThatCouldNeverMakeAQuestionAreRefused) {
    EXPECT_THROW(NormalParentalGateDialogData(4, 1, 3, 11, 100), Platform::ArgumentOutOfRangeException);  // 2 x 2 < 11
    EXPECT_THROW(NormalParentalGateDialogData(4, 1, 10, 11, 13), Platform::ArgumentOutOfRangeException);
}

// The shipped normal gate under a screen.
class NormalParentalGateDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        gate = screen.Instantiate("UI/ParentalGate/NormalParentalGateDialog")->GetComponent<NormalParentalGateDialog>();
    }
    std::vector<AnswerButton*> Buttons() const {
        std::vector<AnswerButton*> list;
        for (const auto& e : *gate->AnswerButtons()->Elements()) list.push_back(e.Get());
        return list;
    }
    std::vector<int> Question() const {
        auto* text = gate->GetNode()->Find("Window/Examination")->GetComponent<Platform::Text>();
        return ParentalGateTest::NumbersIn(text->text());
    }
    AnswerButton* ButtonWith(bool right) const {
        const auto q = Question();
        const int product = q.at(0) * q.at(1);
        for (AnswerButton* b : Buttons())
            if ((std::stoi(b->NumberText()->text()) == product) == right) return b;
        return nullptr;
    }
    void Hold(AnswerButton* button, int frames) {
        Platform::UITestInput::Hold(button->GetNode(), frames);
        screen.Step(frames + 2);
    }
    bool Shown() const { return gate->GetNode()->ActiveSelf(); }

    DialogTest::DialogScreen screen;
    NormalParentalGateDialog* gate = nullptr;
};

TEST_F(NormalParentalGateDialogTest, ShowsAMultiplicationAndFourAnswers) {
    auto task = gate->OpenAsync();
    screen.Settle();
    const auto q = Question();
    ASSERT_EQ(q.size(), 3u);  // the two factors and the "1" of the one-second hint
    const auto buttons = Buttons();
    ASSERT_EQ(buttons.size(), 4u);
    int withProduct = 0;
    for (AnswerButton* b : buttons) withProduct += std::stoi(b->NumberText()->text()) == q[0] * q[1];
    EXPECT_EQ(withProduct, 1);
}

TEST_F(NormalParentalGateDialogTest, AOneSecondHoldOnTheProductPassesAndTheGateStaysOpen) {
    auto task = gate->OpenAsync();
    screen.Settle();
    Hold(ButtonWith(true), 64);
    ASSERT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_TRUE(task.GetResult());
    screen.Settle();
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(gate->Gauge()->FillAmount(), 1.0f);

    auto close = gate->CloseAsync();
    screen.StepUntilDone(close);
    EXPECT_FALSE(Shown());
}

TEST_F(NormalParentalGateDialogTest, AOneSecondHoldOnAWrongAnswerFailsAtOnceAndCloses) {
    auto task = gate->OpenAsync();
    screen.Settle();
    AnswerButton* wrong = ButtonWith(false);
    Hold(wrong, 64);
    screen.StepUntilDone(task);
    ASSERT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_FALSE(task.GetResult());
    EXPECT_FALSE(Shown());
    // One try: the buttons have lost their actions.
    EXPECT_FALSE(TapBlocker::IsBlock());
}

TEST_F(NormalParentalGateDialogTest, ReleasingEarlyEmptiesTheGaugeAndDecidesNothing) {
    auto task = gate->OpenAsync();
    screen.Settle();
    Platform::UITestInput::Hold(ButtonWith(false)->GetNode(), 36);
    screen.Step(30);
    EXPECT_GT(gate->Gauge()->FillAmount(), 0.3f);
    EXPECT_LT(gate->Gauge()->FillAmount(), 0.7f);
    screen.Step(10);
    EXPECT_FLOAT_EQ(gate->Gauge()->FillAmount(), 0.0f);
    EXPECT_FALSE(task.IsCompleted());
    Hold(ButtonWith(true), 64);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.GetResult());
}

TEST_F(NormalParentalGateDialogTest, BackdropCloseButtonAndBackKeyCancel) {
    enum class Way { Backdrop, CloseButton, BackKey };
    for (Way way : {Way::Backdrop, Way::CloseButton, Way::BackKey}) {
        SCOPED_TRACE(static_cast<int>(way));
        auto task = gate->OpenAsync();
        screen.Settle();
        if (way == Way::Backdrop) screen.TapBackdrop();
        else if (way == Way::CloseButton) screen.Tap(gate->Close()->GetNode());
        else screen.PressBack();
        screen.StepUntilDone(task);
        ASSERT_EQ(task.Status(), TaskStatus::Succeeded);
        EXPECT_FALSE(task.GetResult());
        EXPECT_FALSE(Shown());
        EXPECT_EQ(AndroidBackKey::Count(), 0);
    }
}

TEST_F(NormalParentalGateDialogTest, EachOpeningAsksAgain) {
    std::set<std::vector<int>> questions;
    for (int i = 0; i < 8; ++i) {
        auto task = gate->OpenAsync();
        screen.Settle();
        std::vector<int> seen = Question();
        for (AnswerButton* b : Buttons()) seen.push_back(std::stoi(b->NumberText()->text()));
        questions.insert(seen);
        screen.TapBackdrop();
        screen.StepUntilDone(task);
    }
    EXPECT_GT(questions.size(), 1u);
}

}  // namespace
}  // namespace MyProject
