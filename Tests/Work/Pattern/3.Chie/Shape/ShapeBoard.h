#pragma once
// The shape works' screens on their shipped templates and rows, for the screen tests.
#include <string>
#include <utility>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"

namespace MyProject::ShapeBoard {

// The row's template (its rule filled in) set up for task taskId of the work, played in; nullptr when
// the template's root has no Controller.
template <class Controller>
Controller* SetUpTask(AdditionCoreTest::Board& b, const TestSupport::ShippedWorkRow& shipped, int taskId) {
    std::string templatePath = shipped.Row().Kind().templatePath;
    if (const size_t rule = templatePath.find("{rule}"); rule != std::string::npos) templatePath.replace(rule, 6, shipped.Row().String("rule"));
    auto* screen = b.Make<Controller>(templatePath);
    if (!screen) return nullptr;
    const std::string workId = shipped.Row().Id();
    auto setup = screen->SetupAsync(shipped.Attach(
        WorkMixPatternSetupData(&b.host, WorkId(workId), MissionNumber((taskId - 1) / 5 + 1), taskId, (taskId - 1) % 5 + 1, false, false)));
    b.Await(setup);
    b.Seconds(1.0f);
    return screen;
}

// A card dragged onto a place and let go, its answer or its way back waited out.
inline void Drag(AdditionCoreTest::Board& b, const std::pair<Platform::Node*, Platform::Node*>& move) {
    Platform::UITestInput::DragTo(move.first, move.second, 10);
    b.engine.Step(14);
    b.engine.RunUntil([] { return !TapBlocker::IsBlock(); }, 3'000);
    b.Seconds(0.6f);
}

}  // namespace MyProject::ShapeBoard
