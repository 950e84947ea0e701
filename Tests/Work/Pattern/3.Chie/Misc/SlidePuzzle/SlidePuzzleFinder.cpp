#include "Tests/Work/Pattern/3.Chie/Misc/SlidePuzzle/SlidePuzzleFinder.h"

#include <cmath>
#include <glm/geometric.hpp>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SlidePuzzle/Scripts/SlidePuzzle1/SlidePuzzle1Core.h"

namespace MyProject::SlidePuzzleFinder {

using SlidePuzzle::SlidePuzzle1::Block;
using SlidePuzzle::SlidePuzzle1::BlockPoint;
using SlidePuzzle::SlidePuzzle1::SlidePuzzle1Core;
namespace Utils = SlidePuzzle::SlidePuzzleUtils;

namespace {

SlidePuzzle1Core* CoreOf(Platform::Node* task) {
    if (!task) return nullptr;
    SlidePuzzle1Core* core = task->GetComponentInChildren<SlidePuzzle1Core>();
    return core && core->IsSetup() ? core : nullptr;
}

// Where the cell's place is: its marker's node stands there, shown or not.
glm::vec2 Place(SlidePuzzle1Core* core, int cell) { return glm::vec2(core->BlockPointAt(cell)->GetNode()->LocalPosition()); }

// A held block comes to rest a track sample short of the finger: it stands on a cell when it is as
// close as the board asks of a placed block.
bool OnPlace(SlidePuzzle1Core* core, Block* block, int cell) {
    return glm::distance(glm::vec2(block->GetNode()->LocalPosition()), Place(core, cell)) < SlidePuzzle1Core::kPlacedDistance * 0.9f;
}

int RestingCell(SlidePuzzle1Core* core, Block* block) {
    for (int cell = 0; cell < Utils::kCells; ++cell)
        if (OnPlace(core, block, cell)) return cell;
    return -1;
}

Block* BlockOn(SlidePuzzle1Core* core, int cell) {
    for (int i = 0; i < Utils::kCells; ++i)
        if (Block* b = core->BlockAt(i); b && b->GetNode()->ActiveSelf() && RestingCell(core, b) == cell) return b;
    return nullptr;
}

}  // namespace

ShownBoard Read(Platform::Node* task) {
    ShownBoard shown;
    SlidePuzzle1Core* core = CoreOf(task);
    if (!core) return shown;
    shown.cells.assign(Utils::kCells, 0);
    shown.goal.assign(Utils::kCells, 0);
    for (int cell = 0; cell < Utils::kCells; ++cell) {
        BlockPoint* point = core->BlockPointAt(cell);
        if (point->GetNode()->ActiveSelf()) shown.goal[static_cast<size_t>(cell)] = point->Cell();
        if (Block* b = BlockOn(core, cell)) shown.cells[static_cast<size_t>(cell)] = b->Cell();
    }
    return shown;
}

bool Slide(Platform::Node* task, int from, int to, const std::function<void()>& step) {
    SlidePuzzle1Core* core = CoreOf(task);
    Block* block = core ? BlockOn(core, from) : nullptr;
    if (!block) return false;
    const glm::vec2 start = Platform::UITestInput::ScreenPosition(block->GetNode());
    const glm::vec2 end = Platform::UITestInput::ScreenPosition(core->BlockPointAt(to)->GetNode());
    constexpr int kMoves = 12;
    Platform::UITestInput::Press(start);
    for (int k = 1; k <= kMoves; ++k) Platform::UITestInput::MoveTo(start + (end - start) * (static_cast<float>(k) / kMoves), 0, k);
    for (int k = 0; k < kMoves + 2; ++k) step();
    // The finger stays until the block rests on its new cell.
    bool arrived = false;
    for (int k = 0; k < 600 && !arrived; ++k) {
        step();
        arrived = OnPlace(core, block, to);
    }
    // Left to settle where the smoothing stops.
    for (int k = 0; k < 20; ++k) step();
    Platform::UITestInput::Release(end);
    step();
    step();
    return arrived;
}

namespace {

// The first slide found that leaves the board unsolved.
std::vector<Utils::Move> WrongSlide(const ShownBoard& shown) {
    for (int from = 0; from < Utils::kCells; ++from) {
        if (!shown.cells[static_cast<size_t>(from)]) continue;
        for (const int to : Utils::Neighbours(from)) {
            if (shown.cells[static_cast<size_t>(to)]) continue;
            std::vector<int> moved = shown.cells;
            std::swap(moved[static_cast<size_t>(from)], moved[static_cast<size_t>(to)]);
            if (!Utils::Solve(moved, shown.goal).empty()) return {{from, to}};
        }
    }
    return {};
}

std::vector<Utils::Move> Slides(const ShownBoard& shown, bool isRight) {
    if (shown.cells.empty()) return {};
    if (!isRight) return WrongSlide(shown);
    std::vector<Utils::Move> moves = Utils::Solve(shown.cells, shown.goal);
    return Utils::IsUnsolvable(moves) ? std::vector<Utils::Move>{} : moves;
}

}  // namespace

WorkPlayerSupport::AnswerFinder Finder() {
    WorkPlayerSupport::AnswerFinder finder;
    // Each slide's block and the marker place it goes to, as the child would touch them.
    finder.picks = [](Platform::Node* task, bool isRight) {
        std::vector<Platform::Node*> touched;
        SlidePuzzle1Core* core = CoreOf(task);
        if (!core) return touched;
        std::vector<Block*> on(Utils::kCells, nullptr);
        for (int c = 0; c < Utils::kCells; ++c) on[static_cast<size_t>(c)] = BlockOn(core, c);
        for (const auto& [from, to] : Slides(Read(task), isRight)) {
            Block* block = on[static_cast<size_t>(from)];
            touched.push_back(block ? block->GetNode() : nullptr);
            touched.push_back(core->BlockPointAt(to)->GetNode());
            std::swap(on[static_cast<size_t>(from)], on[static_cast<size_t>(to)]);
        }
        return touched;
    };
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        const ShownBoard shown = Read(task);
        if (shown.cells.empty()) return false;
        const auto step = [&player] { player.Step(); };
        // Wrong: a slide that leaves the board unsolved; nothing is a miss, the child tries again.
        const std::vector<Utils::Move> moves = Slides(shown, isRight);
        if (moves.empty()) return false;
        for (const auto& [from, to] : moves)
            if (!Slide(task, from, to, step)) return false;
        return true;
    };
    finder.wrongTaken = [](Platform::Node* task) { return !TapBlocker::IsBlock() && !Read(task).cells.empty(); };
    return finder;
}

}  // namespace MyProject::SlidePuzzleFinder

namespace MyProject {
namespace {
// A slide that leaves the board unsolved is no miss.
const AnswerRegistration registrations[]{{"SlidePuzzle1Controller", {&SlidePuzzleFinder::Finder, WorkResult::AllCorrect}}};
}  // namespace
}  // namespace MyProject
