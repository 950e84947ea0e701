// The rub-out work answered as a child does it: strokes over the silhouette until it clears.
#include "Tests/Work/Pattern/3.Chie/Misc/EraseShadow/EraseShadowFinder.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Tests/Work/Pattern/3.Chie/Misc/Core/TileCells/TileBandStrokes.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/EraseShadow/Scripts/EraseShadow1/EraseShadow1Controller.h"

namespace MyProject::EraseShadowFinder {

using EraseShadow1::EraseShadow1Controller;

namespace {

// A band of four rows through its third: the pen of three cells reaches two rows either side.
constexpr int kBand = 4;
// Eight line steps over four cells put a disc on every cell between two samples.
constexpr int kStep = 4;

glm::vec2 ScreenOfCell(const EraseShadow1Controller& controller, glm::ivec3 cell) {
    return glm::vec2(Platform::Camera::main()->WorldToScreenPoint(controller.Tilemap()->GetCellCenterWorld(cell)));
}

}  // namespace

EraseShadow1Controller* Controller(Platform::Node* task) { return task ? task->GetComponentInChildren<EraseShadow1Controller>() : nullptr; }

std::vector<std::vector<glm::vec2>> StrokesOverTheShadow(const EraseShadow1Controller& controller) {
    return TileCellsTest::BandStrokes(
        controller.CorrectPositions(), [&](glm::ivec3 cell) { return controller.Tilemap()->HasTile(cell); },
        [&](glm::ivec3 cell) { return ScreenOfCell(controller, cell); }, kBand, kStep);
}

std::vector<glm::vec2> StrokeOffTheShadow(const EraseShadow1Controller& controller) {
    const Platform::Tilemap& map = *controller.Tilemap();
    const Platform::Bounds bounds = controller.Picture()->bounds();
    const int reach = controller.PenSize();
    const auto& cells = controller.CorrectPositions();
    // The picture's corner cells, one cell in so the touch stays inside its rectangle.
    const glm::ivec3 lo = map.WorldToCell(bounds.min()) + glm::ivec3(1, 1, 0), hi = map.WorldToCell(bounds.max()) - glm::ivec3(2, 2, 0);
    for (const glm::ivec3 corner : {glm::ivec3(lo.x, lo.y, 0), glm::ivec3(hi.x, lo.y, 0), glm::ivec3(lo.x, hi.y, 0), glm::ivec3(hi.x, hi.y, 0)}) {
        bool clear = true;
        for (int dx = -reach; dx <= reach + 1 && clear; ++dx)
            for (int dy = -reach; dy <= reach && clear; ++dy) clear = !cells.contains(corner + glm::ivec3(dx, dy, 0));
        if (clear) return {ScreenOfCell(controller, corner), ScreenOfCell(controller, corner + glm::ivec3(1, 0, 0))};
    }
    return {};
}

WorkPlayerSupport::AnswerFinder Finder() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        EraseShadow1Controller* controller = Controller(task);
        if (!controller || !controller->Tilemap() || !controller->Picture() || !Platform::Camera::main()) return false;
        if (!isRight) {
            const std::vector<glm::vec2> stroke = StrokeOffTheShadow(*controller);
            if (stroke.empty()) return false;
            player.DrawStrokes({stroke});
            player.Step(2);
            return true;
        }
        // A pass or two rubs the silhouette out: a cell the first pass leaves gets a stroke of its own band.
        for (int pass = 0; pass < 4 && !controller->IsClear(); ++pass) {
            for (const auto& stroke : StrokesOverTheShadow(*controller)) {
                player.DrawStrokes({stroke});
                if (controller->IsClear()) break;
            }
        }
        return controller->IsClear();
    };
    finder.wrongTaken = [](Platform::Node*) { return true; };
    return finder;
}

}  // namespace MyProject::EraseShadowFinder

// The controller class this finder answers in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{{"EraseShadow1Controller", {&EraseShadowFinder::Finder, WorkResult::AllCorrect}}};
}  // namespace
}  // namespace MyProject
