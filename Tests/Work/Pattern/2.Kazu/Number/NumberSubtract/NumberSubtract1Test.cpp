// The picture subtraction screen: the facts and choices it asks, and a task played on its shipped
// template through the event system, with a wrong tap and the right one acted out.
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractPictureChoices.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtract1/NumberSubtract1Controller.h"

namespace {

using namespace AdditionCoreTest;
using MyProject::NumberButton;
using MyProject::SpriteButtonWithNumberSimple;
namespace Choices = MyProject::NumberSubtractPictureChoices;

// CreateChoices is called 40 times per answer because its result may differ from call to call. The
// allowed sets reach two either side of the answer but are cut at the ends: 4 may bring anything
// from 2 to 6, 8 stops at 10, and 1 gets only 1 to 3, so 0 turns up as a choice only when it is
// itself the answer.
TEST(NumberSubtractPictureChoices, TheAnswerAndTwoNeighboursFromOneToTen) {
    struct Case {
        int correct;
        std::set<int> allowed;
    };
    for (const Case& c : {Case{0, {0, 1, 2}}, Case{1, {1, 2, 3}}, Case{4, {2, 3, 4, 5, 6}}, Case{8, {6, 7, 8, 9, 10}}}) {
        SCOPED_TRACE(c.correct);
        for (int round = 0; round < 40; ++round) {
            const std::vector<int> choices = Choices::CreateChoices(c.correct);
            ASSERT_EQ(choices.size(), 3u);
            EXPECT_EQ(std::set<int>(choices.begin(), choices.end()).size(), 3u) << "three different numbers";
            EXPECT_NE(std::find(choices.begin(), choices.end(), c.correct), choices.end());
            for (int n : choices) EXPECT_TRUE(c.allowed.count(n)) << n;
        }
    }
}

// The picker keeps its last fact out of the next draw; a task whose rules leave one fact must still get it.
TEST(NumberSubtractPictureChoices, ATaskThatAdmitsOneFactGetsItEveryTimeAndOnlyFactsOfItsRules) {
    Platform::Engine engine;  // the picker's memory lives with the run
    for (int round = 0; round < 3; ++round) {
        // The first list holds the allowed results and the second the allowed left numbers, so {0}
        // and {1} leave just 1 - 1 = 0. Asking three times in a row shows that keeping the last
        // fact out gives way when nothing else is left.
        const auto& fact = Choices::PickFact({0}, {1});
        EXPECT_EQ(std::make_tuple(fact.LeftNumber, fact.RightNumber, fact.ResultNumber), std::make_tuple(1, 1, 0));
    }
    for (int round = 0; round < 30; ++round) {
        // The lists admit more than the picker may return. 10 is offered as a left number, yet 10
        // - 2 = 8 must be dropped although 8 is an allowed result. Result 9 could come only from 9
        // - 0 or 10 - 1, so it must never appear either.
        const auto& fact = Choices::PickFact({0, 1, 2, 8, 9}, {1, 2, 3, 9, 10});
        EXPECT_TRUE(fact.LeftNumber <= 9 && fact.RightNumber >= 1) << fact.LeftNumber << "-" << fact.RightNumber;
        EXPECT_TRUE(fact.ResultNumber <= 2 || fact.ResultNumber == 8) << "9 - 0 and 10 - n are never asked";
    }
    EXPECT_THROW(Choices::PickFact({9}, {9}), Platform::InvalidOperationException) << "9 - 0 has no picture to take";
}

// Sets up one task of the picture screen and waits until it is ready. The board is declared first,
// so it exists before the row and the controller that depend on it and is destroyed after the row.
struct Screen {
    Board board;
    MyProject::NumberSubtract::NumberSubtract1Controller* controller = nullptr;
    const TestSupport::ShippedWorkRow work{"number_subtract_1_1"};

    explicit Screen(int taskId) {
        Sorvel::MessageBroker::Send(MyProject::InitializeWorkSceneSignal{});
        controller = board.Make<MyProject::NumberSubtract::NumberSubtract1Controller>("Work/Common/NumberSubtract/NumberSubtract1");
        MyProject::WorkMixPatternSetupData data(&board.host, MyProject::WorkId("number_subtract_1"), MyProject::MissionNumber(1), taskId, 1, false, false);
        auto setup = controller->SetupAsync(work.Attach(data));
        board.Await(setup);
    }
    // std::stoi throws when the text does not start with a number, so the answer slot can be read
    // this way only once the answer has replaced its "？".
    int Label(const char* path) const { return std::stoi(TextOf(board.root->Find(path)->GetComponent<Platform::TextBase>())); }
    std::vector<SpriteButtonWithNumberSimple*> Pictures() const { return Shown<SpriteButtonWithNumberSimple>(board.root); }
};

TEST(NumberSubtract1, AWrongTapCountsAMissAndTheRightOneTakesAwayAndCountsTheRest) {
    for (int taskId : {1, 11, 46}) {
        SCOPED_TRACE(taskId);
        Screen screen(taskId);
        Board& board = screen.board;
        const int first = screen.Label("Formula/First");
        const int second = screen.Label("Formula/Second");
        // The fact is drawn by the screen, so the expected answer is worked out from the two
        // numbers shown, for example 7 - 3 = 4.
        const int correct = first - second;
        EXPECT_GE(second, 1);
        EXPECT_LE(first, 9);
        EXPECT_EQ(board.host.title.text, screen.work.Title({}).text);
        EXPECT_EQ(board.host.title.voiceFileNames, screen.work.Title({}).voices);
        EXPECT_EQ(screen.Pictures().size(), static_cast<size_t>(first)) << "only the first number has pictures";

        const std::vector<NumberButton*> buttons = screen.controller->NumberButtons();
        ASSERT_EQ(buttons.size(), 3u);
        NumberButton* right = ButtonShowing(board.root, correct);
        ASSERT_NE(right, nullptr);
        NumberButton* wrong = *std::find_if(buttons.begin(), buttons.end(), [&](NumberButton* b) { return b != right; });
        board.Tap(wrong->GetNode());
        // The same button is tapped twice to show that a miss neither disables it nor is counted
        // only once.
        board.Tap(wrong->GetNode());
        EXPECT_EQ(board.host.answers, (std::vector<bool>{false, false})) << "each wrong tap is a miss";
        EXPECT_EQ(TextOf(board.root->Find("Formula/Total")->GetComponent<Platform::TextBase>()), "？");

        Platform::Node* slot = board.root->Find("Formula/Total");
        // The resting height is taken before the tap, since the hop is measured against it.
        const float rest = slot->LocalPosition().y;
        Platform::UITestInput::Tap(right->GetNode());
        board.engine.Step(2);
        // If this second tap got through, a second true would show up in the answers compared
        // below.
        Platform::UITestInput::Tap(right->GetNode());  // blocked while the right answer plays
        float highest = rest;
        // The slot comes back down after its hop, so the highest point over 30 frames is kept; one
        // reading at the end could miss the movement.
        for (int frame = 0; frame < 30; ++frame) {
            board.engine.Step(1);
            highest = std::max(highest, slot->LocalPosition().y);
        }
        EXPECT_GT(highest, rest + 0.1f) << "the answer slot hops with the right button, before the formula is read";
        ASSERT_TRUE(board.engine.RunUntil([&] { return board.host.Rights() > 0; }, 6'000));
        EXPECT_EQ(board.host.answers, (std::vector<bool>{false, false, true}));
        EXPECT_TRUE(board.host.blockedAtRightAnswer);
        EXPECT_EQ(screen.Label("Formula/Total"), correct);

        // The pictures now stand gathered; the taken ones, the last ones, have shrunk away.
        const auto gathered = Shown<SpriteButtonWithNumberSimple>(board.root->Find("Gathered"));
        ASSERT_EQ(gathered.size(), static_cast<size_t>(first));
        for (int k = 0; k < first; ++k) {
            // The pictures that stay come first. With 7 - 3 the indexes 0 to 3 keep their size and
            // 4 to 6 are shrunk; comparing the two booleans checks both groups in one pass.
            const bool taken = k >= correct;
            EXPECT_EQ(gathered[static_cast<size_t>(k)]->GetNode()->LocalScale().x < 1e-3f, taken) << k;
        }
        // Only the first pictures, as many as the answer, are compared: 7 - 3 must show 1, 2, 3,
        // 4. The size check above keeps this range inside the list, and it is empty when both
        // numbers are equal.
        EXPECT_EQ(NumbersShown(std::vector<SpriteButtonWithNumberSimple*>(gathered.begin(), gathered.begin() + correct)), OneTo(correct))
            << "the rest are counted from 1";
    }
}

}  // namespace
