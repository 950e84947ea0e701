/*
 * Loads a bundle from a file for the base handle and defines UnloadBundle, which asset-pack
 * entries use as well.
 */
#include "Base/Scripts/System/AssetLoader/Internal/LoadAssetBundleInStreamingAssetsHandle.h"

#include "Base/Scripts/System/AssetLoader/Internal/BundleUnload.h"
#include "Platform/Resources/AssetBundle.h"

namespace MyProject {

namespace detail {
void UnloadBundle(const std::shared_ptr<Platform::Object>& object) {
    // Null or another kind of object casts to null and is left alone, as is a bundle already
    // unloaded.
    auto* bundle = dynamic_cast<Platform::AssetBundle*>(object.get());
    if (!Platform::IsNull(bundle) && bundle->IsLoaded()) bundle->Unload(true);
}
}  // namespace detail

std::shared_ptr<AssetReferenceData> LoadAssetBundleInStreamingAssetsHandle::CreateLoadObjectReferenceData(const std::string& path) {
    return std::make_shared<AssetReferenceData>(path, &detail::UnloadBundle);
}

Platform::Task<std::shared_ptr<Platform::Object>> LoadAssetBundleInStreamingAssetsHandle::LoadAsync(std::string path,
                                                                                                   Platform::CancellationToken /*token*/) {
    // Called with no await, so the token has no point at which to act.
    co_return Platform::AssetBundle::LoadFromFile(path);
}

}  // namespace MyProject
