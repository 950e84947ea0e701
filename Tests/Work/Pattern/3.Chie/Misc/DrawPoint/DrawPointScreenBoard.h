#pragma once
#include <stdexcept>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"

// A point-drawing screen on its shipped template and row, and a finger drawn across it.
namespace MyProject::DrawPoint::ScreenBoard {

// Task taskId of the shipped work's row set up on the board and played in.
template <typename Controller>
Controller* SetUpTask(AdditionCoreTest::Board& b, const TestSupport::ShippedWorkRow& shipped, const std::string& workId, int taskId,
                      bool isLeftHanded = false) {
    auto* screen = b.Make<Controller>(shipped.Row().Kind().templatePath);
    if (!screen) throw std::runtime_error("no point-drawing screen");
    auto setup = screen->SetupAsync(shipped.Attach(WorkMixPatternSetupData(&b.host, WorkId(workId), MissionNumber((taskId - 1) / 5 + 1), taskId,
                                                                           (taskId - 1) % 5 + 1, isLeftHanded, false)));
    b.Await(setup);
    b.Seconds(1.0f);
    return screen;
}

// Finger down on the first point, through the points (screen pixels) one frame each, up on the last.
inline void Stroke(AdditionCoreTest::Board& b, const std::vector<glm::vec2>& points) {
    Platform::UITestInput::Press(points.front());
    b.engine.Step();
    for (size_t k = 1; k < points.size(); ++k) {
        Platform::UITestInput::MoveTo(points[k]);
        b.engine.Step();
    }
    Platform::UITestInput::Release(points.back());
    b.engine.Step(3);
}

}  // namespace MyProject::DrawPoint::ScreenBoard
