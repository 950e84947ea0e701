#pragma once
#include <functional>
#include <string_view>

namespace Platform {
class Component;
}

namespace MyProject {

// Development switch: the work cards show their work id and number.
class VisibleWorkIdText final {
public:
    static constexpr std::string_view CONDITION_STRING = "DEV_WKID";

    static bool Value();
    static void Initialize();
    static void Set(bool value);
    // Also called once at once, so the caller shows the current state.
    static void OnChange(Platform::Component* component, std::function<void()> onChange);
    static void Reset();
};

}  // namespace MyProject
