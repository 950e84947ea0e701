#pragma once
#include <functional>
#include <string_view>
#include "Base/Scripts/UI/DevelopmentDisplay/DevelopmentSwitch.h"

namespace Platform {
class Component;
}

namespace MyProject {

// Development switch: the work cards show their work id and number.
class VisibleWorkIdText final : public DevelopmentSwitch<VisibleWorkIdText> {
public:
    static constexpr std::string_view CONDITION_STRING = "DEV_WKID";

    // Also called once at once, so the caller shows the current state.
    static void OnChange(Platform::Component* component, std::function<void()> onChange);
};

extern template class DevelopmentSwitch<VisibleWorkIdText>;

}  // namespace MyProject
