#pragma once
#include <vector>
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

// How the work player answers the rows-of-three work (Work/Gomoku1), from the board on screen: the
// cells are the shown doughnuts and the open drop targets, and the right cell is the open one that a
// doughnut would turn into two full rows of three; a wrong try drops the doughnut on an open cell that
// makes fewer.
namespace MyProject::GomokuWorkFinder {

struct Board {
    int width = 0;
    int height = 0;
    // Row-major from the top-left: the open drop target of a cell, nullptr where a doughnut stands.
    std::vector<Platform::Node*> drops;
    // How many rows of three a doughnut on each open cell would complete.
    std::vector<int> rows;
    Platform::Node* card = nullptr;
};
Board Read(Platform::Node* task);

WorkPlayerSupport::AnswerFinder Finder();

}  // namespace MyProject::GomokuWorkFinder
