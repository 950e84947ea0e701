#pragma once
#include "Base/Scripts/System/ValueObject/Runtime/MissionNumber.h"
#include "Base/Scripts/System/ValueObject/Runtime/WorkId.h"

namespace MyProject {

// The running work as the header parts and the crash-report keys read it.
class IHasWorkStatus {
public:
    virtual ~IHasWorkStatus() = default;
    virtual MyProject::WorkId WorkId() const = 0;
    virtual MyProject::MissionNumber MissionNumber() const = 0;
    // From 1; 6 once the fifth task has been answered.
    virtual int CurrentTaskNumber() const = 0;
};

}  // namespace MyProject
