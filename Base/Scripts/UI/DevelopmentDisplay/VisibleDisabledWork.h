#pragma once
#include <functional>
#include <string_view>

namespace Platform {
class Component;
}

namespace MyProject {

// Development switch: the menus also list works, theme folders and test levels that are switched off.
class VisibleDisabledWork final {
public:
    static constexpr std::string_view CONDITION_STRING = "DEV_MENU";

    static bool Value();
    static void Initialize();
    static void Set(bool value);
    // Called on later changes only.
    static void OnChange(Platform::Component* component, std::function<void()> onChange);
    static void Reset();
};

}  // namespace MyProject
