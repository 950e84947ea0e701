#pragma once
// A sort puzzle's row of cards as the screen tests drag it (cards in their right order: card i belongs
// in place i).
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Log.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Work/Scripts/Common/Common/Component/SortPuzzle/SortPuzzleNumberCard.h"

namespace MyProject::SortPuzzleRow {

// The cards as they stand, left to right.
inline std::vector<SortPuzzle::NumberCard*> LeftToRight(std::vector<SortPuzzle::NumberCard*> cards) {
    std::sort(cards.begin(), cards.end(), [](auto* a, auto* c) { return a->GetNode()->Position().x < c->GetNode()->Position().x; });
    return cards;
}

// Each place from the left takes its card, dropped onto the card standing there, until the host has
// an answer.
inline void DragIntoOrder(AdditionCoreTest::Board& b, const std::vector<SortPuzzle::NumberCard*>& cards) {
    for (size_t place = 0; place < cards.size() && b.host.answers.empty(); ++place) {
        const std::vector<SortPuzzle::NumberCard*> row = LeftToRight(cards);
        if (row[place] == cards[place]) continue;
        Platform::UITestInput::DragTo(cards[place]->GetNode(), row[place]->GetNode(), 10);
        b.Seconds(1.0f);
    }
}

// The errors and exceptions the log hears while this lives; a forgotten task's failure lands there.
class LoggedFaults {
public:
    LoggedFaults()
        : m_id(Platform::Log::Subscribe([this](const std::string& message, const std::string&, Platform::LogType type) {
              if (type != Platform::LogType::Warning && type != Platform::LogType::Log) lines.push_back(message);
          })) {}
    ~LoggedFaults() { Platform::Log::Unsubscribe(m_id); }
    LoggedFaults(const LoggedFaults&) = delete;
    LoggedFaults& operator=(const LoggedFaults&) = delete;

    std::vector<std::string> lines;

private:
    uint64_t m_id;
};

// Solves the row, then taps every card once the answer routine has let taps go while the host has
// not yet taken the answered row away (as while the next task loads): the row answers once, and
// nothing fails in the closeSeconds that follow.
inline void SolveAndTapTheAnsweredRow(AdditionCoreTest::Board& b, const std::vector<SortPuzzle::NumberCard*>& cards, float closeSeconds) {
    LoggedFaults faults;
    DragIntoOrder(b, cards);
    ASSERT_TRUE(b.engine.RunUntil([&] { return !b.host.answers.empty() && !TapBlocker::IsBlock(); }, 3'000));
    for (SortPuzzle::NumberCard* card : cards) {
        Platform::UITestInput::Tap(card->GetNode());
        b.engine.Step(2);
    }
    b.Seconds(closeSeconds);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{true}));
    EXPECT_EQ(faults.lines, std::vector<std::string>{});
}

}  // namespace MyProject::SortPuzzleRow
