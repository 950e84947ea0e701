#pragma once
#include <string>
#include <utility>
#include <vector>

namespace Platform {
class Node;
}

namespace MyProject::WisdomLeftRightFinder {

// The places of the carry-into-a-row screen, left to right, each with its word as one line without
// spaces ("いちばんひだり").
std::vector<std::pair<Platform::Node*, std::string>> RowPlaces(Platform::Node* task);

}  // namespace MyProject::WisdomLeftRightFinder
