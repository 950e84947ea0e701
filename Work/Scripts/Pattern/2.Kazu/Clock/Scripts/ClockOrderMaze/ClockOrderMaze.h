#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Common/ClockUtils.h"

namespace Platform {
class Component;
class Sprite;
}  // namespace Platform

namespace MyProject {

class WorkMixPatternSetupData;

namespace NumberMaze1 {
class GridMazeData;
}
namespace GridSequenceMazeCore::GridSequenceMazeCore1 {
class GridSequenceMazeCore1Controller;
class MazeCellBase;
}  // namespace GridSequenceMazeCore::GridSequenceMazeCore1

// What the four clock order mazes share: a road of clocks one step apart from a start time.
namespace ClockOrderMaze {

// The start of a task's road: by hours (whole or half) or by five minutes within one hour.
struct Road {
    bool IsHours = true;
    int StartValue = 1;  // an hour 1 to 12, or a minute 0 to 55
    bool IsHalfHour = false;
    int Hour = 1;  // the minute roads' hour
};

// The twelve values of a road's kind in rising order: hours 1 to 12, or minutes 0 to 55.
std::vector<int> Values(bool isHours);
// The time a cell of value shows.
ClockTime TimeOf(const Road& road, int value);

// One value per cell: road number n shows the n-th value from the start; a cell off the road a value
// (from the scene's no-repeat picker) that is neither a neighbouring road cell's value nor the one
// after it.
std::vector<int> CellValues(const NumberMaze1::GridMazeData& grid, const Road& road);

// InvalidOperationException naming the table and the task when a grid is under 2 by 2 or the start is
// no value of the road's kind, or a road through every cell would run past the twelfth value.
void Validate(int column, int row, const Road& road, const std::string& tableName, int taskId);

using SetupCell = std::function<void(size_t index, const std::shared_ptr<Platform::Sprite>& face, const ClockTime& time, std::function<void()> onPlayVoice)>;

// Fills the cells in grid order, sets the row's title (its case the road's step, {time} and {minute}
// the start) and hands the road to the core. Each cell speaks its time through one voice player of
// the owner when the cursor enters it.
Platform::Task<> SetupAsync(Platform::Component* owner, const WorkMixPatternSetupData& setupData,
                            GridSequenceMazeCore::GridSequenceMazeCore1::GridSequenceMazeCore1Controller& core,
                            NumberMaze1::GridMazeData grid, std::vector<GridSequenceMazeCore::GridSequenceMazeCore1::MazeCellBase*> cells,
                            Road road, bool isDigital, SetupCell setupCell, std::optional<float> overrideScale);

}  // namespace ClockOrderMaze

}  // namespace MyProject
