/*
 * Hands out the permission service held by the running engine, or a built-in desktop one that
 * grants every request which is not already canceled.
 */
#include "Platform/Device/NotificationPermission.h"

#include "Platform/Core/Service.h"

namespace Platform {
namespace {
std::shared_ptr<INotificationPermission> Desktop() { return std::make_shared<DesktopNotificationPermission>(); }
using Slot = ServiceSlot<INotificationPermission, &Desktop>;
}  // namespace

const char* NotificationPermissionStatusName(NotificationPermissionStatus status) {
    switch (status) {
        case NotificationPermissionStatus::None: return "None";
        case NotificationPermissionStatus::PermissionGranted: return "PermissionGranted";
        case NotificationPermissionStatus::PermissionDenied: return "PermissionDenied";
        case NotificationPermissionStatus::PermissionDeniedAndDontAskAgain: return "PermissionDeniedAndDontAskAgain";
    }
    // Reached only by a value outside the four names, such as one cast from a number.
    return "None";
}

Task<NotificationPermissionStatus> DesktopNotificationPermission::RequestAsync(CancellationToken ct) {
    // The body is a coroutine, so this exception goes to the task's promise and does not leave the
    // call directly.
    ct.ThrowIfCancellationRequested();
    co_return NotificationPermissionStatus::PermissionGranted;
}

namespace NotificationPermission {
INotificationPermission& Get() {
    // One object for the whole process, so the reference returned without an engine stays valid.
    static DesktopNotificationPermission noEngine;  // keeps nothing
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->GetSystem<Slot>().Get() : noEngine;
}
// Needs a running engine, unlike Get, because the slot lives in it.
void Set(std::shared_ptr<INotificationPermission> service) { Engine::Current().GetSystem<Slot>().Set(std::move(service)); }
}  // namespace NotificationPermission

}  // namespace Platform
