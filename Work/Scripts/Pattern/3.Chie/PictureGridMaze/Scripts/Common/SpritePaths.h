#pragma once
#include <algorithm>
#include <string>
#include <vector>
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Frame/GridMazeWorkFrame/GridMazeWorkFrame.h"

// The pictures a directory row names: up to seven file names, the rest left blank.
namespace MyProject::PictureGridMaze {

// "Sprites/<directory>/<name>.png" for each name that is not blank, in order.
std::vector<std::string> SpritePathsOf(const std::string& directory, const std::vector<const std::string*>& names);

template <class Row>
std::vector<std::string> SpritePaths(const Row& row) {
    return SpritePathsOf(row.SpriteDirectoryName(), {&row.SpriteFileName1(), &row.SpriteFileName2(), &row.SpriteFileName3(), &row.SpriteFileName4(),
                                                     &row.SpriteFileName5(), &row.SpriteFileName6(), &row.SpriteFileName7()});
}

// The different pictures of a row, sorted.
template <class Row>
std::vector<std::string> DistinctSpritePaths(const Row& row) {
    std::vector<std::string> paths = SpritePaths(row);
    std::sort(paths.begin(), paths.end());
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

// The frame's checks of the task rows, and InvalidOperationException for a pattern row of fewer than
// two different pictures: no picture would be left for the cells off the road.
template <class Tasks, class Patterns>
void CheckDirectoryTasks(const Tasks& tasks, const std::string& tableName, const Patterns& patterns, const WorkGridMaze1PatternMasterTableObject& grids) {
    GridMazeWorkFrame::CheckTasks(tasks, tableName, grids, [&](const auto& task, const GridMazeWorkFrame::Grids&, const std::string& where) {
        for (const auto* pattern : GridMazeWorkFrame::PatternRowsOf(task, patterns, 1, where)) {
            if (DistinctSpritePaths(*pattern).size() < 2) {
                throw Platform::InvalidOperationException(where + "pattern " + std::to_string(pattern->PatternId()) +
                                                          ": fewer than two different pictures");
            }
        }
    });
}

}  // namespace MyProject::PictureGridMaze
