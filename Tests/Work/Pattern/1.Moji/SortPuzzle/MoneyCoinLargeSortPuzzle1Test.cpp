// The money sort puzzle on the shipped template, headless at 960 x 540: three cards of coins never
// start in the right order; a wrong order is no miss; solved, the cards are read from left to right,
// and the row answers once, whatever is tapped after.
// The frame goes to $MYPROJECT_WORK_SHOTS (else the test's data folder).
#include <algorithm>
#include <string>
#include <vector>
#include <optional>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/SortPuzzle/SortPuzzleRow.h"
#include "Tests/Work/Pattern/2.Kazu/Money/MoneyWorkFinders.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreShot.h"
#include "Work/Scripts/Pattern/1.Moji/SortPuzzle/MoneyCoinLargeSortPuzzle1/MoneyCoinLargeSortPuzzle1Controller.h"

namespace {

using namespace MyProject;
using MoneyCoinLargeSortPuzzle::MoneyCoinLargeSortPuzzle1::MoneyCoinLargeSortPuzzle1Controller;

TEST(MoneyCoinLargeSortPuzzle1, TheScrambleNeverLeavesTheRightOrder) {
    for (int k = 0; k < 50; ++k) {
        const std::vector<int> order = MoneyCoinLargeSortPuzzle1Controller::Scramble(3);
        EXPECT_NE(order, (std::vector<int>{0, 1, 2}));
        std::vector<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2})) << "every card has one place";
    }
}

class MoneySortShot : public AdditionCoreTest::CoreShot {
protected:
    MoneyCoinLargeSortPuzzle1Controller* Open(AdditionCoreTest::Board& b) {
        auto* screen = b.Make<MoneyCoinLargeSortPuzzle1Controller>("Work/Common/Money/MoneyCoinLargeSortPuzzle1");
        if (!shipped) shipped.emplace("money_coin_large_sort_puzzle_1_1");
        auto setup = screen->SetupAsync(
            shipped->Attach(WorkMixPatternSetupData(&b.host, WorkId("money_coin_large_sort_puzzle_1"), MissionNumber(1), 1, 5, false, true)));
        b.Await(setup);
        b.Seconds(1.0f);
        return screen;
    }
    // Made once the board has set the shipped resources up.
    std::optional<TestSupport::ShippedWorkRow> shipped;
};

TEST_F(MoneySortShot, AWrongOrderIsNoMissAndTheSolvedRowIsReadLeftToRight) {
    AdditionCoreTest::Board& b = MakeBoard();
    MoneyCoinLargeSortPuzzle1Controller* screen = Open(b);
    EXPECT_EQ(b.host.title.text, shipped->Title({}).text);
    EXPECT_EQ(b.host.title.voiceFileNames, shipped->Title({}).voices);
    const auto& cards = screen->Cards();
    ASSERT_EQ(cards.size(), 3u);
    auto amountOf = [](SortPuzzle::NumberCard* card) { return MoneyWorkFinders::YenOf(card->GetNode()->Find("Money/Amount")->GetComponent<Platform::TextBase>()->text()); };
    std::vector<SortPuzzle::NumberCard*> row = SortPuzzleRow::LeftToRight(cards);
    EXPECT_NE(row, cards) << "the cards start out of order";
    for (SortPuzzle::NumberCard* card : cards) {
        EXPECT_EQ(card->GetNode()->Find("Money/Amount")->LocalScale().x, 0.0f) << "the amount stays hidden";
        EXPECT_LT(std::abs(card->GetNode()->Position().x) + 1.8f, 9.6f);
    }
    Write("MoneyCoinLargeSortPuzzle1.png");
    for (size_t k = 1; k < cards.size(); ++k) EXPECT_GT(amountOf(cards[k - 1]), amountOf(cards[k])) << "card i carries the i-th largest amount";

    // Swap two cards so the row is still wrong when it can be: no miss either way.
    Platform::UITestInput::DragTo(row[0]->GetNode(), row[1]->GetNode(), 10);
    b.Seconds(1.0f);
    EXPECT_TRUE(b.host.answers.empty() || b.host.answers == std::vector<bool>{true}) << "a wrong order is no miss";
    // Then each place from the left takes its card.
    SortPuzzleRow::DragIntoOrder(b, cards);
    ASSERT_TRUE(b.engine.RunUntil([&] { return !b.host.answers.empty(); }, 3'000));
    EXPECT_EQ(b.host.answers, (std::vector<bool>{true}));
    EXPECT_EQ(b.host.Misses(), 0);
    for (SortPuzzle::NumberCard* card : cards) EXPECT_GT(card->GetNode()->Find("Money/Amount")->LocalScale().x, 0.9f) << "every amount is shown";
    // Gone before the board's host: the screen's voice player stops the host when it goes.
    Platform::DestroyImmediate(b.root);
    b.root = nullptr;
}

TEST_F(MoneySortShot, TapsOnTheCardsAfterTheAnswerAnswerNothingMore) {
    AdditionCoreTest::Board& b = MakeBoard();
    MoneyCoinLargeSortPuzzle1Controller* screen = Open(b);
    // The read-out of the three amounts takes the longest of the sort puzzles' closes.
    SortPuzzleRow::SolveAndTapTheAnsweredRow(b, screen->Cards(), 8.0f);
    Platform::DestroyImmediate(b.root);
    b.root = nullptr;
}

}  // namespace
