#pragma once
#include <functional>
#include "Base/Scripts/System/SplineGroup/SplineGroup/ITraceEventListener.h"
#include "Platform/Core/Component.h"

namespace MyProject::TraceLine {

// Turns a tracer's events into the actions a work or the trace component sets.
class TraceLineTaskController final : public Platform::Component, public SplineGroup::ITraceEventListener {
public:
    std::function<void()> OnStart;          // at every start of tracing, resumes included
    std::function<void()> OnCompleteTask;   // the whole figure is traced
    std::function<void(int)> OnStepComplete;  // a stroke is finished, 1-based

    void OnReadyTrace() override {}
    void OnStartTrace() override;
    void OnPauseTrace() override {}
    void OnEndTraceOneSpline(int step) override;
    void OnCompleteTrace() override;
};

}  // namespace MyProject::TraceLine
