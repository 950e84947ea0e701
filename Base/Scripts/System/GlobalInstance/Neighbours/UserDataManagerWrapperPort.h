#pragma once
#include <functional>
#include <string>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {

// What the shell asks of the player-data layer, installed by that layer at start-up. Until then the
// account is not ready, there is no user id and the background calls do nothing.
class UserDataManagerWrapperPort final {
public:
    UserDataManagerWrapperPort() = delete;

    static std::function<bool()> OnIsReady;
    static std::function<std::string()> OnGetUserId;
    // Stops the play-time clock of every child of the account.
    static std::function<Platform::Task<void>(const Platform::Component* component)> OnEnterBackground;
    // Starts the current child's play-time clock again.
    static std::function<Platform::Task<void>(const Platform::Component* component, bool isPlayingWork)> OnBackToForeground;

    static bool IsReady() { return OnIsReady && OnIsReady(); }
    static std::string UserId() { return OnGetUserId ? OnGetUserId() : std::string(); }
    static Platform::Task<void> EnterBackground(const Platform::Component* component);
    static Platform::Task<void> BackToForeground(const Platform::Component* component, bool isPlayingWork);

    // No hooks, as at process start.
    static void Reset();
};

}  // namespace MyProject
