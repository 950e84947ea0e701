#include "Base/Scripts/System/SplineGroup/SplineGroup/TraceLineTaskController.h"

#include "Platform/Core/TypeRegistry.h"

namespace MyProject::TraceLine {

PLATFORM_REGISTER_COMPONENT(TraceLineTaskController, TraceLineTaskController);

void TraceLineTaskController::OnStartTrace() {
    if (OnStart) OnStart();
}

void TraceLineTaskController::OnEndTraceOneSpline(int step) {
    if (OnStepComplete) OnStepComplete(step);
}

void TraceLineTaskController::OnCompleteTrace() {
    // Copied first: the action may set up the next task, which replaces it.
    if (auto action = OnCompleteTask) action();
}

}  // namespace MyProject::TraceLine
