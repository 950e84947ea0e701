#pragma once
#include <memory>
#include <string>
#include "Platform/Core/Component.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Node;
}

namespace MyProject {

// What came of a notification-permission request; callers treat it as opaque.
class INotificationPermissionRequestResult {
public:
    virtual ~INotificationPermissionRequestResult() = default;
    // Its JSON object, pretty-printed.
    virtual std::string ToString() const = 0;
};

// The system prompt's answer: "None", "PermissionGranted", "PermissionDenied" or
// "PermissionDeniedAndDontAskAgain".
class AndroidNotificationPermissionRequestResult final : public INotificationPermissionRequestResult {
public:
    explicit AndroidNotificationPermissionRequestResult(std::string eventName) : m_eventName(std::move(eventName)) {}
    const std::string& EventName() const { return m_eventName; }
    std::string ToString() const override;

private:
    std::string m_eventName;
};

class DefaultNotificationPermissionRequestResult final : public INotificationPermissionRequestResult {
public:
    std::string ToString() const override;
};

using NotificationPermissionResultPtr = std::shared_ptr<INotificationPermissionRequestResult>;

class INotificationPermissionRequest {
public:
    virtual ~INotificationPermissionRequest() = default;
    virtual Platform::Task<NotificationPermissionResultPtr> RequestAsync(Platform::CancellationToken cancellationToken) = 0;
};

// Asks only where the system asks (API level 33 and later); elsewhere "None" at once. The question
// goes to the platform's permission service; the token is not watched while the prompt is up.
class AndroidNotificationPermissionRequest final : public INotificationPermissionRequest {
public:
    Platform::Task<NotificationPermissionResultPtr> RequestAsync(Platform::CancellationToken cancellationToken) override;
};

class DefaultNotificationPermissionRequest final : public INotificationPermissionRequest {
public:
    Platform::Task<NotificationPermissionResultPtr> RequestAsync(Platform::CancellationToken cancellationToken) override;
};

// The app's notification-permission request.
class NotificationPermissionRequest final {
public:
    NotificationPermissionRequest() = delete;

    // Fails as canceled when the owner is missing or destroyed; otherwise bound to its lifetime.
    static Platform::Task<NotificationPermissionResultPtr> RequestAsync(const Platform::Component* owner);
    static Platform::Task<NotificationPermissionResultPtr> RequestAsync(Platform::Node* node);
    static Platform::Task<NotificationPermissionResultPtr> RequestAsync(Platform::CancellationToken cancellationToken);

    // Replaces the request (tests); empty goes back to the app's on next use.
    static void SetRequest(std::unique_ptr<INotificationPermissionRequest> request);
};

}  // namespace MyProject
