/*
 * Loads an asset in two steps: it waits for its bundle handle to deliver, then asks that bundle
 * for the path. The base class runs LoadAsync, shares the result with other handles of the same
 * path, and calls PostDispose once this handle's own reference has been given back.
 */
#include "Base/Scripts/System/AssetLoader/Internal/LoadAssetInAssetBundleHandle.h"

#include "Platform/Resources/AssetBundle.h"
#include "Platform/Tasks/Waits.h"
#include "Platform/Tasks/WhenAll.h"

namespace MyProject {

void LoadAssetInAssetBundleHandle::PostDispose() {
    if (m_loadAssetBundleHandle) m_loadAssetBundleHandle->Dispose();
}

std::shared_ptr<AssetReferenceData> LoadAssetInAssetBundleHandle::CreateLoadObjectReferenceData(const std::string& path) {
    return std::make_shared<AssetReferenceData>(path);
}

Platform::Task<std::shared_ptr<Platform::Object>> LoadAssetInAssetBundleHandle::LoadAsync(std::string path, Platform::CancellationToken token) {
    // Polled from the next frame on, so an asset from a bundle never arrives in the frame it was asked for.
    auto attached = Platform::WaitUntil([this] { return m_loadAssetBundleHandle != nullptr; }, Platform::PlayerLoopTiming::Update, token);
    co_await attached;

    Platform::Task<std::shared_ptr<Platform::Object>> bundleLoad = m_loadAssetBundleHandle->ObjectTask();
    // A failed or cancelled bundle load throws here; the base run then disposes this handle, and
    // PostDispose passes that on to the bundle handle.
    std::shared_ptr<Platform::Object> loaded = co_await bundleLoad;
    auto bundle = std::dynamic_pointer_cast<Platform::AssetBundle>(loaded);
    // A bundle that is missing or already unloaded gives nullptr, the same result as a missing
    // asset, so callers get no exception for it.
    if (Platform::IsNull(bundle.get()) || !bundle->IsLoaded()) co_return nullptr;

    Platform::Task<std::shared_ptr<Platform::Object>> assetLoad =
        Platform::AttachExternalCancellation(bundle->LoadAssetAsync(path, RequestedType()), token);
    co_return co_await assetLoad;
}

}  // namespace MyProject
