#pragma once
#include <functional>
#include <vector>
#include "Tests/Support/WorkPlayer/GestureFinders.h"

namespace Platform {
class Node;
}

namespace MyProject::WorkPlayerSupport {

// A screen answered by dragging pieces into holes (a picture's missing pieces, say). pieces(task) and
// holes(task) are the live nodes, each hole the node that takes the drop; fits(piece, hole) tells a
// piece's own hole, read off the screen.
struct Holes {
    std::function<std::vector<Platform::Node*>(Platform::Node* task)> pieces;
    std::function<std::vector<Platform::Node*>(Platform::Node* task)> holes;
    std::function<bool(Platform::Node* piece, Platform::Node* hole)> fits;
};

// Every piece that fits a hole, onto it.
Moves RightHoleMoves(const Holes& holes, Platform::Node* task);
// A piece onto a hole it does not fit: one that fits no hole first (a decoy), else another hole's
// piece; none when every piece fits every hole.
Moves WrongHoleMove(const Holes& holes, Platform::Node* task);
// The right answer fills every hole, the wrong one is WrongHoleMove (a miss).
AnswerFinder HoleFinder(Holes holes);

}  // namespace MyProject::WorkPlayerSupport
