#pragma once
// A sort puzzle's row of cards as the screen tests drag it (cards in their right order: card i belongs
// in place i).
#include <algorithm>
#include <vector>
#include "Platform/Core/Node.h"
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

}  // namespace MyProject::SortPuzzleRow
