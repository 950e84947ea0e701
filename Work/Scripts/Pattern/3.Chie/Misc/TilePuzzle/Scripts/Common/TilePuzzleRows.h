#pragma once
#include <string>
#include <vector>

namespace MyProject {
class WorkRotatePuzzle1Master;
class WorkRotatePuzzle1PatternMaster;
class WorkSwitchPuzzle1Master;
class WorkSwitchPuzzle1PatternMaster;
}  // namespace MyProject

// The load checks of the tile puzzles' rows. Every task has a grid of at least one tile across and up,
// grades to draw from and a picture for each of them (or its fixed picture). The turning puzzle turns
// at least one tile by 1 to 3 quarter turns: 0 or 4 would leave a tile that looks upright, and a board
// with no tile turned starts solved. The swapping puzzle swaps 1 to n - 1 times: each scramble swap
// needs two tiles left in its pool. A MasterDataException names the table and the row.
namespace MyProject::TilePuzzleRows {

void Check(const std::string& taskTable, const std::vector<WorkRotatePuzzle1Master>& tasks, const std::string& patternTable,
           const std::vector<WorkRotatePuzzle1PatternMaster>& patterns);
void Check(const std::string& taskTable, const std::vector<WorkSwitchPuzzle1Master>& tasks, const std::string& patternTable,
           const std::vector<WorkSwitchPuzzle1PatternMaster>& patterns);

}  // namespace MyProject::TilePuzzleRows
