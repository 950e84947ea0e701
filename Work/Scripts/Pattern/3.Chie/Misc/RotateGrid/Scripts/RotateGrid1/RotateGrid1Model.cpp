/*
 * Makes the cells of a turned-grid task and checks beforehand that the table rows can supply
 * enough different choices. A source grid is read from a pattern or filled at random, and wrong
 * grids are made from it by swapping cells. All choices are compared while still unturned, then
 * turned alike and shuffled. Both makers of wrong grids draw at random first and fall back on a
 * shared systematic search. The row checks count grids by the same swap rules, so a change to a
 * maker's swaps must be carried into the counting too.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/RotateGrid/Scripts/RotateGrid1/RotateGrid1Model.h"
#include <algorithm>
#include <deque>
#include <functional>
#include <set>
#include <utility>
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/System/StringSplitter/StringSplitter.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/IReadOnlyListListExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"

namespace MyProject::RotateGrid::RotateGrid1::RotateGrid1Model {

namespace {

using Sorvel::EnumerableExtensionMethods::ElementAtRandom;
using Edge = std::pair<int, int>;

// Empty slots are wrong grids not made yet and are passed over. Grids are compared with their
// kinds, so two grids with the same filled places but different kinds count as different.
bool IsUsed(const std::vector<int>& cells, const std::vector<int>& sampleCells, const std::vector<std::vector<int>>& slots) {
    if (cells == sampleCells) return true;
    return std::any_of(slots.begin(), slots.end(), [&](const std::vector<int>& slot) { return !slot.empty() && slot == cells; });
}

// The swaps maker 2 can make: a first-filled place with its neighbour above, below, left or right.
std::vector<Edge> NeighbourSwaps(int size, const std::vector<int>& candidates) {
    // The smaller index goes first so that a swap found from both ends is kept once. In a grid of
    // side 2 with candidates 0 and 1, the result is (0,1), (0,2) and (1,3).
    std::set<Edge> edges;
    for (const int a : candidates) {
        const int column = a % size, row = a / size;
        const int offsets[4][2]{{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        for (const auto& d : offsets) {
            const int c = column + d[0], r = row + d[1];
            if (c < 0 || c >= size || r < 0 || r >= size) continue;
            const int b = c + r * size;
            edges.insert({std::min(a, b), std::max(a, b)});
        }
    }
    return {edges.begin(), edges.end()};
}

// When random draws found no new grid, the swaps are searched breadth first from the source; the
// first grid unlike the sample and the slots is taken. Nothing new within reach is a fault of the rows.
std::vector<int> SearchNew(const std::vector<int>& cellsSource, const std::vector<Edge>& edges, const std::vector<int>& sampleCells,
                           const std::vector<std::vector<int>>& slots) {
    std::set<std::vector<int>> seen{cellsSource};
    std::deque<std::vector<int>> open{cellsSource};
    // The limit bounds time and memory, since the number of arrangements grows very fast with the
    // side. It is tested between grids taken from the queue, so the last one may push the set
    // slightly past it.
    while (!open.empty() && static_cast<int>(seen.size()) < kMaxSearched) {
        const std::vector<int> grid = std::move(open.front());
        open.pop_front();
        for (const auto& [a, b] : edges) {
            // Swapping equal values would give the same grid again, so the copy is spared.
            if (grid[static_cast<size_t>(a)] == grid[static_cast<size_t>(b)]) continue;
            std::vector<int> next = grid;
            std::swap(next[static_cast<size_t>(a)], next[static_cast<size_t>(b)]);
            // A grid is marked when it is found, not when it is taken from the queue, so it can
            // never be queued twice.
            if (!seen.insert(next).second) continue;
            if (!IsUsed(next, sampleCells, slots)) return next;
            open.push_back(std::move(next));
        }
    }
    throw Platform::InvalidOperationException("the turned grid has no wrong grid left that differs from the sample and the others");
}

// The number of ways to choose k of n places, held at cap because callers only ask whether there
// are enough. Choose(9, 3, 100) runs through 7, 28 and 84; with cap 5 it stops at the first step
// and returns 5.
std::int64_t Choose(int n, int k, std::int64_t cap) {
    if (k < 0 || k > n) return 0;
    // Choosing k places or leaving k out gives the same count. The smaller k also makes each
    // factor at least 1, so the running value never falls and stopping at cap is correct.
    k = std::min(k, n - k);
    std::int64_t out = 1;
    for (int i = 1; i <= k; ++i) {
        out = out * (n - k + i) / i;  // exact: a product of i consecutive numbers divides by i!
        if (out >= cap) return cap;
    }
    return out;
}

}  // namespace

// Reduces a stage to 1 for filled and 0 for empty; any value of 1 or more counts as filled, and
// the kinds are drawn later. Failures of the splitter are thrown again with a stage prefix, so
// callers handle a single kind of error. size is written before the square check, so it is
// meaningful only when the call returns.
std::vector<int> ReadStage(const std::string& stage, int& size) {
    StringSplitResult grid(0, 0, {});
    try {
        grid = StringSplitter::Split(stage);
    } catch (const Platform::Exception& e) {
        throw Platform::InvalidOperationException(std::string("stage: ") + e.what());
    }
    size = grid.Width();
    if (size < 1 || grid.Height() != size || static_cast<int>(grid.Array().size()) != size * size)
        throw Platform::InvalidOperationException("stage is " + std::to_string(grid.Width()) + " x " + std::to_string(grid.Height()) +
                                                  ", not square");
    std::vector<int> filled;
    for (const int v : grid.Array()) filled.push_back(v >= 1 ? 1 : 0);
    return filled;
}

// A kind missing from the grid replaces the value of a randomly chosen filled cell, so the filled
// places keep their layout. With cells 1, 1, 0, 1 and kinds 1 and 2, one of the places 0, 1 or 3
// becomes 2.
void CompleteKinds(std::vector<int>& cells, std::span<const int> shapeNumbers) {
    for (const int n : shapeNumbers) {
        if (std::find(cells.begin(), cells.end(), n) != cells.end()) continue;
        std::vector<int> others;
        for (size_t i = 0; i < cells.size(); ++i)
            if (cells[i] >= 1 && cells[i] != n) others.push_back(static_cast<int>(i));
        if (others.empty()) {
            // With no filled cell to take over, the kind goes to the first place.
            if (!cells.empty()) cells[0] = n;
            continue;
        }
        cells[static_cast<size_t>(ElementAtRandom(others))] = n;
    }
}

CellsSource CreateCellsSource(const MasterTableObject<WorkRotateGrid1PatternMaster>& patterns, std::span<const int> patternIds, int shapeCount,
                              std::span<const int> shapeNumbers, int defaultSize) {
    CellsSource source;
    if (!patternIds.empty()) {
        const int patternId = UsedPatternIds::Get(patternIds);
        const WorkRotateGrid1PatternMaster* pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns.All(), patternId);
        if (!pattern) throw Platform::InvalidOperationException("no stage for pattern " + std::to_string(patternId));
        // ReadStage also sets source.size here, so with a pattern the side comes from the stage,
        // and the task's own size and shape count are not used.
        for (const int filled : ReadStage(pattern->Stage(), source.size)) source.cells.push_back(filled ? ElementAtRandom(shapeNumbers) : 0);
    } else {
        source.size = defaultSize;
        // Fills the first shapeCount places and leaves the rest empty: side 3 with 4 shapes fills
        // places 0 to 3. The shuffle then spreads them over the grid.
        for (int i = 0; i < defaultSize * defaultSize; ++i) source.cells.push_back(i < shapeCount ? ElementAtRandom(shapeNumbers) : 0);
        Sorvel::EnumerableExtensionMethods::Shuffle(source.cells);
    }
    CompleteKinds(source.cells, shapeNumbers);
    return source;
}

// Maker 1 swaps any two places. A swap only moves values, so a wrong grid holds the same shapes as
// the sample and differs in arrangement alone.
std::vector<int> CreateIncorrectCells1(const std::vector<int>& cellsSource, std::span<const int> indexes, const std::vector<int>& sampleCells,
                                       const std::vector<std::vector<int>>& incorrectCellsArray) {
    std::vector<int> cells = cellsSource;
    // A grid of one value has no swap that changes it; the search then says so.
    const bool canSwap = std::adjacent_find(cells.begin(), cells.end(), std::not_equal_to<>()) != cells.end();
    // Swaps pile up in cells from draw to draw: a result that is already used becomes the start of
    // the next swap instead of being thrown away.
    for (int draw = 0; canSwap && draw < kMaxDraws; ++draw) {
        const int a = ElementAtRandom(indexes);
        // Drawing b again until its value differs is a draw among the cells of another value.
        const int b = ElementAtRandom(indexes, [&](int i) { return cells[static_cast<size_t>(i)] != cells[static_cast<size_t>(a)]; });
        std::swap(cells[static_cast<size_t>(a)], cells[static_cast<size_t>(b)]);
        if (!IsUsed(cells, sampleCells, incorrectCellsArray)) return cells;
    }
    // The fallback tries every pair of places, 36 for nine cells, and starts again from the source
    // rather than from where the draws ended.
    std::vector<Edge> edges;
    for (size_t i = 0; i < indexes.size(); ++i)
        for (size_t j = i + 1; j < indexes.size(); ++j) edges.push_back({indexes[i], indexes[j]});
    return SearchNew(cellsSource, edges, sampleCells, incorrectCellsArray);
}

// Maker 2 swaps a place with a direct neighbour, which gives wrong grids that look closer to the
// sample than those of maker 1.
std::vector<int> CreateIncorrectCells2(int size, const std::vector<int>& cellsSource, const std::vector<int>& sampleCells,
                                       const std::vector<std::vector<int>>& incorrectCellsArray) {
    std::vector<int> cells = cellsSource;
    std::vector<int> candidates;
    // The candidates are the places filled in the source and are not updated as shapes move. This
    // keeps the random draws to the swaps listed by NeighbourSwaps, the ones the search uses and
    // the row check counts.
    for (size_t i = 0; i < cellsSource.size(); ++i)
        if (cellsSource[i] >= 1) candidates.push_back(static_cast<int>(i));
    // Draws that leave the grid as it was (a neighbour of the same value, or the cell itself at the
    // border) count too, so a grid with no swap to make cannot hold the loop.
    for (int draw = 0; !candidates.empty() && draw < kMaxDraws; ++draw) {
        const int a = ElementAtRandom(candidates);
        const int offsets[4][2]{{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        const auto& d = offsets[Sorvel::RandomUtils::Range(4)];
        // In a grid of side 3, place 5 moved down gives column 2, row 2 and b = 8. Place 2 moved
        // right is held at column 2, so b equals a and the draw changes nothing.
        const int column = std::clamp(a % size + d[0], 0, size - 1);
        const int row = std::clamp(a / size + d[1], 0, size - 1);
        const int b = column + row * size;
        if (cells[static_cast<size_t>(a)] == cells[static_cast<size_t>(b)]) continue;
        std::swap(cells[static_cast<size_t>(a)], cells[static_cast<size_t>(b)]);
        if (!IsUsed(cells, sampleCells, incorrectCellsArray)) return cells;
    }
    return SearchNew(cellsSource, NeighbourSwaps(size, candidates), sampleCells, incorrectCellsArray);
}

// Expresses a left turn as right turns: one quarter left is three quarters right. With rotateCount
// from 0 to 4 the result stays from 0 to 4, where 4 is a full turn.
int RightTurns(bool isRight, int rotateCount) { return isRight ? rotateCount : 4 - rotateCount; }

std::vector<int> Turn(const std::vector<int>& cells, int size, int rightTurns) {
    return Sorvel::IReadOnlyListListExtensionMethods::RotateClockwise(cells, size, size, rightTurns).cells;
}

RotateGridTask MakeChoices(const CellsSource& source, int choiceCount, bool isRight, int rotateCount, bool isSimpleIncorrect) {
    RotateGridTask task;
    task.size = source.size;
    task.sample = source.cells;
    task.isRight = isRight;
    task.rotateCount = rotateCount;
    const int turns = RightTurns(isRight, rotateCount);
    // One slot for each wrong choice; they start empty, which IsUsed reads as not made yet. The
    // max keeps a count of 0 from giving a negative size.
    std::vector<std::vector<int>> slots(static_cast<size_t>(std::max(choiceCount - 1, 0)));
    std::vector<int> indexes;
    for (int i = 0; i < source.size * source.size; ++i) indexes.push_back(i);
    // Each call sees the slots filled so far, and its own slot stays empty until the result is
    // assigned. That makes the wrong grids differ from one another as well as from the sample.
    for (std::vector<int>& slot : slots)
        slot = isSimpleIncorrect ? CreateIncorrectCells1(source.cells, indexes, task.sample, slots)
                                 : CreateIncorrectCells2(source.size, source.cells, task.sample, slots);
    std::vector<const std::vector<int>*> order;
    for (std::vector<int>& slot : slots) {
        // Turning waits until all slots are made, because the makers compare unturned grids. The
        // same turn applied to different grids leaves them different, so no wrong choice can equal
        // the correct one.
        slot = Turn(slot, source.size, turns);
        // Pointers into slots are kept from here on, so the vector must not grow or shrink before
        // the choices are copied out.
        order.push_back(&slot);
    }
    const std::vector<int> correct = Turn(task.sample, source.size, turns);
    order.push_back(&correct);
    Sorvel::EnumerableExtensionMethods::Shuffle(order);
    for (size_t i = 0; i < order.size(); ++i) {
        // The correct grid is recognised by its address, which survives the shuffle of pointers.
        // With four choices the index ends up between 0 and 3.
        if (order[i] == &correct) task.correctIndex = static_cast<int>(i);
        task.choices.push_back(*order[i]);
    }
    return task;
}

RotateGridTask MakeTask(const WorkRotateGrid1Master& task, const MasterTableObject<WorkRotateGrid1PatternMaster>& patterns) {
    std::vector<int> shapeNumbers;
    // Kinds are numbered from 1 because 0 means an empty cell.
    for (int k = 1; k <= task.ShapeTypeCount(); ++k) shapeNumbers.push_back(k);
    const CellsSource source = CreateCellsSource(patterns, task.PatternIds(), task.ShapeCount(), shapeNumbers, task.Size());
    return MakeChoices(source, task.ChoiceCount(), task.IsRight(), task.RotateCount(), task.IsSimpleIncorrect());
}

// Counts the arrangements a maker can reach as if all shapes were of one kind. More kinds can only
// add to them, so the result is a lower limit. It includes the sample itself and can therefore be
// compared directly with the number of choices.
std::int64_t FewestRearrangements(int size, const std::vector<int>& filled, bool isSimpleIncorrect, std::int64_t cap) {
    const int count = static_cast<int>(filled.size());
    const int shapes = static_cast<int>(std::count_if(filled.begin(), filled.end(), [](int v) { return v >= 1; }));
    if (isSimpleIncorrect) return Choose(count, shapes, cap);
    // Maker 2 moves values only within each group of places joined by its swaps.
    std::vector<int> candidates;
    for (int i = 0; i < count; ++i)
        if (filled[static_cast<size_t>(i)] >= 1) candidates.push_back(i);
    std::vector<int> group(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) group[static_cast<size_t>(i)] = i;
    // Finds the representative of a place's group and shortens the path on the way, so later
    // lookups are quick.
    const std::function<int(int)> root = [&](int i) { return group[static_cast<size_t>(i)] == i ? i : group[static_cast<size_t>(i)] = root(group[static_cast<size_t>(i)]); };
    // Joins the two ends of each swap. With side 3 and a single shape in place 0, places 0, 1 and
    // 3 form one group, which gives 3 arrangements.
    for (const auto& [a, b] : NeighbourSwaps(size, candidates)) group[static_cast<size_t>(root(a))] = root(b);
    std::vector<int> places(static_cast<size_t>(count), 0), shapesIn(static_cast<size_t>(count), 0);
    for (int i = 0; i < count; ++i) {
        ++places[static_cast<size_t>(root(i))];
        if (filled[static_cast<size_t>(i)] >= 1) ++shapesIn[static_cast<size_t>(root(i))];
    }
    std::int64_t out = 1;
    // Groups are independent, so their counts multiply. An index that represents no group has 0
    // places and 0 shapes, which counts as 1 and leaves the product alone.
    for (int g = 0; g < count; ++g) {
        out *= Choose(places[static_cast<size_t>(g)], shapesIn[static_cast<size_t>(g)], cap);
        if (out >= cap) return cap;
    }
    return out;
}

// Checks the rows so that making a task later finds its patterns and has enough different grids.
// Errors name the table and task, and the pattern where one is involved; the first one found ends
// the check.
void CheckTasks(const MasterTableObject<WorkRotateGrid1Master>& tasks, const std::string& tasksName,
                const MasterTableObject<WorkRotateGrid1PatternMaster>& patterns, const std::string& patternsName) {
    for (const WorkRotateGrid1Master& task : tasks) {
        const std::string where = tasksName + " task " + std::to_string(task.TaskId()) + ": ";
        const auto refuse = [&](const std::string& what) { throw Platform::InvalidOperationException(where + what); };
        if (task.ChoiceCount() < 1) refuse("ChoiceCount " + std::to_string(task.ChoiceCount()));
        // At least one kind is needed, since the kinds are drawn from the list 1 to
        // ShapeTypeCount.
        if (task.ShapeTypeCount() < 1) refuse("ShapeTypeCount " + std::to_string(task.ShapeTypeCount()));
        if (task.RotateCount() < 0 || task.RotateCount() > 4) refuse("RotateCount " + std::to_string(task.RotateCount()));
        const std::int64_t needed = task.ChoiceCount();
        const char* maker = task.IsSimpleIncorrect() ? "any two cells swapped" : "neighbours swapped";
        if (task.PatternIds().empty()) {
            const int cells = task.Size() * task.Size();
            if (task.Size() < 1 || task.ShapeCount() < 1 || task.ShapeCount() > cells)
                refuse("random grid of Size " + std::to_string(task.Size()) + " with ShapeCount " + std::to_string(task.ShapeCount()));
            // Places are random: a group of k shapes joined by neighbour swaps has an empty place, so k + 1 at least.
            const std::int64_t fewest = task.IsSimpleIncorrect() || task.ShapeCount() == cells
                                            ? Choose(cells, task.ShapeCount(), needed)
                                            : std::min<std::int64_t>(task.ShapeCount() + 1, needed);
            // Side 3 with 2 shapes and neighbour swaps guarantees 3 grids, so a task with 4
            // choices is refused. A completely filled grid counts as 1 whatever its kinds, so it
            // passes only with a single choice.
            if (needed > 1 && fewest < needed)
                refuse("a random grid gives " + std::to_string(fewest) + " different grids (" + maker + "), fewer than ChoiceCount " +
                       std::to_string(needed));
            continue;
        }
        // Every listed pattern is checked, because only one of them is picked when the task is
        // played.
        for (const int id : task.PatternIds()) {
            const WorkRotateGrid1PatternMaster* pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns.All(), id);
            const std::string stage = patternsName + " pattern " + std::to_string(id);
            // refuse always throws, so pattern is not null from here on.
            if (!pattern) refuse("no row " + stage);
            int size = 0;
            std::vector<int> filled;
            try {
                filled = ReadStage(pattern->Stage(), size);
            } catch (const Platform::Exception& e) {
                refuse(stage + ": " + e.what());
            }
            if (std::find(filled.begin(), filled.end(), 1) == filled.end()) refuse(stage + ": no shape");
            // A single choice is the correct grid alone, so no rearrangement is needed.
            if (needed < 2) continue;
            const std::int64_t fewest = FewestRearrangements(size, filled, task.IsSimpleIncorrect(), needed);
            // The count is capped at needed, so when it falls short the message shows the uncapped
            // number.
            if (fewest < needed)
                refuse(stage + " gives " + std::to_string(fewest) + " different grids (" + maker + "), fewer than ChoiceCount " +
                       std::to_string(needed));
        }
    }
}

}  // namespace MyProject::RotateGrid::RotateGrid1::RotateGrid1Model
