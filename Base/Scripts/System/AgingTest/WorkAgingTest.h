#pragma once
#include <functional>
#include <string_view>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {

// The switch of the unattended automatic-play run. It is off in the app: every consumer takes the
// path of a user at the screen, and nothing here starts or drives a run.
class WorkAgingTest final {
public:
    WorkAgingTest() = delete;

    static constexpr std::string_view WORK_TAG = "WORK";
    static constexpr std::string_view THEME_WORK_TAG = "THEME_WORK";
    static constexpr std::string_view COMPREHENSION_TEST_TAG = "COMPREHENSION_TEST";
    static constexpr std::string_view ACHIEVEMENT_TAG = "ACHIEVEMENT";

    static constexpr bool IsEnable = false;

    // No item takes part in a run.
    template <class T>
    static constexpr bool CanAging(const T&) {
        return false;
    }

    static void StartWork(bool, bool) {}
    static void StartThemeWork() {}
    static void StartComprehensionTest() {}
    static void StartAchievement() {}
    static void Start(std::string_view, bool, bool) {}
    static void StartInEditor() {}
    static void StopInEditor() {}
    static void Stop() {}

    // The switch is off, so the action never runs.
    static void RunIfEnable(Platform::Component*, const std::function<void()>&) {}
    static void RunIfEnable(Platform::Component*, const std::function<Platform::Task<>()>&) {}
};

}  // namespace MyProject
