#pragma once
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {

// The start-up step that the splash and the title await; off, so it completes at once.
class NewInstallationChecker final {
public:
    NewInstallationChecker() = delete;

    static constexpr bool IsEnable = false;

    static Platform::Task<> CheckAsync(Platform::Component* component);
};

}  // namespace MyProject
