#pragma once
#include <functional>
#include "Base/Scripts/UserData/WorkResult/WorkResult.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject::WorkCommon {

// Saves the result of a cleared work; the component is the host scene.
using OnAddPlayLogAsync = std::function<Platform::Task<>(Platform::Component* component, WorkResult workResult)>;

}  // namespace MyProject::WorkCommon
