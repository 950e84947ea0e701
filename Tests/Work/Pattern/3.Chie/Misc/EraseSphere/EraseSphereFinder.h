#pragma once
#include <vector>

namespace Platform {
class Node;
}

namespace MyProject::EraseSphereFinder {

// What the screen shows of the try on it: the cells of the spheres still standing and of the sample's
// blocks, each colour numbered by its first appearance (0 empty); the stage's columns.
struct Shown {
    int column = 0;
    std::vector<int> cells;
    std::vector<int> target;
    std::vector<Platform::Node*> spheres;  // the standing sphere of each cell, or null
};
// Empty (column 0) before a try is built.
Shown Read(Platform::Node* task);
// The standing spheres whose erasure leaves the sample, one set among those that do; empty when none
// does (a wrong sphere went first) or when the stage already shows it.
std::vector<Platform::Node*> Solution(const Shown& shown, bool& found);

}  // namespace MyProject::EraseSphereFinder
