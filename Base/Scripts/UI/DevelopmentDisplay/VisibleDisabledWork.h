#pragma once
#include <functional>
#include <string_view>
#include "Base/Scripts/UI/DevelopmentDisplay/DevelopmentSwitch.h"

namespace Platform {
class Component;
}

namespace MyProject {

// Development switch: the menus also list works, theme folders and test levels that are switched off.
class VisibleDisabledWork final : public DevelopmentSwitch<VisibleDisabledWork> {
public:
    static constexpr std::string_view CONDITION_STRING = "DEV_MENU";

    // Called on later changes only.
    static void OnChange(Platform::Component* component, std::function<void()> onChange);
};

extern template class DevelopmentSwitch<VisibleDisabledWork>;

}  // namespace MyProject
