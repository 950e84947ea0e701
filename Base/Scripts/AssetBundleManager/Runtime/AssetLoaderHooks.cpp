/*
 * Fills the asset loader's four hooks with lambdas that ask the bundle index and settings at the
 * time of each call, so switches and folders changed after Install still take effect.
 */
#include "Base/Scripts/AssetBundleManager/Runtime/AssetLoaderHooks.h"

#include <string>
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleManager.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleSetting.h"
#include "Base/Scripts/System/AssetLoader/AssetLoader.h"

namespace MyProject::AssetLoaderHooks {

void Install() {
    // Needs the index to be loaded: an asset path that is not in it throws KeyNotFoundException
    // out of the hook.
    AssetLoader::OnGetAssetBundlePathFromAssetPath = [](const std::string& assetPath) {
        return AssetBundleSetting::AssetBundleDirectoryName() + "/" + AssetBundleManager::GetAssetBundleNameByAssetPath(assetPath);
    };
    AssetLoader::OnIsUseAssetBundleInEditor = [] { return AssetBundleSetting::IsUseAssetBundle(); };
    AssetLoader::OnGetAssetInAssetBundleBasePath = [] { return std::string(kAssetInAssetBundleBasePath); };
    AssetLoader::OnIsUseAssetPack = [] { return AssetBundleSetting::IsUseAssetPack(); };
}

}  // namespace MyProject::AssetLoaderHooks
