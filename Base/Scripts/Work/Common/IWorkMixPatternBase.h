#pragma once
#include "Platform/Tasks/Task.h"

namespace MyProject {

class WorkMixPatternSetupData;

// A work controller: the component at the root of a task's template. Per task the host calls
// SetupAsync (taps blocked), plays the task in, sends the after-play-in signals, awaits
// OnAfterPlayInAsync and speaks the title; Teardown comes when the next template has loaded or the
// scene goes.
class IWorkMixPatternBase {
public:
    virtual ~IWorkMixPatternBase() = default;
    virtual Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) = 0;
    virtual Platform::Task<> OnAfterPlayInAsync() { co_return; }
    virtual void Teardown() {}
};

}  // namespace MyProject
