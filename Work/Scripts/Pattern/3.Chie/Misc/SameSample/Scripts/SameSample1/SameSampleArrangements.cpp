/*
 * Draws sample grids and the wrong arrangements shown beside them, and checks that a task table
 * can supply enough of both. A grid is a flat row-by-row list in which 0 is an empty cell. Wrong
 * arrangements come from swapping neighbouring cells, so they hold exactly the sample's shapes.
 * SwapWalk finds them at random, while Reachable lists them systematically; the latter backs up a
 * failed walk and also proves, for a table row or a drawn sample, that enough exist.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SameSample/Scripts/SameSample1/SameSampleArrangements.h"

#include <algorithm>
#include <deque>
#include <set>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SameSample/Master/Generated/Scripts/Runtime/WorkSameSample1Master.h"

namespace MyProject::SameSample::SameSample1 {

namespace {

constexpr int MAX_SWAPS = 2000;      // a walk's swaps before it gives up
constexpr int SAMPLE_DRAWS = 40;     // samples drawn before a task is given up
constexpr size_t REACH_LIMIT = 400;  // arrangements looked at to tell whether enough exist

std::vector<int> FilledOf(const Cells& cells) {
    std::vector<int> filled;
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i] > 0) filled.push_back(static_cast<int>(i));
    return filled;
}

// The cell one step from p in direction d (column -1, column +1, row -1, row +1), held to the grid.
int Neighbour(int p, int d, int size) {
    // A step over the edge returns p itself, which callers notice because a cell equals itself. In
    // a 3 x 3 grid p 5 is row 1, column 2: a step right stays at 5, a step down gives 8.
    int column = p % size, row = p / size;
    if (d == 0) column = std::max(column - 1, 0);
    if (d == 1) column = std::min(column + 1, size - 1);
    if (d == 2) row = std::max(row - 1, 0);
    if (d == 3) row = std::min(row + 1, size - 1);
    return row * size + column;
}

// Compares whole grids by value, so arrangements reached by different swaps count as one when they
// look the same.
bool IsNew(const Cells& cells, const Cells& sample, const std::vector<Cells>& built) {
    return cells != sample && std::find(built.begin(), built.end(), cells) == built.end();
}

}  // namespace

// Each shape is drawn independently, so numbers may repeat or be absent. Size 2, three shapes and
// numbers 1 and 2 may give 2, 1, 2, 0 before the shuffle. A shapeCount above the number of cells
// just fills the grid.
Cells DrawSample(int size, int shapeCount, const std::vector<int>& shapeNumbers) {
    Cells cells(static_cast<size_t>(size * size), 0);
    for (size_t i = 0; i < cells.size() && static_cast<int>(i) < shapeCount; ++i)
        cells[i] = Sorvel::EnumerableExtensionMethods::ElementAtRandom(shapeNumbers);
    Sorvel::EnumerableExtensionMethods::Shuffle(cells);
    return cells;
}

// Breadth-first search over swaps, so arrangements fewer swaps away come first. The sample is
// marked as seen at the start and is never returned. At most limit grids come back, and a limit of
// 0 gives an empty list.
std::vector<Cells> Reachable(const Cells& sample, int size, size_t limit) {
    const std::vector<int> filled = FilledOf(sample);
    std::set<Cells> seen{sample};
    std::deque<Cells> open{sample};
    std::vector<Cells> out;
    while (!open.empty() && out.size() < limit) {
        const Cells cells = open.front();
        open.pop_front();
        // These are the cells filled in the sample, not in the current grid. After some swaps p
        // may be empty, and the swap then pulls a neighbouring shape into it.
        for (int p : filled) {
            for (int d = 0; d < 4; ++d) {
                const int q = Neighbour(p, d, size);
                // Equal contents cover a step off the edge, two like shapes and two empty cells,
                // none of which changes the grid.
                if (cells[static_cast<size_t>(p)] == cells[static_cast<size_t>(q)]) continue;
                Cells next = cells;
                std::swap(next[static_cast<size_t>(p)], next[static_cast<size_t>(q)]);
                if (!seen.insert(next).second) continue;
                // The copy into out must come before next is moved into the queue.
                out.push_back(next);
                open.push_back(std::move(next));
                if (out.size() >= limit) return out;
            }
        }
    }
    return out;
}

// Wanders from the sample by random swaps and returns the first grid that is neither the sample
// nor already built. It walks on through known grids instead of starting over. No value means an
// empty sample or maxSwaps used up, which does not prove that nothing is left.
std::optional<Cells> SwapWalk(const Cells& sample, int size, const std::vector<Cells>& built, int maxSwaps) {
    const std::vector<int> filled = FilledOf(sample);
    if (filled.empty()) return std::nullopt;
    Cells cells = sample;
    // The loop header does not count; both paths in the body do, which is what bounds the walk.
    for (int swaps = 0; swaps < maxSwaps;) {
        const int p = Sorvel::EnumerableExtensionMethods::ElementAtRandom(filled);
        const int q = Neighbour(p, Sorvel::RandomUtils::Range(4), size);
        if (cells[static_cast<size_t>(p)] == cells[static_cast<size_t>(q)]) {
            // An edge or two equal shapes: no swap, but a try all the same, so a grid with none ends.
            ++swaps;
            continue;
        }
        std::swap(cells[static_cast<size_t>(p)], cells[static_cast<size_t>(q)]);
        ++swaps;
        if (IsNew(cells, sample, built)) return cells;
    }
    return std::nullopt;
}

// The result holds count grids, all different from each other and from the sample, or an exception
// is thrown. A count of 0 or less gives an empty list.
std::vector<Cells> DrawWrongArrangements(const Cells& sample, int size, int count) {
    std::vector<Cells> built;
    for (int k = 0; k < count; ++k) {
        if (std::optional<Cells> walked = SwapWalk(sample, size, built, MAX_SWAPS)) {
            built.push_back(*walked);
            continue;
        }
        // The walk may have failed by chance, so the reachable grids are listed and those already
        // used are dropped. The choice is among the first REACH_LIMIT found.
        std::vector<Cells> left;
        for (Cells& cells : Reachable(sample, size, REACH_LIMIT))
            if (IsNew(cells, sample, built)) left.push_back(std::move(cells));
        if (left.empty()) throw Platform::InvalidOperationException("swaps reach only " + std::to_string(built.size()) + " other arrangements");
        built.push_back(Sorvel::EnumerableExtensionMethods::ElementAtRandom(left));
    }
    return built;
}

// Redraws until a sample has enough other arrangements. On a full grid, for instance, a draw may
// come out all one shape, where no swap changes anything.
Cells DrawPlayableSample(const WorkSameSample1Master& task, const std::string& tasksName) {
    const size_t wanted = static_cast<size_t>(std::max(task.ChoiceCount() - 1, 0));
    for (int k = 0; k < SAMPLE_DRAWS; ++k) {
        Cells sample = DrawSample(task.Size(), task.ShapeCount(), task.ShapeNumbers());
        // wanted is also the search limit, so the search stops as soon as the answer is known: 4
        // panels need 3 other grids.
        if (Reachable(sample, task.Size(), wanted).size() >= wanted) return sample;
    }
    throw Platform::InvalidOperationException(tasksName + " task " + std::to_string(task.TaskId()) + ": no sample with " + std::to_string(wanted) +
                                              " other arrangements in " + std::to_string(SAMPLE_DRAWS) + " draws");
}

// Throws at the first row that cannot be played, naming the table and task. The order of the tests
// matters: the shape numbers are known not to be empty before the largest is read, and the size is
// known to be usable before a grid is built.
void Check(const MasterTableObject<WorkSameSample1Master>& tasks, const std::string& tasksName, size_t scaleCount, size_t layoutNameCount) {
    for (const WorkSameSample1Master& task : tasks.All()) {
        const std::string where = tasksName + " task " + std::to_string(task.TaskId()) + ": ";
        const int n = task.Size(), cells = task.Size() * task.Size();
        // The set is sorted, so begin is the smallest shape number and rbegin the largest.
        const std::set<int> numbers(task.ShapeNumbers().begin(), task.ShapeNumbers().end());
        if (n < 2) throw Platform::InvalidOperationException(where + "a grid of " + std::to_string(n) + " x " + std::to_string(n) + " leaves nothing to move");
        if (static_cast<size_t>(n) > scaleCount) throw Platform::InvalidOperationException(where + "no scale for a grid of " + std::to_string(n));
        if (task.ChoiceCount() < 2 || static_cast<size_t>(task.ChoiceCount()) > layoutNameCount)
            throw Platform::InvalidOperationException(where + "no panel layout for " + std::to_string(task.ChoiceCount()) + " panels");
        if (task.ShapeCount() < 1 || numbers.empty() || *numbers.begin() < 1)
            throw Platform::InvalidOperationException(where + "no shape to move");
        // A shape number picks a picture by position, so the largest number, not the count of
        // numbers, must be covered: numbers 1 and 3 need three files.
        if (static_cast<size_t>(*numbers.rbegin()) > task.ShapeSpriteFileNames().size())
            throw Platform::InvalidOperationException(where + "fewer shape pictures than shape number " + std::to_string(*numbers.rbegin()));
        const bool full = task.ShapeCount() >= cells;
        if (full && numbers.size() < 2) throw Platform::InvalidOperationException(where + "a full grid of one shape has no other arrangement");
        // The most crowded sample of one shape (filled from the first cell), or on a full grid one odd shape.
        Cells crowded(static_cast<size_t>(cells), 0);
        // Size 2 with three shapes gives 1, 1, 1, 0 when the smallest number is 1. The gap can
        // move to three other cells, so 4 panels pass and 5 are refused.
        for (int i = 0; i < std::min(task.ShapeCount(), cells); ++i) crowded[static_cast<size_t>(i)] = *numbers.begin();
        // A full grid has no gap to move, so one different shape takes its part; the test above
        // guarantees that the two numbers differ.
        if (full) crowded[0] = *numbers.rbegin();
        const size_t wanted = static_cast<size_t>(task.ChoiceCount() - 1);
        if (Reachable(crowded, n, wanted).size() < wanted)
            throw Platform::InvalidOperationException(where + "swaps reach fewer arrangements than the " + std::to_string(wanted) + " wrong panels");
    }
}

}  // namespace MyProject::SameSample::SameSample1
