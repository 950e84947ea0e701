/*
 * Keeps the automatic-play settings per engine and turns them into permissions. Set stores them
 * once, the other methods read them through Current, and Start and Stop rewrite the tag table of
 * UIAgingButton only while the switch is on.
 */
#include "Base/Scripts/System/AgingTest/WorkAgingTest.h"
#include <string>
#include "Packages/Sorvel.UIAgingButton/Runtime/UIAgingButton.h"
#include "Platform/Core/EngineLocal.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

namespace {

struct Switch {
    bool isSet = false;
    WorkAgingTest::Settings settings;
};

// Each engine starts with the switch off.
Platform::EngineLocal<Switch> s_switch;

}  // namespace

void WorkAgingTest::Set(const Settings& settings) {
    Switch& current = s_switch.Mutable();
    // The flag is separate from the type, so a Set with NONE also uses up the one call.
    if (current.isSet) throw Platform::InvalidOperationException("WorkAgingTest: the run's switch is set once, at start-up.");
    current.isSet = true;
    current.settings = settings;
}

const WorkAgingTest::Settings& WorkAgingTest::Current() { return s_switch.Get().settings; }

bool WorkAgingTest::IsEnable() { return Current().type != WorkAgingSceneType::NONE; }

// In a NEW run, isNew false with isUpdate true is refused; an item with both flags passes under
// ALL, NEW and UPDATE alike.
bool WorkAgingTest::IsOfRun(bool isNew, bool isUpdate) {
    switch (Current().type) {
        case WorkAgingSceneType::ALL: return true;
        case WorkAgingSceneType::NEW: return isNew;
        case WorkAgingSceneType::UPDATE: return isUpdate;
        case WorkAgingSceneType::NONE: return false;
    }
    return false;
}

void WorkAgingTest::Start(std::string_view tag, bool, bool) {
    if (!IsEnable()) return;
    std::map<std::string, bool>& table = Sorvel::UIAgingButton::IsEnableTable();
    // Earlier tags go off first, so only the requested one is on afterwards; the next line adds it
    // if the table lacks it.
    for (auto& [name, isEnable] : table) isEnable = false;
    table[std::string(tag)] = true;
}

void WorkAgingTest::Stop() {
    if (!IsEnable()) return;
    for (auto& [name, isEnable] : Sorvel::UIAgingButton::IsEnableTable()) isEnable = false;
}

void WorkAgingTest::RunIfEnable(Platform::Component*, const std::function<void()>& action) {
    if (IsEnable() && action) action();
}

void WorkAgingTest::RunIfEnable(Platform::Component*, const std::function<Platform::Task<>()>& action) {
    // The task is not awaited, so the caller carries on while it runs.
    if (IsEnable() && action) action().Forget();
}

}  // namespace MyProject
