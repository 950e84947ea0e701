#pragma once
#include <span>
#include <string>
#include <utility>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"

namespace MyProject {
class WorkSlidePuzzle1Master;
class WorkSlidePuzzle1PatternMaster;
}  // namespace MyProject

// The board of three rows of two cells (index = row * 2 + column, top left first) without a screen:
// arrangements, the moves the tracks allow and the check of the rows when first read.
namespace MyProject::SlidePuzzle::SlidePuzzleUtils {

inline constexpr int kRows = 3;
inline constexpr int kColumns = 2;
inline constexpr int kCells = kRows * kColumns;

// Same blocks on the same cells, labels paired from cells1 to cells2 (cells2 at least as long).
bool IsSame(std::span<const int> cells1, std::span<const int> cells2);

// The cells a block can slide to from a cell along one stretch of track: every cell beside it across
// or up and down.
std::vector<int> Neighbours(int cell);

// One slide of the block on `from` into the empty cell `to`.
using Move = std::pair<int, int>;
// The fewest slides from start to a board where every cell holds the goal's label (blocks of one
// label are interchangeable); empty when start already is the goal; nullopt-like {-1, -1} alone
// when the goal cannot be reached.
std::vector<Move> Solve(std::span<const int> start, std::span<const int> goal);
// Solve found no way.
bool IsUnsolvable(const std::vector<Move>& moves);

// The largest label of an arrangement.
int LargestLabel(std::span<const int> cells);

// MasterDataException naming the table and the row: a task row without a pattern of its grade, or
// with fewer colours than a pattern of its grade needs (its own list, or the screen's when empty);
// a pattern (its texts read as Split reads them) whose start and goal hold different blocks, whose
// start already is its goal, or whose goal cannot be reached by sliding.
void Check(const std::string& taskTable, const std::vector<WorkSlidePuzzle1Master>& tasks, const std::string& patternTable,
           const std::vector<WorkSlidePuzzle1PatternMaster>& patterns, std::span<const CommonSpriteColorType> defaultColorTypes);

}  // namespace MyProject::SlidePuzzle::SlidePuzzleUtils
