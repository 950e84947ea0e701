#pragma once
#include <functional>
#include <optional>
#include "Config/DebugBuild.h"

namespace Platform {
class Component;
}

namespace MyProject {

// Two app-wide switches with which a developer forces how the achievement cards draw. The setters that
// announce a change exist in builds with the flag CONDITION_STRING names; elsewhere they are empty, so
// the switches keep their defaults and the cards show the child's real statuses.
class AchievementDebugUtils final {
public:
    AchievementDebugUtils() = delete;

    static constexpr const char* CONDITION_STRING = "ENABLE_ACHIEVEMENT_DEBUG";

    // When set: every cell counts as earned (true) or not earned (false).
    static const std::optional<bool>& IsShowCard();
    // Unearned achievements show their progress as one short of the target.
    static bool IsNearlyComplete();

#ifdef ENABLE_ACHIEVEMENT_DEBUG
    // The plain setters: no change actions run.
    static void IsShowCard(std::optional<bool> isShowCard);
    static void IsNearlyComplete(bool isNearlyComplete);
    static void SetIsShowCard(std::optional<bool> isShowCard);
    static void SetIsNearlyComplete(bool isNearlyComplete);
    // onChange runs after each change for as long as component lives.
    static void OnChange(Platform::Component* component, std::function<void()> onChange);
#else
    static void IsShowCard(std::optional<bool>) {}
    static void IsNearlyComplete(bool) {}
    static void SetIsShowCard(std::optional<bool>) {}
    static void SetIsNearlyComplete(bool) {}
    static void OnChange(Platform::Component*, std::function<void()>) {}
#endif
};

}  // namespace MyProject
