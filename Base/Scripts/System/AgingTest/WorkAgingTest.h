#pragma once
#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>
#include "Base/Scripts/Master/Partial/Interface/IIsNewOrUpdate.h"
#include "Base/Scripts/System/AgingTest/WorkAgingSceneType.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {

// The switch of the unattended automatic-play run. It is set once, at start-up, from the command line
// and lives in the engine; unset, it is off and every consumer takes the path of a child at the screen.
class WorkAgingTest final {
public:
    WorkAgingTest() = delete;

    static constexpr std::string_view WORK_TAG = "WORK";
    static constexpr std::string_view THEME_WORK_TAG = "THEME_WORK";
    static constexpr std::string_view COMPREHENSION_TEST_TAG = "COMPREHENSION_TEST";
    static constexpr std::string_view ACHIEVEMENT_TAG = "ACHIEVEMENT";

    struct Settings {
        WorkAgingSceneType type = WorkAgingSceneType::NONE;
        uint64_t seed = 0;
        double minutes = 0;
    };

    // Once per engine; a second call throws InvalidOperationException, so nothing turns a run on or
    // off half-way.
    static void Set(const Settings& settings);
    static const Settings& Current();
    static bool IsEnable();

    // Whether the run may play the item: the switch is on, the item's own row allows it, and the item
    // is of the run's kind (new, updated, or any; an item without badges only in a run of all). A
    // record without the row's flag is never played.
    template <class T>
    static bool CanAging(const T& item) {
        if constexpr (!requires { item.CanAging(); }) {
            return false;
        } else {
            if (!IsEnable() || !item.CanAging()) return false;
            if constexpr (std::is_base_of_v<IIsNewOrUpdate, T>) return IsOfRun(item.IsNew(), item.IsUpdate());
            else return IsOfRun(false, false);
        }
    }
    static bool IsOfRun(bool isNew, bool isUpdate);

    // Which markers the driver may tap: those of this tag (and untagged ones and those of any tag).
    static void Start(std::string_view tag, bool isNew, bool isUpdate);
    static void StartWork(bool isNew, bool isUpdate) { Start(WORK_TAG, isNew, isUpdate); }
    static void StartThemeWork() { Start(THEME_WORK_TAG, false, false); }
    static void StartComprehensionTest() { Start(COMPREHENSION_TEST_TAG, false, false); }
    static void StartAchievement() { Start(ACHIEVEMENT_TAG, false, false); }
    // No tag enabled.
    static void Stop();

    // The action runs only while the switch is on.
    static void RunIfEnable(Platform::Component* component, const std::function<void()>& action);
    static void RunIfEnable(Platform::Component* component, const std::function<Platform::Task<>()>& action);
};

}  // namespace MyProject
