#include "Platform/Device/StoreReview.h"

#include <mutex>

#include "Platform/Device/UrlOpener.h"

namespace Platform {
namespace {
std::mutex g_serviceMutex;  // the first use may come from any thread
std::shared_ptr<IStoreReview> g_service;
}

Task<StoreReviewResult> DesktopStoreReview::RequestReviewAsync(CancellationToken ct) {
    ct.ThrowIfCancellationRequested();
    co_return StoreReviewResult{"", true, true, ""};
}

namespace StoreReview {
IStoreReview& Get() {
    std::lock_guard lock(g_serviceMutex);
    if (!g_service) g_service = std::make_shared<DesktopStoreReview>();
    return *g_service;
}
void Set(std::shared_ptr<IStoreReview> service) {
    std::lock_guard lock(g_serviceMutex);
    g_service = std::move(service);
}
}  // namespace StoreReview

bool OpenStorePage(const std::string& url) { return UrlOpener::OpenURL(url); }

}  // namespace Platform
