/*
 * Works on slide puzzle boards as flat lists of labels in which 0 is an empty cell. Solve searches
 * breadth first through the boards that single slides reach, using Neighbours for the track
 * layout. Check runs Solve on every pattern row and notes the largest label per grade, then holds
 * each task's colours against that number.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SlidePuzzle/Scripts/Common/SlidePuzzleUtils.h"

#include <algorithm>
#include <deque>
#include <map>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SlidePuzzle/Master/Generated/Scripts/Runtime/WorkSlidePuzzle1Masters.h"

namespace MyProject::SlidePuzzle::SlidePuzzleUtils {

// Compares by pairing labels, so {1,2,0} and {2,1,0} are the same, while {1,1,0} and {1,2,0} are
// not: label 1 is already paired with 1 when it meets 2. Empty cells must coincide.
bool IsSame(std::span<const int> cells1, std::span<const int> cells2) {
    std::map<int, int> partners;
    for (size_t i = 0; i < cells1.size(); ++i) {
        const int a = cells1[i], b = cells2[i];
        if (a == 0 && b == 0) continue;
        if (a == 0 || b == 0) return false;
        // emplace leaves an earlier pairing in place, so it->second is the partner label a met
        // first.
        const auto [it, isNew] = partners.emplace(a, b);
        if (!isNew && it->second != b) return false;
    }
    return true;
}

// Cell 3 is row 1, column 1 and gives 1, 5 and 2. Going by row and column keeps cells 1 and 2
// apart, although their indices are adjacent.
std::vector<int> Neighbours(int cell) {
    std::vector<int> out;
    const int row = cell / kColumns, column = cell % kColumns;
    if (row > 0) out.push_back(cell - kColumns);
    if (row + 1 < kRows) out.push_back(cell + kColumns);
    if (column > 0) out.push_back(cell - 1);
    if (column + 1 < kColumns) out.push_back(cell + 1);
    return out;
}

// Boards are met in order of distance, so the first way to the goal is a shortest one. A lone
// block going from cell 0 to cell 3 yields {0,2}, {2,3}.
std::vector<Move> Solve(std::span<const int> start, std::span<const int> goal) {
    using Board = std::vector<int>;
    const Board from(start.begin(), start.end()), to(goal.begin(), goal.end());
    // Needed as its own case: the start is already in cameFrom, so the search would never meet it
    // as a new board.
    if (from == to) return {};
    // Breadth first over the few boards six cells make; each board remembers the slide that led to it.
    std::map<Board, std::pair<Board, Move>> cameFrom{{from, {from, {-1, -1}}}};
    std::deque<Board> queue{from};
    while (!queue.empty()) {
        const Board board = queue.front();
        queue.pop_front();
        for (int cell = 0; cell < static_cast<int>(board.size()); ++cell) {
            if (board[static_cast<size_t>(cell)] == 0) continue;
            for (const int next : Neighbours(cell)) {
                // The size test keeps boards shorter than six cells in range; an occupied
                // neighbour blocks the slide.
                if (next >= static_cast<int>(board.size()) || board[static_cast<size_t>(next)] != 0) continue;
                Board moved = board;
                std::swap(moved[static_cast<size_t>(cell)], moved[static_cast<size_t>(next)]);
                // A board seen before was reached in no more slides, so its first entry stays.
                // This also lets the queue run dry when the goal is out of reach.
                if (!cameFrom.emplace(moved, std::make_pair(board, Move{cell, next})).second) continue;
                if (moved == to) {
                    std::vector<Move> moves;
                    // Walks back from the goal to the start, so the slides come out last first and
                    // are reversed below. The start's own {-1, -1} entry is never read.
                    for (Board at = moved; at != from;) {
                        const auto& [previous, move] = cameFrom.at(at);
                        moves.push_back(move);
                        at = previous;
                    }
                    std::reverse(moves.begin(), moves.end());
                    return moves;
                }
                queue.push_back(std::move(moved));
            }
        }
    }
    // An empty list already means solved, so failure needs a mark no real slide can be: cells are
    // never negative.
    return {{-1, -1}};
}

bool IsUnsolvable(const std::vector<Move>& moves) { return moves.size() == 1 && moves.front().first < 0; }

// The empty case is apart because max_element would return end(), which must not be dereferenced.
int LargestLabel(std::span<const int> cells) { return cells.empty() ? 0 : *std::max_element(cells.begin(), cells.end()); }

namespace {

// Takes a copy, so the row's cells keep their order. Sorted lists are equal exactly when both
// boards hold the same labels equally often.
std::vector<int> Sorted(std::vector<int> cells) {
    std::sort(cells.begin(), cells.end());
    return cells;
}

}  // namespace

// Throws at the first bad row. Patterns go first because the task loop needs the finished
// largestOfGrade.
void Check(const std::string& taskTable, const std::vector<WorkSlidePuzzle1Master>& tasks, const std::string& patternTable,
           const std::vector<WorkSlidePuzzle1PatternMaster>& patterns, std::span<const CommonSpriteColorType> defaultColorTypes) {
    std::map<int, int> largestOfGrade;
    for (size_t i = 0; i < patterns.size(); ++i) {
        const WorkSlidePuzzle1PatternMaster& p = patterns[i];
        const std::string name = patternTable + ": row " + std::to_string(i) + " (pattern id " + std::to_string(p.PatternId()) + ")";
        // The texts are read as Split reads them: its last three lines, two characters each, anything else 0.
        const std::vector<int>& start = p.SplitStartCells();
        const std::vector<int>& goal = p.SplitCorrectCells();
        // Every block needs a goal cell of its own label, and a goal cell a block.
        if (Sorted(start) != Sorted(goal)) throw MasterDataException(name + ": the start and the goal hold different blocks");
        // Tested before Solve, which would report a full board only as solved or unreachable.
        if (std::count(start.begin(), start.end(), 0) == 0) throw MasterDataException(name + ": the board is full, no block can move");
        const std::vector<Move> moves = Solve(start, goal);
        if (moves.empty()) throw MasterDataException(name + ": the start already is the goal");
        if (IsUnsolvable(moves)) throw MasterDataException(name + ": the goal cannot be reached by sliding the blocks");
        // A grade's first pattern starts from the 0 that operator[] inserts. The start speaks for
        // the goal too, as both hold the same labels.
        largestOfGrade[p.Grade()] = std::max(largestOfGrade[p.Grade()], LargestLabel(start));
    }
    for (size_t i = 0; i < tasks.size(); ++i) {
        const WorkSlidePuzzle1Master& t = tasks[i];
        const std::string name = taskTable + ": row " + std::to_string(i) + " (task id " + std::to_string(t.TaskId()) + ")";
        const auto grade = largestOfGrade.find(t.Grade());
        if (grade == largestOfGrade.end())
            throw MasterDataException(name + " asks for grade " + std::to_string(t.Grade()) + ", which " + patternTable + " has no pattern of");
        const size_t colours = t.ColorTypes().empty() ? defaultColorTypes.size() : t.ColorTypes().size();
        if (std::count(t.ColorTypes().begin(), t.ColorTypes().end(), CommonSpriteColorType::NONE) > 0)
            throw MasterDataException(name + " lists the colour NONE");
        // Measured against the largest label in the grade, not the number of different ones:
        // labels 1 and 4 call for four colours.
        if (colours < static_cast<size_t>(grade->second))
            throw MasterDataException(name + " has " + std::to_string(colours) + " colours, but a pattern of grade " + std::to_string(t.Grade()) +
                                      " has blocks of " + std::to_string(grade->second) + " labels");
    }
}

}  // namespace MyProject::SlidePuzzle::SlidePuzzleUtils
