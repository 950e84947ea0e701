#pragma once
#include <memory>
#include <string>
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Task.h"

namespace Platform {

// How a review request went: the step that failed (empty on success) and the store's error name.
struct StoreReviewResult {
    std::string name;
    bool isDone = false;
    bool isSuccessful = false;
    std::string error;
};

// Asks the store to show its rating prompt; the store decides whether it really appears.
class IStoreReview {
public:
    virtual ~IStoreReview() = default;
    // Store failures come back in the result; a fired token fails the task as canceled.
    virtual Task<StoreReviewResult> RequestReviewAsync(CancellationToken ct) = 0;
};

// Desktops have no in-app review: done and successful at once, nothing shown.
class DesktopStoreReview final : public IStoreReview {
public:
    Task<StoreReviewResult> RequestReviewAsync(CancellationToken ct) override;
};

// The running engine's service: the desktop one unless replaced; the desktop one with no engine.
namespace StoreReview {
IStoreReview& Get();
// Empty puts the desktop service back. Main thread; throws InvalidOperationException with no engine.
void Set(std::shared_ptr<IStoreReview> service);
}  // namespace StoreReview

// The app's page in a store, opened in the browser through the URL opener (so only web addresses work;
// store-app schemes are refused there). False when refused or not opened.
bool OpenStorePage(const std::string& url);

}  // namespace Platform
