#pragma once
#include "Base/Scripts/System/SplineGroup/SplineGroup/ITraceEventListener.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace SplineGroup {

// Shows the tracer's progress on the cursor through the cursor's animator: "Start" while the finger
// traces, "Pause" when it lifts or a stroke ends, "Complete" at the end. The animator sits below the
// cursor's root, whose scale the tracer turns over to keep the cursor upright.
class TraceCursorController final : public Platform::Component, public ITraceEventListener {
public:
    static int StartTracingTrigger();
    static int PauseTracingTrigger();
    static int CompleteTracingTrigger();

    Platform::Ref<Platform::Animator> cursorAnimator;

    void OnReadyTrace() override {}
    void OnStartTrace() override { SetTrigger(StartTracingTrigger()); }
    void OnPauseTrace() override { SetTrigger(PauseTracingTrigger()); }
    // A finished stroke looks like a pause.
    void OnEndTraceOneSpline(int) override { SetTrigger(PauseTracingTrigger()); }
    void OnCompleteTrace() override { SetTrigger(CompleteTracingTrigger()); }

private:
    // An animator that is missing, disabled or on an inactive node gets nothing.
    void SetTrigger(int id);

    PLATFORM_FIELDS(TraceCursorController, cursorAnimator)
};

}  // namespace SplineGroup
