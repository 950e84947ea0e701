#pragma once
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"

namespace TestSupport {

// Task taskId of a shipped work row on its kind's template on the board, set up and played in as the
// host does it (mission and task number worked out from the id); null when the template's root has no
// Controller.
template <class Controller>
Controller* SetUpShippedTask(AdditionCoreTest::Board& b, const ShippedWorkRow& shipped, int taskId) {
    auto* screen = b.Make<Controller>(shipped.Row().Kind().templatePath);
    if (!screen) return nullptr;
    auto setup = screen->SetupAsync(shipped.Attach(MyProject::WorkMixPatternSetupData(
        &b.host, MyProject::WorkId(shipped.Row().Id()), MyProject::MissionNumber((taskId - 1) / 5 + 1), taskId, (taskId - 1) % 5 + 1, false, false)));
    b.Await(setup);
    return screen;
}

}  // namespace TestSupport
