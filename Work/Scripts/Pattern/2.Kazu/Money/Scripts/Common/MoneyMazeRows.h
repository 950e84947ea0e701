#pragma once
#include <span>
#include <string>

namespace MyProject {

class WorkGridMaze1PatternMaster;
class WorkMoneyCoinMaze1Master;
class WorkMoneyCoinMatchMaze1PatternMaster;

// The load checks of the money mazes' rows: each throws MasterDataException naming the table, the row
// and the fault for the first row whose maze would have no road or a second one.
namespace MoneyMazeRows {

// The road's value is no coin or note, no other value is given, or one is no coin or note or the road's.
void Check(const std::string& table, std::span<const WorkMoneyCoinMaze1Master> rows);
// A heap is empty or holds a value that is no coin or note, a right heap misses the amount, a wrong
// one makes it, or a heap has more than maxPieces pieces for its cell.
void Check(const std::string& table, std::span<const WorkMoneyCoinMatchMaze1PatternMaster> rows, int maxPieces);
// A grid of the heap maze has more than four road cells or more than four others: each heap of a
// pattern is placed once.
void Check(const std::string& table, std::span<const WorkGridMaze1PatternMaster> grids);

}  // namespace MoneyMazeRows
}  // namespace MyProject
