#pragma once
#include "Platform/Tasks/Task.h"

namespace MyProject::Outsourcing {

class IWorkOutsourcingScene;

// The controller of one task of the outsourced host: a component at the root of the task's template.
class IWorkOutsourcingPatternBase {
public:
    virtual ~IWorkOutsourcingPatternBase() = default;
    // Ends when the task's screen is ready; the host outlives the controller.
    virtual Platform::Task<> SetupAsync(IWorkOutsourcingScene& workOutsourcingScene, int missionNumber, int taskNumber) = 0;
};

}  // namespace MyProject::Outsourcing
