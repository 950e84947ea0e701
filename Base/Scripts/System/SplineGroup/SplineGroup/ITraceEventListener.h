#pragma once

namespace SplineGroup {

// What a spline tracer reports while the child traces.
class ITraceEventListener {
public:
    virtual ~ITraceEventListener() = default;
    virtual void OnReadyTrace() = 0;
    virtual void OnStartTrace() = 0;
    virtual void OnPauseTrace() = 0;
    // step: the 1-based number of the stroke just finished.
    virtual void OnEndTraceOneSpline(int step) = 0;
    virtual void OnCompleteTrace() = 0;
};

}  // namespace SplineGroup
