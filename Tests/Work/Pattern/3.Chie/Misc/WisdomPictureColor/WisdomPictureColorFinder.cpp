// The colouring work answered as a child does it: strokes over the drawing until the finish button
// pops in, then a press on it.
#include "Tests/Work/Pattern/3.Chie/Misc/WisdomPictureColor/WisdomPictureColorFinder.h"
#include <algorithm>
#include <climits>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Tests/Work/Pattern/3.Chie/Misc/Core/TileCells/TileBandStrokes.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomPictureColor/Scripts/WisdomPictureColor1/WisdomPictureColor1Controller.h"

namespace MyProject::WisdomPictureColorFinder {

using WisdomPictureColor1::WisdomPictureColor1Controller;

namespace {

// Rows a stroke's band spans: well inside the pen's disc, so bands leave no row between them.
constexpr int kBand = 6;
// Cells between two points of a stroke: the line between samples fills the rest.
constexpr int kStep = 4;

}  // namespace

WisdomPictureColor1Controller* Controller(Platform::Node* task) {
    return task ? task->GetComponentInChildren<WisdomPictureColor1Controller>() : nullptr;
}

glm::vec2 ScreenOfCell(const WisdomPictureColor1Controller& controller, glm::ivec3 cell) {
    return glm::vec2(Platform::Camera::main()->WorldToScreenPoint(controller.Tilemap()->GetCellCenterWorld(cell)));
}

std::vector<std::vector<glm::vec2>> StrokesOverUnpainted(const WisdomPictureColor1Controller& controller) {
    return TileCellsTest::BandStrokes(
        controller.CorrectPositions(), [&](glm::ivec3 cell) { return !controller.Tilemap()->HasTile(cell); },
        [&](glm::ivec3 cell) { return ScreenOfCell(controller, cell); }, kBand, kStep);
}

std::vector<glm::vec2> StrokeOffTheCells(const WisdomPictureColor1Controller& controller) {
    // The drawing's corner cells, a pen's reach in from the edge: outside every region of a drawing.
    const int reach = 2;
    const auto& cells = controller.CorrectPositions();
    int top = 0, right = 0;
    for (const glm::ivec3& c : cells) top = std::max(top, c.y), right = std::max(right, c.x);
    for (const glm::ivec3 corner : {glm::ivec3(reach, reach, 0), glm::ivec3(right + reach, top + reach, 0)}) {
        bool clear = true;
        for (int dx = -8; dx <= 8 && clear; ++dx)
            for (int dy = -8; dy <= 8 && clear; ++dy) clear = !cells.contains(corner + glm::ivec3(dx, dy, 0));
        if (clear) return {ScreenOfCell(controller, corner), ScreenOfCell(controller, corner + glm::ivec3(1, 0, 0))};
    }
    return {};
}

namespace {

bool FinishShown(Platform::Node* task) {
    Platform::Node* finish = task->Find("Finish");
    return finish && finish->ActiveInHierarchy();
}

}  // namespace

WorkPlayerSupport::AnswerFinder Finder() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        WisdomPictureColor1Controller* controller = Controller(task);
        if (!controller || !controller->Tilemap() || !Platform::Camera::main()) return false;
        if (!isRight) {
            const std::vector<glm::vec2> stroke = StrokeOffTheCells(*controller);
            if (stroke.empty()) return false;
            player.DrawStrokes({stroke});
            player.Step(2);
            return true;
        }
        // A pass or two covers the drawing: a cell the first pass leaves gets a stroke of its own band.
        for (int pass = 0; pass < 4 && !controller->IsClear(); ++pass) {
            for (const auto& stroke : StrokesOverUnpainted(*controller)) {
                player.DrawStrokes({stroke});
                if (controller->IsClear()) break;
            }
        }
        if (!controller->IsClear() || !player.WaitUntil([&] { return FinishShown(task); }, 120, "the finish group")) return false;
        player.Step(30);
        Platform::Node* button = task->Find("Finish/ClearButton");
        if (!button) return false;
        Platform::UITestInput::Tap(button);
        player.Step(3);
        return true;
    };
    finder.wrongTaken = [](Platform::Node*) { return true; };
    return finder;
}

}  // namespace MyProject::WisdomPictureColorFinder

// The controller class this finder answers in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{{"WisdomPictureColor1Controller", {&WisdomPictureColorFinder::Finder, WorkResult::AllCorrect}}};
}  // namespace
}  // namespace MyProject
