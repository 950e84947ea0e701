/*
 * Works out the squares to paint from what the built screen shows, and offers that to the work
 * player as the answer to the task. The sample's balls are read back into cell values, the fall
 * rule runs over them, and the cells that end up holding 2 become the marks. Finder passes
 * PaintedFall on by address, so the scene is read when the function is called, not when the table
 * is built.
 */
#include "Tests/Work/Pattern/3.Chie/Misc/DrawFallShape/DrawFallShapeFinder.h"
#include <cmath>
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Tests/Work/Pattern/3.Chie/Misc/WisdomDrawSquare/WisdomDrawSquareFinders.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/FallBalls/ShapePanel.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/FallBalls/WisdomFallShapeUtils.h"

namespace MyProject::DrawFallShapeFinder {

namespace {

using WisdomFallShape1::FaceShapeCell;
using WisdomFallShape1::FaceShapeData;

// Compares red, green and blue within 0.01 and leaves alpha out, so a fill that is still
// transparent matches a ball of the same colour.
bool SameColor(const Platform::Color& a, const Platform::Color& b) {
    return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f;
}

}  // namespace

std::vector<bool> PaintedFall(Platform::Node* task) {
    Platform::Node* node = task ? task->Find("Sample/Panel") : nullptr;
    const WisdomFallShape1::ShapePanel* panel = node ? node->GetComponent<WisdomFallShape1::ShapePanel>() : nullptr;
    const std::vector<WisdomDrawSquareFinders::PaintSquare> squares = WisdomDrawSquareFinders::PaintSquares(task);
    // The check for an empty list has to come before squares.front() below.
    if (!panel || !panel->ShapeData() || squares.empty()) return {};
    Platform::Node* fill = squares.front().node->Find("Fill");
    const Platform::SpriteRenderer* paint = fill ? fill->GetComponent<Platform::SpriteRenderer>() : nullptr;
    if (!paint) return {};
    // 1 vanishes, 2 is the paint colour, 3 any other ball.
    std::vector<FaceShapeCell> cells;
    for (const WisdomFallShape1::ShapeSprite* ball : panel->ShapeSprites()) {
        int value = 0;
        // The order of the tests matters: a hidden ball is an empty cell whatever colour it
        // carries, and a vanishing ball is 1 before its colour is compared.
        if (ball->GetNode()->ActiveSelf()) value = ball->IsBlue() ? 1 : SameColor(ball->SpriteRenderer()->GetColor(), paint->color()) ? 2 : 3;
        cells.emplace_back(value, 0);
    }
    const FaceShapeData shown(panel->ShapeData()->Width(), panel->ShapeData()->Height(), std::move(cells));
    std::vector<bool> out;
    for (const FaceShapeCell& cell : WisdomFallShape1::WisdomFallShapeUtils::CreateCorrectPattern(shown).List()) out.push_back(cell.Value == 2);
    return out;
}

namespace {

WorkPlayerSupport::AnswerFinder Finder() { return WisdomDrawSquareFinders::PaintShape(&PaintedFall); }

// A square painted outside the answer is no miss.
const AnswerRegistration registrations[]{{"DrawFallShape1Controller", {&Finder, WorkResult::AllCorrect}}};

}  // namespace

}  // namespace MyProject::DrawFallShapeFinder
