#pragma once
#include <utility>
#include <vector>

// Where ribbons of given lengths lie on a ruler of n units so that, as far as the ruler allows, no two
// start at one mark and no two end at one mark.
namespace MyProject::StaggeredPlacement {

// One (start, end) pair of whole marks a length, 0 <= start < end <= n, in a random order of the ribbons:
// each length in turn takes a random start that no earlier ribbon starts at and none ends at start + length,
// or, without one, any start that fits; then the pairs are shuffled (the lengths go with them).
std::vector<std::pair<int, int>> Place(const std::vector<int>& lengths, int n);

}  // namespace MyProject::StaggeredPlacement
