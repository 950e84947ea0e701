/*
 * Routes a notification-permission request to one request object held by the engine. The component
 * overload passes its node on, and the node overload its destroy token, so live owners all end in
 * the token overload. The Android request answers without a prompt below version 13 and otherwise
 * awaits the platform service. Results come back as shared pointers that can print themselves as
 * JSON.
 */
#include "Base/Scripts/System/NotificationPermission/NotificationPermissionRequest.h"
#include <nlohmann/json.hpp>
#include "Base/Scripts/System/Device/AndroidApiLevel.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Device/NotificationPermission.h"

namespace MyProject {

namespace {

// The running engine's.
struct RequestSlot final : Platform::EngineSystem {
    std::unique_ptr<INotificationPermissionRequest> value;
};
std::unique_ptr<INotificationPermissionRequest>& Request() {
    // A reference to the engine's slot, not a copy, so that SetRequest can assign through it. An
    // engine must be running.
    std::unique_ptr<INotificationPermissionRequest>& m_request = Platform::Engine::Current().GetSystem<RequestSlot>().value;
    if (!m_request) m_request = std::make_unique<AndroidNotificationPermissionRequest>();
    return m_request;
}

Platform::Task<NotificationPermissionResultPtr> Canceled() {
    throw Platform::OperationCanceledException();
    // Never reached, but it makes this function a coroutine, so the exception is carried by the
    // returned task instead of being thrown while the caller is still making the request.
    co_return nullptr;
}

}  // namespace

std::string AndroidNotificationPermissionRequestResult::ToString() const {
    nlohmann::ordered_json json;
    json["m_eventName"] = m_eventName;
    // For "None" this is an object with the single key m_eventName, indented by four spaces.
    return json.dump(4);
}

std::string DefaultNotificationPermissionRequestResult::ToString() const { return nlohmann::json::object().dump(4); }

Platform::Task<NotificationPermissionResultPtr> AndroidNotificationPermissionRequest::RequestAsync(Platform::CancellationToken) {
    if (!AndroidApiLevel::IsAndroidVersion13OrHigher()) {
        co_return std::make_shared<AndroidNotificationPermissionRequestResult>(
            Platform::NotificationPermissionStatusName(Platform::NotificationPermissionStatus::None));
    }
    // The default token never cancels, so the answer can arrive after the owner is destroyed; code
    // that awaits it must check its own objects again.
    const Platform::NotificationPermissionStatus status = co_await Platform::NotificationPermission::Get().RequestAsync({});
    co_return std::make_shared<AndroidNotificationPermissionRequestResult>(Platform::NotificationPermissionStatusName(status));
}

Platform::Task<NotificationPermissionResultPtr> DefaultNotificationPermissionRequest::RequestAsync(Platform::CancellationToken) {
    co_return std::make_shared<DefaultNotificationPermissionRequestResult>();
}

Platform::Task<NotificationPermissionResultPtr> NotificationPermissionRequest::RequestAsync(const Platform::Component* owner) {
    if (Platform::IsNull(owner)) return Canceled();
    return RequestAsync(owner->GetNode());
}

Platform::Task<NotificationPermissionResultPtr> NotificationPermissionRequest::RequestAsync(Platform::Node* node) {
    if (Platform::IsNull(node)) return Canceled();
    return RequestAsync(node->DestroyToken());
}

Platform::Task<NotificationPermissionResultPtr> NotificationPermissionRequest::RequestAsync(Platform::CancellationToken cancellationToken) {
    return Request()->RequestAsync(cancellationToken);
}

// Request() fills an empty slot before returning it, so a default request may be created here only
// to be replaced at once. The previous request is destroyed by the assignment.
void NotificationPermissionRequest::SetRequest(std::unique_ptr<INotificationPermissionRequest> request) { Request() = std::move(request); }

}  // namespace MyProject
