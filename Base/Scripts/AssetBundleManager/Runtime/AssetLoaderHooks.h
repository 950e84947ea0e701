#pragma once

namespace MyProject::AssetLoaderHooks {

// Connects the asset loader to the bundle index and settings: bundle file of an asset path, the
// asset root inside bundles, whether bundles are used and whether they come from asset packs.
// The hooks are the running engine's and go with it.
void Install();

// The folder inside bundles that the index's asset paths are relative to.
inline constexpr const char* kAssetInAssetBundleBasePath = "Assets/@Project/Base/AssetInAssetBundle";

}  // namespace MyProject::AssetLoaderHooks
