/*
 * Works out the drags that solve the word sort board, or that put one card wrong, and registers
 * them for the work player. The right plan is made from the board as it stands: it finds which
 * card lies in which place, sends misplaced cards to the tray, then fills the free places by
 * character. The plan only lists pairs of nodes and moves nothing itself, so it holds just as long
 * as the board stays as it was read.
 */
#include "Tests/Work/Pattern/1.Moji/SortPuzzle/WisdomSortPuzzle/WisdomSortPuzzleFinder.h"

#include <algorithm>
#include <cmath>
#include "Platform/Core/Node.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Work/Scripts/Pattern/1.Moji/SortPuzzle/WisdomSortPuzzle/SortPuzzleCore1/SortPuzzleCore1Controller.h"

namespace MyProject::WisdomSortPuzzleFinders {

using SortPuzzle::SortPuzzleCore1::SortPuzzleCore1Controller;
using WorkPlayerSupport::Moves;

namespace {
// Gives the index of the place the card lies in, or -1 when it lies in none.
int PlaceOf(const std::vector<std::string>& placed, const SortPuzzleCore1Controller& core, size_t card) {
    // The board's record is by character; which card lies where is read from the card's position.
    const auto& panels = core.Panels();
    const glm::vec3 at = core.Cards()[card]->GetNode()->Position();
    for (size_t i = 0; i < panels.size(); ++i) {
        const glm::vec3 p = panels[i]->GetNode()->Position();
        // A place counts only if the board records it as filled, so a card merely lying over an
        // empty one is still loose. Depth is ignored.
        if (!placed[i].empty() && std::abs(p.x - at.x) < 0.05f && std::abs(p.y - at.y) < 0.05f) return static_cast<int>(i);
    }
    return -1;
}
}  // namespace

Moves RightMoves(const SortPuzzleCore1Controller& core, Platform::Node* tray) {
    const auto& word = core.CorrectName();
    const auto& shown = core.SortedName();
    const auto& cards = core.Cards();
    const auto& panels = core.Panels();
    const size_t n = word.size();
    // The two lists mirror each other and are changed together, so the plan can follow the board
    // as it will be after each drag.
    std::vector<int> where(n, -1);  // card -> place
    std::vector<int> holder(n, -1);  // place -> card
    const std::vector<std::string> placed = core.PlacedCharacters();
    for (size_t c = 0; c < n; ++c) {
        where[c] = PlaceOf(placed, core, c);
        if (where[c] >= 0) holder[static_cast<size_t>(where[c])] = static_cast<int>(c);
    }
    Moves moves;
    // Cards already right stay; a wrong one goes home first.
    for (size_t c = 0; c < n; ++c) {
        // For うさぎ laid out as ぎ, さ, う, the middle card stays and the other two go to the tray,
        // which frees places 0 and 2 for the next pass.
        if (where[c] < 0 || word[static_cast<size_t>(where[c])] == shown[c]) continue;
        moves.emplace_back(cards[c]->GetNode(), tray);
        holder[static_cast<size_t>(where[c])] = -1;
        where[c] = -1;
    }
    // Runs after all the removals, because a filled place takes no second card. Matching is by
    // character, so in しまうま the first loose ま takes place 1 and the next takes place 3.
    for (size_t c = 0; c < n; ++c) {
        if (where[c] >= 0) continue;
        for (size_t p = 0; p < n; ++p) {
            if (holder[p] >= 0 || word[p] != shown[c]) continue;
            moves.emplace_back(cards[c]->GetNode(), panels[p]->GetNode());
            holder[p] = static_cast<int>(c);
            where[c] = static_cast<int>(p);
            break;
        }
    }
    return moves;
}

// One drag is enough: the first card goes to the first place whose character differs from its own.
// A word of one repeated character, such as もも, has no such place and gives no moves.
Moves WrongMoves(const SortPuzzleCore1Controller& core) {
    const auto& word = core.CorrectName();
    const auto& shown = core.SortedName();
    for (size_t p = 0; p < word.size(); ++p)
        if (word[p] != shown[0]) return {{core.Cards()[0]->GetNode(), core.Panels()[p]->GetNode()}};
    return {};
}

namespace {
WorkPlayerSupport::AnswerFinder Finder() {
    WorkPlayerSupport::AnswerFinder finder = WorkPlayerSupport::DragFinder([](Platform::Node* task, bool isRight) {
        auto* core = task ? task->GetComponent<SortPuzzleCore1Controller>() : nullptr;
        if (!core || core->Cards().empty()) return Moves{};
        return isRight ? RightMoves(*core, task->Find("Tray")) : WrongMoves(*core);
    });
    // A wrong card brings no miss from the board, so the sign that the drag was taken is that some
    // place is now filled.
    finder.wrongTaken = [](Platform::Node* task) {
        auto* core = task ? task->GetComponent<SortPuzzleCore1Controller>() : nullptr;
        if (!core) return false;
        const std::vector<std::string> placed = core->PlacedCharacters();
        return std::any_of(placed.begin(), placed.end(), [](const std::string& c) { return !c.empty(); });
    };
    return finder;
}

const AnswerRegistration registrations[]{
    {"WisdomSortPuzzleController", {&Finder, WorkResult::AllCorrect}},
};
}  // namespace

}  // namespace MyProject::WisdomSortPuzzleFinders
