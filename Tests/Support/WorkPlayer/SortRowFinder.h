#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

namespace MyProject::WorkPlayerSupport {

// A row of cards slid sideways into order: every card with the label it shows, and the labels the
// solved row reads left to right. Cards of equal labels stand for each other.
struct SortRow {
    std::vector<std::pair<Platform::Node*, std::string>> cards;
    std::vector<std::string> solution;
};

// A sort puzzle answered by dragging cards along their row (a card dropped on another's place takes
// it, the others making way). Right: for each place from the left, the card it needs is dragged onto
// the card standing there. Wrong: one such drag that leaves the row unsolved (the first card dropped
// back on its own place when every move solves it), which is no miss: the child goes on sorting.
AnswerFinder SortRowFinder(std::function<SortRow(Platform::Node* task)> row);

}  // namespace MyProject::WorkPlayerSupport
