#pragma once
#include <functional>
#include <vector>
#include "Work/Scripts/Pattern/3.Chie/Misc/SlidePuzzle/Scripts/Common/SlidePuzzleUtils.h"

namespace Platform {
class Engine;
class Node;
}  // namespace Platform

namespace MyProject::WorkPlayerSupport {
struct AnswerFinder;
}

// Plays the slide board from what stands on it: the blocks' labels at the cells they rest on, the
// markers' labels at theirs, the fewest slides between the two, each made by a finger that holds the
// block until it rests on its new cell.
namespace MyProject::SlidePuzzleFinder {

struct ShownBoard {
    std::vector<int> cells;  // the label on each cell, 0 empty
    std::vector<int> goal;
};
// Empty cells until the board is up (no block yet rests on a cell).
ShownBoard Read(Platform::Node* task);

// Slides the block on `from` to the empty cell `to` through the event system, stepping `step` one
// frame at a time; false when there is no block there or it never arrives.
bool Slide(Platform::Node* task, int from, int to, const std::function<void()>& step);

WorkPlayerSupport::AnswerFinder Finder();

}  // namespace MyProject::SlidePuzzleFinder
