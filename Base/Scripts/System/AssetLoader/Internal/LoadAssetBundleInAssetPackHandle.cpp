/*
 * Retrieves the bundle of an asset pack by name for the base handle, and gives its list entry the
 * same unload action that bundle files use.
 */
#include "Base/Scripts/System/AssetLoader/Internal/LoadAssetBundleInAssetPackHandle.h"

#include "Base/Scripts/System/AssetLoader/Internal/BundleUnload.h"
#include "Platform/Resources/AssetBundle.h"
#include "Platform/Resources/AssetPacks.h"

namespace MyProject {

std::shared_ptr<AssetReferenceData> LoadAssetBundleInAssetPackHandle::CreateLoadObjectReferenceData(const std::string& path) {
    return std::make_shared<AssetReferenceData>(path, &detail::UnloadBundle);
}

Platform::Task<std::shared_ptr<Platform::Object>> LoadAssetBundleInAssetPackHandle::LoadAsync(std::string path, Platform::CancellationToken token) {
    Platform::Task<std::shared_ptr<Platform::AssetBundle>> retrieve = Platform::AssetPacks::RetrieveAssetBundleAsync(path, token);
    std::shared_ptr<Platform::AssetBundle> bundle = co_await retrieve;
    // Awaited as an AssetBundle and returned as its base type Object; a null bundle stays null.
    co_return bundle;
}

}  // namespace MyProject
