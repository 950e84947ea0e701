#pragma once
#include <algorithm>
#include <string>
#include <vector>
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Frame/GridMazeWorkFrame/GridMazeWorkFrame.h"

// The pictures of a rule maze: those that fit the rule for the road, those that do not for the other cells.
namespace MyProject::PictureChoiceGridMaze {

template <class Row>
struct Pools {
    std::vector<const Row*> road;
    std::vector<const Row*> offRoad;
};

// The most cells beside the road among the grids.
inline int MostOffRoad(const GridMazeWorkFrame::Grids& grids) {
    int most = 0;
    for (const WorkGridMaze1PatternMaster* grid : grids)
        most = std::max(most, static_cast<int>(std::count(grid->Grid().begin(), grid->Grid().end(), 0)));
    return most;
}

// InvalidOperationException "<where><what>: ..." when a grid of the task has a longer road or more
// cells beside it than the pools have pictures: a cell would be left without one.
template <class Row>
void CheckPools(const Pools<Row>& pools, const GridMazeWorkFrame::Grids& grids, const std::string& where, const std::string& what) {
    const int road = GridMazeWorkFrame::LongestPath(grids);
    if (static_cast<int>(pools.road.size()) < road) {
        throw Platform::InvalidOperationException(where + what + ": " + std::to_string(pools.road.size()) + " right pictures for a road of " +
                                                  std::to_string(road));
    }
    const int offRoad = MostOffRoad(grids);
    if (static_cast<int>(pools.offRoad.size()) < offRoad) {
        throw Platform::InvalidOperationException(where + what + ": " + std::to_string(pools.offRoad.size()) + " wrong pictures for " +
                                                  std::to_string(offRoad) + " cells beside the road");
    }
}

}  // namespace MyProject::PictureChoiceGridMaze
