/*
 * Plays the block puzzle from node positions on the screen. Solution rebuilds the board and the
 * shapes as digit grids, hands them to the game's own Solve and turns the result into drags sorted
 * by quarter turns. Answer carries those drags out, pressing the turn button between them as
 * needed, or makes one harmless drop beside the board for a wrong answer. All positions must be
 * read before the first drag, since dragging moves the blocks. Finder wraps this for the work
 * player, and the table at the end registers it for both controllers.
 */
#include "Tests/Work/Pattern/3.Chie/Misc/BlockPuzzle/BlockPuzzleWorkFinder.h"
#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Platform/UI/UITestInput.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/BlockPuzzle/BlockPuzzleComponents.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::BlockPuzzleWorkFinder {

namespace {
using namespace BlockPuzzle::BlockPuzzle1;

glm::vec2 WorldOf(Platform::Node* node) { return glm::vec2(node->Position()); }

// Cells of points laid on a grid of the given step, row 0 on top, trimmed to their bounding box.
struct Grid {
    // Centre of the top-left cell, not its corner, so that offsets from it are whole multiples of
    // the step.
    glm::vec2 topLeft{0.0f};
    int width = 0, height = 0;
    // World y grows upwards while rows grow downwards, hence topLeft.y - p.y. Rounding absorbs
    // small float errors. With topLeft (-1, 0.5), step 1 and width 3, the point (1, -0.5) gives 2
    // + 1 * 3 = 5. The point must lie inside the box, as the range is not checked.
    int IndexOf(glm::vec2 p, float step) const {
        return static_cast<int>(std::lround((p.x - topLeft.x) / step)) + static_cast<int>(std::lround((topLeft.y - p.y) / step)) * width;
    }
};
// Needs at least one point. The extent runs between cell centres, so one is added: x from -1 to 1
// at step 1 is three columns.
Grid GridOf(const std::vector<glm::vec2>& points, float step) {
    glm::vec2 lo{1e9f}, hi{-1e9f};
    for (const glm::vec2 p : points) lo = glm::min(lo, p), hi = glm::max(hi, p);
    return {{lo.x, hi.y}, static_cast<int>(std::lround((hi.x - lo.x) / step)) + 1, static_cast<int>(std::lround((hi.y - lo.y) / step)) + 1};
}

// The order of this list matters: the block at position b here is number b + 1 in the solved
// cells.
std::vector<BlockComponent*> Blocks(Platform::Node* task) {
    std::vector<BlockComponent*> blocks;
    for (BlockComponent* block : task->GetComponentsInChildren<BlockComponent>())
        if (block->GetNode()->ActiveInHierarchy() && block->BlockId() > 0) blocks.push_back(block);
    return blocks;
}
}  // namespace

Platform::Node* RotateButton(Platform::Node* task) {
    Platform::Node* button = task->Find("Board/RotateButton");
    return button && button->ActiveInHierarchy() ? button : nullptr;
}

glm::vec2 ScreenOf(glm::vec2 world) { return glm::vec2(Platform::Camera::main()->WorldToScreenPoint({world, 0.0f})); }

std::vector<Move> Solution(Platform::Node* task) {
    std::vector<glm::vec2> slots, outside;
    for (SlotComponent* slot : task->GetComponentsInChildren<SlotComponent>())
        if (slot->GetNode()->ActiveInHierarchy()) slots.push_back(WorldOf(slot->GetNode()));
    for (PlacedSlotComponent* marker : task->GetComponentsInChildren<PlacedSlotComponent>())
        if (marker->GetNode()->ActiveInHierarchy()) outside.push_back(WorldOf(marker->GetNode()));
    if (slots.size() < 2) return {};
    float step = 1e9f;
    // Takes the larger of the x and y distances to the first slot, so a slot in the same row or
    // column does not give a step of 0. The smallest such distance is the spacing, provided the
    // first slot has a neighbour.
    for (size_t i = 1; i < slots.size(); ++i) step = std::min(step, std::max(std::abs(slots[i].x - slots[0].x), std::abs(slots[i].y - slots[0].y)));

    const Grid grid = GridOf(slots, step);
    DigitGrid board{grid.width, grid.height, std::vector<int>(static_cast<size_t>(grid.width * grid.height), EMPTY_SLOT)};
    for (const glm::vec2 p : outside) board.cells[static_cast<size_t>(grid.IndexOf(p, step))] = OUTSIDE_SLOT;

    const std::vector<BlockComponent*> blocks = Blocks(task);
    std::vector<DigitGrid> shapes;
    for (BlockComponent* block : blocks) {
        std::vector<glm::vec2> squares;
        for (PieceComponent* piece : block->Pieces()) squares.push_back(WorldOf(piece->GetNode()));
        const Grid box = GridOf(squares, step);
        DigitGrid shape{box.width, box.height, std::vector<int>(static_cast<size_t>(box.width * box.height), 0)};
        // Squares are read where they stand now, so the turns Solve returns count from the
        // orientation on the screen.
        for (const glm::vec2 p : squares) shape.cells[static_cast<size_t>(box.IndexOf(p, step))] = 1;
        shapes.push_back(std::move(shape));
    }
    const auto solved = Solve(board, shapes, RotateButton(task) != nullptr);
    if (!solved) return {};

    std::vector<Move> moves;
    for (size_t b = 0; b < blocks.size(); ++b) {
        glm::vec2 lo{1e9f}, hi{-1e9f};
        for (int i = 0; i < board.width * board.height; ++i) {
            if (solved->cells[static_cast<size_t>(i)] != static_cast<int>(b) + 1) continue;
            // Reverses Grid::IndexOf: the remainder is the column, the quotient the row, and y
            // goes down as the row goes up.
            const glm::vec2 at = grid.topLeft + glm::vec2(static_cast<float>(i % board.width), -static_cast<float>(i / board.width)) * step;
            lo = glm::min(lo, at), hi = glm::max(hi, at);
        }
        // A trimmed shape's origin is the centre of its squares.
        moves.push_back({blocks[b]->Pieces().front()->GetNode(), (lo + hi) * 0.5f, solved->turns[b]});
    }
    // Answer only ever adds turns, so blocks needing fewer must go first. The stable sort keeps
    // block order among equals.
    std::stable_sort(moves.begin(), moves.end(), [](const Move& a, const Move& b) { return a.turns < b.turns; });
    return moves;
}

void DragBlock(const Move& move) {
    Platform::UITestInput::DragScreen(Platform::UITestInput::ScreenPosition(move.piece), ScreenOf(move.to), 8);
}

bool Answer(Platform::Node* task, bool isRight, const std::function<void(int)>& step) {
    if (!task) return false;
    // Found first: the last drop ends the task and takes its nodes.
    const std::vector<Move> moves = Solution(task);
    if (moves.empty()) return false;
    if (!isRight) {
        // Well left of the board: no shift brings it on.
        Move away = moves.front();
        // Only x changes, so the block is dragged sideways at the height of the grabbed square.
        away.to = glm::vec2(-8.5f, WorldOf(away.piece).y);
        BlockComponent* dropped = away.piece->GetComponentInParent<BlockComponent>();
        DragBlock(away);
        step(12);
        // The limit of 600 frames ends the wait even if the blocker never lifts.
        for (int k = 0; k < 600 && TapBlocker::IsBlock(); ++k) step(1);
        // On its way home the block crosses the others' homes: a press aimed at it there may take the
        // block it passes over, so the next answer waits until it is back.
        for (int k = 0; k < 120 && glm::length(dropped->localPositionXY() - dropped->DefaultLocalPosition()) > 1e-3f; ++k) step(1);
        return true;
    }
    // Counts presses over the whole answer, not per block. Moves needing 0, 1, 1 and 3 turns press
    // the button 0, 1, 0 and 2 times.
    int turned = 0;
    for (const Move& move : moves) {
        for (; turned < move.turns; ++turned) {
            Platform::UITestInput::Tap(RotateButton(task));
            step(3);
            for (int k = 0; k < 600 && TapBlocker::IsBlock(); ++k) step(1);
        }
        DragBlock(move);
        step(12);
    }
    return true;
}

WorkPlayerSupport::AnswerFinder Finder() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        return Answer(task, isRight, [&player](int frames) { player.Step(frames); });
    };
    // A drop beside the board is no miss, so there is no sign of a mistake to look for and the
    // wrong answer simply counts as taken.
    finder.wrongTaken = [](Platform::Node*) { return true; };
    return finder;
}

}  // namespace MyProject::BlockPuzzleWorkFinder

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// One finder serves both works, because Solution sees from the turn button whether shapes may be
// turned.
const AnswerRegistration registrations[]{
    {"BlockPuzzle1Controller", {&BlockPuzzleWorkFinder::Finder, WorkResult::AllCorrect}},
    {"RotateBlockPuzzle1Controller", {&BlockPuzzleWorkFinder::Finder, WorkResult::AllCorrect}},
};
}  // namespace
}  // namespace MyProject
