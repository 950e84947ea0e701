/*
 * Forwards the shell's background calls to installed functions. The hooks are plain statics,
 * shared by the whole process, and stay until replaced or Reset. A missing background hook yields
 * a completed task, so callers can await the result without testing first.
 */
#include "Base/Scripts/System/GlobalInstance/Neighbours/UserDataManagerWrapperPort.h"

namespace MyProject {

std::function<bool()> UserDataManagerWrapperPort::OnIsReady;
std::function<std::string()> UserDataManagerWrapperPort::OnGetUserId;
std::function<Platform::Task<void>(const Platform::Component*)> UserDataManagerWrapperPort::OnEnterBackground;
std::function<Platform::Task<void>(const Platform::Component*, bool)> UserDataManagerWrapperPort::OnBackToForeground;

Platform::Task<void> UserDataManagerWrapperPort::EnterBackground(const Platform::Component* component) {
    if (!OnEnterBackground) return Platform::Tasks::CompletedTask();
    return OnEnterBackground(component);
}

Platform::Task<void> UserDataManagerWrapperPort::BackToForeground(const Platform::Component* component, bool isPlayingWork) {
    if (!OnBackToForeground) return Platform::Tasks::CompletedTask();
    return OnBackToForeground(component, isPlayingWork);
}

// Clears all four together; afterwards IsReady gives false and UserId an empty string.
void UserDataManagerWrapperPort::Reset() {
    OnIsReady = nullptr;
    OnGetUserId = nullptr;
    OnEnterBackground = nullptr;
    OnBackToForeground = nullptr;
}

}  // namespace MyProject
