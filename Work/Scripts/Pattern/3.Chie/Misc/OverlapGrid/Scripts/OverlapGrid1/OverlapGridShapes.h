#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace MyProject {
class WorkOverlapGrid1Master;
class WorkOverlapGrid1PatternMaster;
}

namespace MyProject::OverlapGrid::OverlapGrid1 {

// The two shapes of a task as shown, turned the same way, and the shape they make laid on each other.
struct OverlapGridShapes {
    int width = 0;
    int height = 0;
    std::vector<int> left;
    std::vector<int> right;
    // A square is filled in the union when it is filled (digit 1) in either shape.
    std::vector<bool> answer;
};

// Both digit grids turned quarterTurns times clockwise (each read with Left's width and height).
OverlapGridShapes MakeOverlapGridShapes(std::string_view left, std::string_view right, int quarterTurns);

// Why a shape pair cannot be played on grids scaled for widths 2 .. 1 + scaleCount (both ways when the
// pair may turn), "" when it can.
std::string OverlapGridPairFault(std::string_view left, std::string_view right, bool isRotate, int scaleCount);

// Every shape pair each task row names is in patterns and can be played (OverlapGridPairFault); the
// first that is not fails with a MasterDataException naming the task table, the task and the pair.
void CheckTasks(const std::string& tasksPath, const std::string& patternsPath, const std::vector<WorkOverlapGrid1Master>& tasks,
                const std::vector<WorkOverlapGrid1PatternMaster>& patterns, int scaleCount);

}  // namespace MyProject::OverlapGrid::OverlapGrid1
