#include "Platform/Device/NotificationPermission.h"

#include <mutex>

namespace Platform {
namespace {
std::mutex g_serviceMutex;  // the first use may come from any thread
std::shared_ptr<INotificationPermission> g_service;
}

const char* NotificationPermissionStatusName(NotificationPermissionStatus status) {
    switch (status) {
        case NotificationPermissionStatus::None: return "None";
        case NotificationPermissionStatus::PermissionGranted: return "PermissionGranted";
        case NotificationPermissionStatus::PermissionDenied: return "PermissionDenied";
        case NotificationPermissionStatus::PermissionDeniedAndDontAskAgain: return "PermissionDeniedAndDontAskAgain";
    }
    return "None";
}

Task<NotificationPermissionStatus> DesktopNotificationPermission::RequestAsync(CancellationToken ct) {
    ct.ThrowIfCancellationRequested();
    co_return NotificationPermissionStatus::PermissionGranted;
}

namespace NotificationPermission {
INotificationPermission& Get() {
    std::lock_guard lock(g_serviceMutex);
    if (!g_service) g_service = std::make_shared<DesktopNotificationPermission>();
    return *g_service;
}
void Set(std::shared_ptr<INotificationPermission> service) {
    std::lock_guard lock(g_serviceMutex);
    g_service = std::move(service);
}
}  // namespace NotificationPermission

}  // namespace Platform
