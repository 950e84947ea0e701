#pragma once
#include <string>

namespace MyProject {

// The build switches of asset bundles and where bundle files and their index lie. The switches are
// settings with the shipped defaults; the folders are computed on first use and kept.
class AssetBundleSetting final {
public:
    AssetBundleSetting() = delete;

    static bool IsUseAssetBundle();
    static bool IsNotUseAssetBundle() { return !IsUseAssetBundle(); }
    static bool IsUseStreamingAssets();
    // Bundles come from on-demand asset packs rather than from files in the bundle folder.
    static bool IsUseAssetPack();
    static void SetIsUseAssetBundle(bool value);
    static void SetIsUseAssetPack(bool value);

    static const std::string& PlatformName();
    // The folder shipped beside the app: the folder of the executable unless set.
    static const std::string& StreamingAssetsPath();
    static void SetStreamingAssetsPath(std::string folder);
    // StreamingAssetsPath + "/AssetBundles/" + PlatformName.
    static const std::string& AssetBundleDirectoryName();
    static const std::string& AssetInAssetBundleDataListJsonFileName();
    static const std::string& AssetInAssetBundleDataListJsonPath();
};

}  // namespace MyProject
