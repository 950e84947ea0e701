/*
 * Plans the drags that sort a row of cards, or one drag that leaves it unsorted, and hands them to
 * DragFinder. The cards are first put in order of their x position, so an index in the list is a
 * place on screen. Both planners then try moves on copies of that list through Moved, which must
 * match how the real row closes up.
 */
#include "Tests/Support/WorkPlayer/SortRowFinder.h"
#include <algorithm>
#include <cmath>
#include <memory>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"

namespace MyProject::WorkPlayerSupport {

namespace {
using Labels = std::vector<std::pair<Platform::Node*, std::string>>;

bool Solved(const Labels& row, const std::vector<std::string>& solution) {
    if (row.size() != solution.size()) return false;
    for (size_t i = 0; i < row.size(); ++i)
        if (row[i].second != solution[i]) return false;
    return true;
}

// The card at `from` dropped on the card at `to`: it takes that place, the others close up.
Labels Moved(Labels row, size_t from, size_t to) {
    auto card = row[from];
    row.erase(row.begin() + static_cast<std::ptrdiff_t>(from));
    // The index counts after the erase, so the card ends exactly at `to` in both directions: in A
    // B C, moving 0 to 2 gives B C A, and 2 to 0 gives C A B.
    row.insert(row.begin() + static_cast<std::ptrdiff_t>(to), card);
    return row;
}

Moves RightMoves(Labels row, const std::vector<std::string>& solution) {
    Moves moves;
    for (size_t place = 0; place < row.size() && place < solution.size(); ++place) {
        if (row[place].second == solution[place]) continue;
        // Places to the left are already settled, so the search starts after this one. For C A B
        // with solution A B C, A is dragged onto C, giving A C B, then B onto C.
        const auto it = std::find_if(row.begin() + static_cast<std::ptrdiff_t>(place) + 1, row.end(), [&](const auto& c) { return c.second == solution[place]; });
        // A label the row lacks makes the whole plan empty, not a partial one.
        if (it == row.end()) return {};
        const size_t from = static_cast<size_t>(it - row.begin());
        moves.emplace_back(row[from].first, row[place].first);
        // Later drags are planned on the row as this one leaves it.
        row = Moved(row, from, place);
    }
    return moves;
}

Moves WrongMove(const Labels& row, const std::vector<std::string>& solution) {
    for (size_t from = 0; from < row.size(); ++from)
        for (size_t to = 0; to < row.size(); ++to)
            if (from != to && !Solved(Moved(row, from, to), solution)) return {{row[from].first, row[to].first}};
    if (row.empty()) return {};
    // With a single card there is no other place to drop it, so it is dropped on itself.
    return {{row.front().first, row.front().first}};
}
}  // namespace

AnswerFinder SortRowFinder(std::function<SortRow(Platform::Node* task)> row) {
    AnswerFinder finder = DragFinder([row](Platform::Node* task, bool isRight) {
        SortRow sort = row(task);
        std::stable_sort(sort.cards.begin(), sort.cards.end(), [](const auto& a, const auto& b) { return a.first->Position().x < b.first->Position().x; });
        return isRight ? RightMoves(sort.cards, sort.solution) : WrongMove(sort.cards, sort.solution);
    });
    // The next try reads the row from where the cards stand: wait until they have stopped sliding.
    auto last = std::make_shared<std::vector<float>>();
    // Meant to be polled: it compares the x positions with those of the previous call, so the
    // first call with cards on the row gives false. The shared pointer keeps that memory common to
    // all copies of the finder.
    finder.wrongTaken = [row, last](Platform::Node* task) {
        std::vector<float> xs;
        for (const auto& card : row(task).cards) xs.push_back(card.first->Position().x);
        const bool still = xs.size() == last->size() && std::equal(xs.begin(), xs.end(), last->begin(), [](float a, float b) { return std::abs(a - b) < 1e-3f; });
        *last = std::move(xs);
        return still && !TapBlocker::IsBlock();
    };
    return finder;
}

}  // namespace MyProject::WorkPlayerSupport
