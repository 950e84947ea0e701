#pragma once
#include <memory>
#include <string>
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Task.h"

namespace Platform {

// The answers a system's notification-permission prompt can give.
enum class NotificationPermissionStatus { None, PermissionGranted, PermissionDenied, PermissionDeniedAndDontAskAgain };
// "None", "PermissionGranted", ... as the event names read.
const char* NotificationPermissionStatusName(NotificationPermissionStatus status);

// Asks the user whether the app may post notifications.
class INotificationPermission {
public:
    virtual ~INotificationPermission() = default;
    // Fails as canceled when the token has fired before the question is asked.
    virtual Task<NotificationPermissionStatus> RequestAsync(CancellationToken ct) = 0;
};

// Desktops post notifications without asking: granted at once.
class DesktopNotificationPermission final : public INotificationPermission {
public:
    Task<NotificationPermissionStatus> RequestAsync(CancellationToken ct) override;
};

// The running engine's service: the desktop one unless replaced; the desktop one with no engine.
namespace NotificationPermission {
INotificationPermission& Get();
// Empty puts the desktop service back. Main thread; throws InvalidOperationException with no engine.
void Set(std::shared_ptr<INotificationPermission> service);
}  // namespace NotificationPermission

}  // namespace Platform
