#pragma once
#include "Platform/Tasks/Task.h"

namespace MyProject {
class WorkAreaComponent;
}

namespace MyProject::WorkCommon {

// What the common scenes ask of the shell animations around a work; the shell's own tween
// components answer to these, and a test's stand-ins can.

// A one-shot animation that ends when it has played: the star, a task cover.
class IWorkShellTween {
public:
    virtual ~IWorkShellTween() = default;
    // Ends when the animation ends or its node goes.
    virtual Platform::Task<> PlayAsync() = 0;
};

// An animation that is set to its start before use: the clear effect (ends when the child taps its
// button), the work-area drop.
class IWorkShellReadyTween : public IWorkShellTween {
public:
    virtual void Ready() = 0;
};

// The work-area entrance, which moves the task scene's work area.
class IWorkAreaEntrance {
public:
    virtual ~IWorkAreaEntrance() = default;
    virtual void SetWorkAreaNode(WorkAreaComponent* workArea) = 0;
};

// The five dots of the progress bar.
class IProgressBarState {
public:
    virtual ~IProgressBarState() = default;
    // Hides the dots.
    virtual void Ready() = 0;
    // The state for a task number: dots before it lit, the dot of the task just answered lighting up.
    virtual void Play(int taskNumber) = 0;
};

}  // namespace MyProject::WorkCommon
