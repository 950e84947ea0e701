#pragma once
#include <functional>
#include <memory>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {

class PlayerData;

// Developer aid: marks every selection work (progress 10) and every theme work (progress 40) of one
// child as fully played, so menus, seals and achievements can be tried without playing the content. No
// screen of the product calls it. Taps are blocked app-wide while an operation runs; an operation ends
// as cancelled when the asking component is destroyed, keeping what was written.
class PlayerDataForDebug final {
public:
    PlayerDataForDebug() = delete;

    // Whether a completion may run now: always for a local account or a deprecated device, otherwise
    // only while the device is offline.
    static Platform::Task<bool> CanRunAsync();

    // False, writing nothing, when it may not run.
    static Platform::Task<bool> CompleteAllWorkDataForDebugAsync(std::shared_ptr<PlayerData> playerData, const Platform::Component* component);
    static Platform::Task<bool> CompleteAllThemeWorkDataForDebugAsync(std::shared_ptr<PlayerData> playerData, const Platform::Component* component);

    // Started, not awaited; onCompleted (may be empty) only when the run reported true.
    static void CompleteAllWorkDataForDebug(std::shared_ptr<PlayerData> playerData, const Platform::Component* component, std::function<void()> onCompleted);
    static void CompleteAllThemeWorkDataForDebug(std::shared_ptr<PlayerData> playerData, const Platform::Component* component,
                                                 std::function<void()> onCompleted);
    // Selection works, then theme works, then onCompleted.
    static void CompleteAllForDebug(std::shared_ptr<PlayerData> playerData, const Platform::Component* component, std::function<void()> onCompleted);
};

}  // namespace MyProject
