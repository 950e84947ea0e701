/*
 * Turns a screen's pieces, holes and fit test into the drags that answer it, and hands them to
 * DragFinder. The nodes are asked for anew on each call, so the moves follow what the task holds
 * at that moment.
 */
#include "Tests/Support/WorkPlayer/HoleFinder.h"

#include <utility>

namespace MyProject::WorkPlayerSupport {

Moves RightHoleMoves(const Holes& holes, Platform::Node* task) {
    Moves moves;
    const std::vector<Platform::Node*> open = holes.holes(task);
    for (Platform::Node* piece : holes.pieces(task))
        for (Platform::Node* hole : open)
            if (holes.fits(piece, hole)) {
                // The first hole that fits ends the search, so a piece is dragged at most once.
                moves.emplace_back(piece, hole);
                break;
            }
    return moves;
}

Moves WrongHoleMove(const Holes& holes, Platform::Node* task) {
    const std::vector<Platform::Node*> open = holes.holes(task);
    if (open.empty()) return {};
    const std::vector<Platform::Node*> pieces = holes.pieces(task);
    for (Platform::Node* piece : pieces) {
        bool fitsAny = false;
        for (Platform::Node* hole : open) fitsAny = fitsAny || holes.fits(piece, hole);
        if (!fitsAny) return {{piece, open.front()}};
    }
    // Reached when each piece fits some hole: with A fitting only hole 1 and B only hole 2, A onto
    // 2 is returned.
    for (Platform::Node* piece : pieces)
        for (Platform::Node* hole : open)
            if (!holes.fits(piece, hole)) return {{piece, hole}};
    return {};
}

AnswerFinder HoleFinder(Holes holes) {
    return DragFinder([holes = std::move(holes)](Platform::Node* task, bool isRight) {
        return isRight ? RightHoleMoves(holes, task) : WrongHoleMove(holes, task);
    });
}

}  // namespace MyProject::WorkPlayerSupport
