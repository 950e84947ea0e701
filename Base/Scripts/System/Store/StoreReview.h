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

// What came of a review request; callers treat it as opaque.
class IStoreReviewResult {
public:
    virtual ~IStoreReviewResult() = default;
    virtual std::string ToString() const = 0;
};

// The step that failed ("RequestReviewFlow", "LaunchReviewFlow"; empty on success) and the store's
// error name. The store decides whether the prompt really shows; this does not tell.
class AndroidStoreReviewResult final : public IStoreReviewResult {
public:
    AndroidStoreReviewResult(std::string name, bool isDone, bool isSuccessful, std::string error)
        : m_name(std::move(name)), m_isDone(isDone), m_isSuccessful(isSuccessful), m_error(std::move(error)) {}
    const std::string& Name() const { return m_name; }
    bool IsDone() const { return m_isDone; }
    bool IsSuccessful() const { return m_isSuccessful; }
    const std::string& Error() const { return m_error; }
    std::string ToString() const override;

private:
    std::string m_name;
    bool m_isDone;
    bool m_isSuccessful;
    std::string m_error;
};

using StoreReviewResultPtr = std::shared_ptr<IStoreReviewResult>;

class IStoreReview {
public:
    virtual ~IStoreReview() = default;
    virtual Platform::Task<StoreReviewResultPtr> RequestReviewAsync(Platform::CancellationToken cancellationToken) = 0;
};

// Over the platform's in-app review service; its failures come back in the result, not as errors.
class AndroidStoreReview final : public IStoreReview {
public:
    Platform::Task<StoreReviewResultPtr> RequestReviewAsync(Platform::CancellationToken cancellationToken) override;
};

// The app's store-review request.
class StoreReview final {
public:
    StoreReview() = delete;

    // Fails as canceled when the owner is missing or destroyed; otherwise bound to its lifetime.
    static Platform::Task<StoreReviewResultPtr> RequestReviewAsync(const Platform::Component* owner);
    static Platform::Task<StoreReviewResultPtr> RequestReviewAsync(Platform::Node* node);
    static Platform::Task<StoreReviewResultPtr> RequestReviewAsync(Platform::CancellationToken cancellationToken);

    static void SetInstance(std::unique_ptr<IStoreReview> instance);
};

}  // namespace MyProject
