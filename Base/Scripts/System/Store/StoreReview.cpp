/*
 * Routes a review request to a replaceable IStoreReview held by the running engine. The overloads
 * narrow a component to its node and the node to its destroy token, and the token overload asks
 * the instance. The default instance awaits the platform service and copies the outcome into a
 * shared result.
 */
#include "Base/Scripts/System/Store/StoreReview.h"
#include <nlohmann/json.hpp>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Device/StoreReview.h"

namespace MyProject {

namespace {

// The running engine's.
struct InstanceSlot final : Platform::EngineSystem {
    std::unique_ptr<IStoreReview> value;
};
std::unique_ptr<IStoreReview>& Instance() {
    std::unique_ptr<IStoreReview>& m_instance = Platform::Engine::Current().GetSystem<InstanceSlot>().value;
    // Runs on first use and again after SetInstance(nullptr), which therefore brings the default
    // back.
    if (!m_instance) m_instance = std::make_unique<AndroidStoreReview>();
    return m_instance;
}

Platform::Task<StoreReviewResultPtr> Canceled() {
    throw Platform::OperationCanceledException();
    // Never reached, but it makes this function a coroutine: the exception goes to the returned
    // task instead of being thrown straight at whoever calls RequestReviewAsync.
    co_return nullptr;
}

}  // namespace

std::string AndroidStoreReviewResult::ToString() const {
    nlohmann::ordered_json json;
    json["m_name"] = m_name;
    json["m_isDone"] = m_isDone;
    json["m_isSuccessful"] = m_isSuccessful;
    json["m_error"] = m_error;
    return json.dump();
}

Platform::Task<StoreReviewResultPtr> AndroidStoreReview::RequestReviewAsync(Platform::CancellationToken cancellationToken) {
    const Platform::StoreReviewResult result = co_await Platform::StoreReview::Get().RequestReviewAsync(cancellationToken);
    co_return std::make_shared<AndroidStoreReviewResult>(result.name, result.isDone, result.isSuccessful, result.error);
}

Platform::Task<StoreReviewResultPtr> StoreReview::RequestReviewAsync(const Platform::Component* owner) {
    if (Platform::IsNull(owner)) return Canceled();
    return RequestReviewAsync(owner->GetNode());
}

Platform::Task<StoreReviewResultPtr> StoreReview::RequestReviewAsync(Platform::Node* node) {
    if (Platform::IsNull(node)) return Canceled();
    return RequestReviewAsync(node->DestroyToken());
}

Platform::Task<StoreReviewResultPtr> StoreReview::RequestReviewAsync(Platform::CancellationToken cancellationToken) {
    return Instance()->RequestReviewAsync(cancellationToken);
}

// Instance() fills an empty slot first, so a default may be created here and dropped at once by
// the assignment.
void StoreReview::SetInstance(std::unique_ptr<IStoreReview> instance) { Instance() = std::move(instance); }

}  // namespace MyProject
