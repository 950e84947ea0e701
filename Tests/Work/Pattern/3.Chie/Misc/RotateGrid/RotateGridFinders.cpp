// Answers the turned-grid work from what stands on screen: the sample's shape colours cell by cell, the
// arrow that shows and the angle the answer grids' shapes stand at give the grid the sample turns into;
// the answer grid showing those colours is the right one.
#include "Tests/Work/Pattern/3.Chie/Misc/RotateGrid/RotateGridFinders.h"
#include <cmath>
#include <string>
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/RotateGrid/Scripts/RotateGrid1/AnswerButton.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/RotateGrid/Scripts/RotateGrid1/ShapePanel.h"

namespace MyProject::RotateGridWorks {

using RotateGrid::RotateGrid1::AnswerButton;
using RotateGrid::RotateGrid1::ShapePanel;

namespace {

// Two see-through cells match whatever their red, green and blue, so an empty cell equals another
// empty one even when the hidden tints differ. An empty cell against an opaque one falls through
// to the second test and fails on alpha.
bool SameColor(const Platform::Color& a, const Platform::Color& b) {
    if (a.a < 0.01f && b.a < 0.01f) return true;
    return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f && std::abs(a.a - b.a) < 0.01f;
}

// Gives no grid rather than a partial one: a missing panel, no shapes, a count that is not a
// square or a shape outside the square all end in nullopt.
std::optional<ShownGrid> Read(const ShapePanel* panel) {
    if (!panel || panel->Shapes().empty()) return std::nullopt;
    ShownGrid grid;
    const auto& shapes = panel->Shapes();
    // Rounding the root and squaring it again finds counts that fill no square: 9 shapes give 3
    // and pass, 8 also round to 3 but 9 is not 8.
    grid.side = static_cast<int>(std::lround(std::sqrt(static_cast<double>(shapes.size()))));
    if (grid.side * grid.side != static_cast<int>(shapes.size())) return std::nullopt;
    // Copies are laid out row by row; the finder trusts positions, not the order.
    std::vector<Platform::Color> cells(shapes.size());
    // The first shape serves as the top-left origin and the second as its right neighbour, which
    // gives the spacing; the remaining shapes are placed by position alone.
    const float x0 = shapes.front()->GetNode()->LocalPosition().x, y0 = shapes.front()->GetNode()->LocalPosition().y;
    const float step = grid.side > 1 ? shapes[1]->GetNode()->LocalPosition().x - x0 : 1.0f;
    for (const Platform::SpriteRenderer* shape : shapes) {
        const glm::vec3 p = shape->GetNode()->LocalPosition();
        // Y falls as rows go down, hence y0 - p.y. With the origin at (-1, 1) and a step of 1, a
        // shape at (1, 0) is column 2, row 1, so cell 5 of a 3 x 3 grid.
        const int column = static_cast<int>(std::lround((p.x - x0) / step)), row = static_cast<int>(std::lround((y0 - p.y) / step));
        if (column < 0 || column >= grid.side || row < 0 || row >= grid.side) return std::nullopt;
        cells[static_cast<size_t>(row * grid.side + column)] = shape->color();
    }
    grid.cells = std::move(cells);
    grid.angle = shapes.front()->GetNode()->LocalEulerAngles().z;
    return grid;
}

}  // namespace

std::optional<ShownGrid> Sample(Platform::Node* task) {
    Platform::Node* node = task ? task->Find("Sample/Panel") : nullptr;
    return node ? Read(node->GetComponent<ShapePanel>()) : std::nullopt;
}

std::vector<Platform::Node*> Choices(Platform::Node* task) {
    std::vector<Platform::Node*> out;
    Platform::Node* answers = task ? task->Find("Answers") : nullptr;
    for (int i = 0; answers && i < answers->ChildCount(); ++i) {
        Platform::Node* child = answers->GetChild(i);
        if (child->ActiveSelf() && child->GetComponent<AnswerButton>()) out.push_back(child);
    }
    return out;
}

std::optional<ShownGrid> ChoiceGrid(Platform::Node* choice) {
    const AnswerButton* button = choice ? choice->GetComponent<AnswerButton>() : nullptr;
    return button ? Read(button->Panel()) : std::nullopt;
}

// Any whole number of turns is brought into 0 to 3 first: -1 becomes 3, 5 becomes 1, and 0 gives
// back a plain copy. The angle is carried over unchanged; only the cells move.
ShownGrid Turned(const ShownGrid& grid, int clockwiseTurns) {
    ShownGrid out = grid;
    const int n = grid.side;
    for (int t = 0; t < ((clockwiseTurns % 4) + 4) % 4; ++t) {
        // Each turn writes into a fresh vector, since turning in place would overwrite cells still
        // to be read.
        std::vector<Platform::Color> next(out.cells.size());
        // The cell at (row r, column c) goes to (row c, column n - 1 - r).
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c) next[static_cast<size_t>(c * n + (n - 1 - r))] = out.cells[static_cast<size_t>(r * n + c)];
        out.cells = std::move(next);
    }
    return out;
}

bool SameCells(const ShownGrid& a, const ShownGrid& b) {
    if (a.side != b.side || a.cells.size() != b.cells.size()) return false;
    for (size_t i = 0; i < a.cells.size(); ++i)
        if (!SameColor(a.cells[i], b.cells[i])) return false;
    return true;
}

std::optional<int> AskedClockwiseTurns(Platform::Node* task) {
    Platform::Node* right = task ? task->Find("Arrows/Right") : nullptr;
    Platform::Node* left = task ? task->Find("Arrows/Left") : nullptr;
    const std::vector<Platform::Node*> choices = Choices(task);
    // Exactly one arrow must show. The arrows only confirm that the task is set up; the direction
    // itself comes from the angle below.
    if (!right || !left || right->ActiveSelf() == left->ActiveSelf() || choices.empty()) return std::nullopt;
    const std::optional<ShownGrid> shown = ChoiceGrid(choices.front());
    if (!shown) return std::nullopt;
    // The shapes stand at -90 per quarter to the right, +90 to the left; the angle read back is modulo 360.
    const int quarters = static_cast<int>(std::lround(shown->angle / 90.0f));
    // An angle read as 270 is 3 quarters, and -3 becomes 1 turn clockwise; 90 becomes 3.
    return ((-quarters) % 4 + 4) % 4;
}

namespace {

Platform::Node* Choice(Platform::Node* task, bool isRight) {
    const std::optional<ShownGrid> sample = Sample(task);
    const std::optional<int> turns = AskedClockwiseTurns(task);
    if (!sample || !turns) return nullptr;
    const ShownGrid expected = Turned(*sample, *turns);
    for (Platform::Node* choice : Choices(task)) {
        const std::optional<ShownGrid> grid = ChoiceGrid(choice);
        // A grid that can't be read is passed over for both answers, so it never counts as a wrong
        // one merely for being unreadable.
        if (grid && SameCells(*grid, expected) == isRight) return choice;
    }
    return nullptr;
}

}  // namespace

WorkPlayerSupport::AnswerFinder PickTurnedGrid() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.right = [](Platform::Node* task) { return Choice(task, true); };
    finder.wrong = [](Platform::Node* task) { return Choice(task, false); };
    return finder;
}

}  // namespace MyProject::RotateGridWorks

namespace MyProject {
namespace {
const AnswerRegistration registrations[]{{"RotateGrid1Controller", {&RotateGridWorks::PickTurnedGrid}}};
}  // namespace
}  // namespace MyProject
