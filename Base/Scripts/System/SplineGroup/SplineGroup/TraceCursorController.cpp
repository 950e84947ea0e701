/*
 * Supplies the trigger ids for the cursor's animation and passes them to the animator; the event
 * handlers that animate all go through SetTrigger, which checks that the animator can take them.
 */
#include "Base/Scripts/System/SplineGroup/SplineGroup/TraceCursorController.h"

#include "Platform/Core/TypeRegistry.h"

namespace SplineGroup {

PLATFORM_REGISTER_COMPONENT(TraceCursorController, TraceCursorController);

int TraceCursorController::StartTracingTrigger() {
    // Hashed on the first call and kept, so later events reuse the number.
    static const int id = Platform::Animator::StringToHash("Start");
    return id;
}

int TraceCursorController::PauseTracingTrigger() {
    static const int id = Platform::Animator::StringToHash("Pause");
    return id;
}

int TraceCursorController::CompleteTracingTrigger() {
    static const int id = Platform::Animator::StringToHash("Complete");
    return id;
}

void TraceCursorController::SetTrigger(int id) {
    Platform::Animator* animator = cursorAnimator.Get();
    if (animator && animator->IsActiveAndEnabled()) animator->SetTrigger(id);
}

}  // namespace SplineGroup
