/*
 * Hands out the review service held by the running engine, or a desktop one whose requests show
 * nothing and complete with a fixed result, and passes store page addresses to UrlOpener.
 */
#include "Platform/Device/StoreReview.h"

#include "Platform/Core/Service.h"
#include "Platform/Device/UrlOpener.h"

namespace Platform {
namespace {
std::shared_ptr<IStoreReview> Desktop() { return std::make_shared<DesktopStoreReview>(); }
using Slot = ServiceSlot<IStoreReview, &Desktop>;
}  // namespace

Task<StoreReviewResult> DesktopStoreReview::RequestReviewAsync(CancellationToken ct) {
    // A canceled token ends the request before any result is made.
    ct.ThrowIfCancellationRequested();
    co_return StoreReviewResult{"", true, true, ""};
}

namespace StoreReview {
IStoreReview& Get() {
    // Shared by all calls made without an engine.
    static DesktopStoreReview noEngine;  // keeps nothing
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->GetSystem<Slot>().Get() : noEngine;
}
void Set(std::shared_ptr<IStoreReview> service) { Engine::Current().GetSystem<Slot>().Set(std::move(service)); }
}  // namespace StoreReview

bool OpenStorePage(const std::string& url) { return UrlOpener::OpenURL(url); }

}  // namespace Platform
