#pragma once
#include <functional>
#include "Base/Scripts/UserData/WorkResult/WorkResult.h"
#include "Platform/Tasks/Task.h"

namespace MyProject::WorkCommon {

// What debug tools may do to a running common work scene. A jump outside tasks 1 to 5 does nothing
// and does not call onCompleted.
class IDebuggableWorkCommonScene {
public:
    virtual ~IDebuggableWorkCommonScene() = default;
    virtual void ChangeTaskNumberIncrement(std::function<void()> onCompleted) = 0;
    virtual void ChangeTaskNumberDecrement(std::function<void()> onCompleted) = 0;
    virtual void ChangeTaskNumberLast(std::function<void()> onCompleted) = 0;
    virtual void ChangeTaskNumberCurrent(std::function<void()> onCompleted) = 0;
    // The clear road, once; the result and effect given are not used: the scene grades the run from its
    // miss count and plays its own clear effect.
    virtual Platform::Task<> ClearAsyncImpl(WorkResult workResult, std::function<Platform::Task<>()> playClearEffect) = 0;
};

}  // namespace MyProject::WorkCommon
