/*
 * Rebuilds the board from the positions of the nodes on screen and picks a drag from it, without
 * looking at the stage file. Read turns the shown doughnuts and open drop targets into a row-major
 * grid and has the work's own CompletedRows count what each open cell would make. Finder calls
 * Read anew for each answer, so a move follows the current screen. The registration at the end
 * ties that finder to the controller's class name.
 */
#include "Tests/Work/Pattern/3.Chie/Misc/Gomoku/GomokuWorkFinder.h"
#include <algorithm>
#include <cmath>
#include <string>
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Gomoku/Gomoku1Stage.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::GomokuWorkFinder {

namespace {
using Gomoku::Gomoku1::ObjectType;

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }
}  // namespace

Board Read(Platform::Node* task) {
    Board board;
    Platform::Node* grid = task->Find("Board");
    // Without a grid or shown cells the result stays empty, and Finder then offers no move.
    if (!grid) return board;
    struct Cell {
        glm::vec3 at;
        Platform::Node* drop;
    };
    // Positions are local, so where the board stands does not matter, but drop targets and
    // doughnuts must share one parent space. Hidden nodes are left out.
    std::vector<Cell> cells;
    for (auto* drop : grid->GetComponentsInChildren<DropComponent>())
        if (StartsWith(drop->GetNode()->Name(), "DropSource") && drop->GetNode()->ActiveInHierarchy())
            cells.push_back({drop->GetNode()->LocalPosition(), drop->GetNode()});
    for (auto* picture : grid->GetComponentsInChildren<Platform::SpriteRenderer>())
        if (StartsWith(picture->GetNode()->Name(), "CircleSource") && picture->GetNode()->ActiveInHierarchy())
            cells.push_back({picture->GetNode()->LocalPosition(), nullptr});
    if (cells.empty()) return board;

    // The step is the smallest gap between two cells, taking the larger of the x and y distances
    // so that a diagonal neighbour also counts as one step.
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f, step = 1e9f;
    for (const Cell& c : cells) {
        minX = std::min(minX, c.at.x), maxX = std::max(maxX, c.at.x), minY = std::min(minY, c.at.y), maxY = std::max(maxY, c.at.y);
        for (const Cell& d : cells)
            if (&c != &d) step = std::min(step, std::max(std::abs(c.at.x - d.at.x), std::abs(c.at.y - d.at.y)));
    }
    // With x from -2 to 2 and a step of 1 this gives 4 + 1 = 5 columns. Rounding absorbs small
    // float errors.
    board.width = static_cast<int>(std::lround((maxX - minX) / step)) + 1;
    board.height = static_cast<int>(std::lround((maxY - minY) / step)) + 1;
    board.drops.assign(static_cast<size_t>(board.width * board.height), nullptr);
    std::vector<ObjectType> types(board.drops.size(), ObjectType::CIRCLE);
    for (const Cell& c : cells) {
        // Rows count down from the top while y grows upward. With minX -2, maxY 2, step 1 and
        // width 5, a cell at (0, 1) gets 2 + 1 * 5 = 7.
        const int index = static_cast<int>(std::lround((c.at.x - minX) / step)) + static_cast<int>(std::lround((maxY - c.at.y) / step)) * board.width;
        board.drops[static_cast<size_t>(index)] = c.drop;
        if (c.drop) types[static_cast<size_t>(index)] = ObjectType::NONE;
    }
    // Doughnut cells get 0 so that rows keeps the same indices as drops.
    for (int i = 0; i < board.width * board.height; ++i)
        board.rows.push_back(board.drops[static_cast<size_t>(i)] ? Gomoku::Gomoku1::CompletedRows(types, board.width, board.height, i) : 0);
    if (auto* card = task->GetComponentInChildren<DraggableSpriteCard>()) board.card = card->GetNode();
    return board;
}

WorkPlayerSupport::AnswerFinder Finder() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool isRight) {
        const Board board = Read(task);
        WorkPlayerSupport::Moves moves;
        // Stops at the first match: a cell with 1 row serves a wrong try, one with 2 a right try.
        for (size_t i = 0; i < board.drops.size() && moves.empty(); ++i)
            if (board.drops[i] && (board.rows[i] >= 2) == isRight) moves.emplace_back(board.card, board.drops[i]);
        return moves;
    });
}

}  // namespace MyProject::GomokuWorkFinder

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"Gomoku1Controller", {&GomokuWorkFinder::Finder}},
};
}  // namespace
}  // namespace MyProject
