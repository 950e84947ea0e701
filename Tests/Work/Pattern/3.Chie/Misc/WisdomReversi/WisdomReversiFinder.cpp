/*
 * Works out which stars to tap from where the nodes stand, without reading the stage's own right
 * or wrong marks. Stars rebuilds the board as a row-major grid from local positions and asks
 * IsHeld about each star. Finder passes Stars on as the source of taps, and the registration ties
 * it to the controller's class name.
 */
#include "Tests/Work/Pattern/3.Chie/Misc/WisdomReversi/WisdomReversiFinder.h"

#include <algorithm>
#include <cmath>
#include <set>
#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomReversi/Scripts/WisdomReversi1/Stage.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomReversi/Scripts/WisdomReversi1/WisdomReversi1Controller.h"

namespace MyProject::WisdomReversiFinder {

using WisdomReversi1::Stage;

// In a top row 1 2 3 1, index 1 meets a stone on its left and, past the 3, another on its right,
// so it is held. A width of 0 gives false without dividing by zero.
bool IsHeld(const std::vector<int>& cells, int width, int index) {
    const int height = width > 0 ? static_cast<int>(cells.size()) / width : 0;
    const int x = index % std::max(width, 1), y = index / std::max(width, 1);
    // Off the board reads as empty, which ends a walk without a stone.
    const auto at = [&](int i, int j) { return i >= 0 && i < width && j >= 0 && j < height ? cells[static_cast<size_t>(i + j * width)] : Stage::EMPTY; };
    const auto end = [&](int dx, int dy) {
        int i = x + dx, j = y + dy;
        while (at(i, j) == Stage::RIGHT_STAR || at(i, j) == Stage::WRONG_STAR) i += dx, j += dy;
        return at(i, j) == Stage::STONE;
    };
    // Four directions are enough, since each is tried together with its opposite.
    for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}, std::pair{1, -1}})
        if (end(dx, dy) && end(-dx, -dy)) return true;
    return false;
}

std::vector<Platform::Node*> Stars(Platform::Node* task, bool isRight) {
    if (!task) return {};
    const auto squares = task->GetComponentsInChildren<WisdomReversi1::BoardUnit>();
    if (squares.empty()) return {};
    // The grid from the squares: their columns and rows, read left to right and top to bottom.
    std::set<long> xs, ys;
    // Rounding to hundredths keeps float noise from splitting a column: 1.2 and 1.2004 both give
    // 120.
    const auto key = [](float v) { return std::lround(v * 100.0f); };
    // The set sorts upwards, so y is negated to put the top row first.
    for (auto* square : squares) xs.insert(key(square->GetNode()->LocalPosition().x)), ys.insert(-key(square->GetNode()->LocalPosition().y));
    const int width = static_cast<int>(xs.size());
    // Stones and stars must share the squares' local coordinates, or the lookup finds no column or
    // row.
    const auto indexOf = [&](Platform::Node* node) {
        const long x = key(node->LocalPosition().x), y = -key(node->LocalPosition().y);
        return static_cast<int>(std::distance(xs.begin(), xs.find(x)) + std::distance(ys.begin(), ys.find(y)) * width);
    };
    std::vector<int> cells(xs.size() * ys.size(), Stage::EMPTY);
    for (auto* stone : task->GetComponentsInChildren<WisdomReversi1::BlackStone>()) cells[static_cast<size_t>(indexOf(stone->GetNode()))] = Stage::STONE;
    const auto stars = task->GetComponentsInChildren<WisdomReversi1::WhiteStone>();
    // One value for every star will do, as IsHeld passes over both kinds.
    for (auto* star : stars) cells[static_cast<size_t>(indexOf(star->GetNode()))] = Stage::WRONG_STAR;
    std::vector<Platform::Node*> out;
    for (auto* star : stars) {
        const bool held = IsHeld(cells, width, indexOf(star->GetNode()));
        // A found star has left angle 0, so it is not offered again.
        if (held == isRight && (!isRight || star->Angle() == 0.0f)) out.push_back(star->GetNode());
        if (!isRight && !out.empty()) break;
    }
    return out;
}

namespace {

WorkPlayerSupport::AnswerFinder Finder() { return WorkPlayerSupport::TapsFinder(&Stars); }

const AnswerRegistration registrations[]{{"WisdomReversi1Controller", {&Finder}}};

}  // namespace

}  // namespace MyProject::WisdomReversiFinder
