#pragma once
#include <algorithm>
#include <cmath>
#include <string>
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"

// A cube screen on its shipped template and row.
namespace MyProject::DirectionCube::ScreenBoard {

// Task taskId of the shipped work's row set up on the board and played in; nullptr without the screen.
template <typename Controller>
Controller* SetUpTask(AdditionCoreTest::Board& b, const TestSupport::ShippedWorkRow& shipped, const std::string& workId, int taskId) {
    auto* screen = b.Make<Controller>(shipped.Row().Kind().templatePath);
    if (!screen) return nullptr;
    auto setup = screen->SetupAsync(shipped.Attach(
        WorkMixPatternSetupData(&b.host, WorkId(workId), MissionNumber((taskId - 1) / 5 + 1), taskId, (taskId - 1) % 5 + 1, false, false)));
    b.Await(setup);
    b.Seconds(1.0f);
    return screen;
}

// The angle between two turns, 0 to 180 degrees.
inline float Apart(float a, float b) {
    const float d = std::fmod(std::fmod(a - b, 360.0f) + 360.0f, 360.0f);
    return std::min(d, 360.0f - d);
}

}  // namespace MyProject::DirectionCube::ScreenBoard
