// The block-removal work answered as a child does it: blocks tapped away, a retry when the heap went wrong.
#include "Tests/Work/Pattern/3.Chie/Misc/DieCutting/DieCuttingFinder.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/DieCutting/Scripts/DieCutting2/Scripts/DieCutting2Controller.h"

namespace MyProject::DieCuttingFinder {

using namespace DieCutting::DieCutting2;

namespace {

// Tries taps beyond this depth as no answer: the shipped targets need at most three.
constexpr int kMostTaps = 6;

// Reduces each cell to 1 or 0, so heaps compare by shape whatever block numbers fill them.
std::vector<int> Filled(const DieCutting2Utils::Cells& cells) {
    std::vector<int> out;
    out.reserve(cells.size());
    for (int v : cells) out.push_back(v != 0);
    return out;
}

}  // namespace

DieCutting2Controller* Controller(Platform::Node* task) { return task ? task->GetComponentInChildren<DieCutting2Controller>() : nullptr; }

DieCutting2CoreController* Board(Platform::Node* task) {
    DieCutting2Controller* controller = Controller(task);
    return controller ? controller->CoreController() : nullptr;
}

// Searches breadth first: heaps leave the queue in order of tap count, so the first whose filled
// cells equal the goal carries a shortest list. A start that already fits gives an empty list,
// which is not the same as nullopt.
std::optional<std::vector<int>> Solve(const DieCutting2Utils::Cells& cells, const DieCutting2Utils::Cells& target, int column, int row, int most) {
    const IndexPoint indexPoint{column};
    const std::vector<int> goal = Filled(target);
    const auto goalCount = std::count(goal.begin(), goal.end(), 1);
    std::deque<std::pair<DieCutting2Utils::Cells, std::vector<int>>> todo{{cells, {}}};
    // Holds whole heaps with their block numbers, not shapes: two heaps of one outline can be made
    // of different blocks and go on differently.
    std::set<DieCutting2Utils::Cells> seen{cells};
    while (!todo.empty()) {
        auto [state, taps] = todo.front();
        todo.pop_front();
        const std::vector<int> filled = Filled(state);
        // Compared before the cut-offs below: a heap that fits has exactly goalCount filled cells
        // and the second cut-off would drop it, and a heap at the last allowed depth still gets
        // its comparison.
        if (filled == goal) return taps;
        // A tap only ever empties cells: a heap no larger than the target can no longer reach it.
        if (static_cast<int>(taps.size()) == most || std::count(filled.begin(), filled.end(), 1) <= goalCount) continue;
        // A block can cover several cells; the set tries its number once, and 0 is taken out
        // because it marks an empty cell.
        std::set<int> numbers(state.begin(), state.end());
        numbers.erase(0);
        for (int number : numbers) {
            DieCutting2Utils::Cells after = DieCutting2Utils::Erase(state, number, column, row, indexPoint).first;
            // Taps in another order can lead to the same heap. The first arrival took no more taps
            // than a later one, so the later one is dropped.
            if (!seen.insert(after).second) continue;
            std::vector<int> more = taps;
            more.push_back(number);
            todo.emplace_back(std::move(after), std::move(more));
        }
    }
    return std::nullopt;
}

Square* SquareOf(const DieCutting2CoreController& board, int number) {
    for (Square* square : board.ActiveSquares())
        if (square->Number() == number) return square;
    return nullptr;
}

// Steps a little before polling, since a poll made before the tap has blocked input would end at
// once. The limit of 600 steps keeps a block that never lifts from hanging the run.
void Settle(WorkPlayerSupport::WorkPlayer& player) {
    player.Step(3);
    for (int k = 0; k < 600 && TapBlocker::IsBlock(); ++k) player.Step();
    // The fall after the shrink.
    player.Step(30);
}

WorkPlayerSupport::AnswerFinder Finder() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        DieCutting2CoreController* board = Board(task);
        if (!board) return false;
        if (!isRight) {
            // A block whose removal leaves another shape than the target's.
            const IndexPoint indexPoint{board->Column()};
            for (Square* square : board->ActiveSquares()) {
                const auto after = DieCutting2Utils::Erase(board->Cells(), square->Number(), board->Column(), board->Row(), indexPoint).first;
                if (DieCutting2Utils::IsMatch(after, board->CorrectCells())) continue;
                Platform::UITestInput::Tap(square->GetNode());
                Settle(player);
                return true;
            }
            // Reached when each block on the board leads straight to the target, so there is no
            // wrong tap to make.
            return false;
        }
        std::optional<std::vector<int>> taps = Solve(board->Cells(), board->CorrectCells(), board->Column(), board->Row(), kMostTaps);
        // No list within kMostTaps: the heap is reset by the retry button and solved again. An
        // empty list does not come here; the loop below then taps nothing.
        if (!taps) {
            Platform::Node* retry = Controller(task)->GetNode()->Find("RetryButton");
            if (!retry) return false;
            Platform::UITestInput::Tap(retry);
            Settle(player);
            // Fetched again because the pointer taken before the retry belongs to the replaced
            // board.
            board = Board(task);
            if (!board) return false;
            taps = Solve(board->Cells(), board->CorrectCells(), board->Column(), board->Row(), kMostTaps);
            if (!taps || taps->empty()) return false;
        }
        for (size_t k = 0; k < taps->size(); ++k) {
            Square* square = SquareOf(*board, (*taps)[k]);
            if (!square) return false;
            Platform::UITestInput::Tap(square->GetNode());
            if (k + 1 < taps->size()) Settle(player);
        }
        return true;
    };
    finder.wrongTaken = [](Platform::Node*) { return !TapBlocker::IsBlock(); };
    return finder;
}

}  // namespace MyProject::DieCuttingFinder

// The controller class this finder answers in the playable-works table.
namespace MyProject {
namespace {
// Removing a wrong block is not scored as a miss, so the expected result stays AllCorrect even
// after a wrong answer.
const AnswerRegistration registrations[]{{"DieCutting2Controller", {&DieCuttingFinder::Finder, WorkResult::AllCorrect}}};
}  // namespace
}  // namespace MyProject
