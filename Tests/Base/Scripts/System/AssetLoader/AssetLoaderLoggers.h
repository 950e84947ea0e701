#pragma once
#include "Base/Scripts/System/AssetLoader/AssetLoader.h"

namespace AssetLoaderTest {

// The loader's process-wide load loggers as they were when taken; one list for every suite that
// has to leave them as it found them.
struct LoaderLoggers {
    using AssetLoader = MyProject::AssetLoader;
    using Logger = decltype(AssetLoader::LoadAssetInResourcesLogger);

    Logger resources = AssetLoader::LoadAssetInResourcesLogger;
    Logger assetBundle = AssetLoader::LoadAssetInAssetBundleLogger;
    Logger streamingAssets = AssetLoader::LoadAssetBundleInStreamingAssetsLogger;
    Logger assetPack = AssetLoader::LoadAssetBundleInAssetPackLogger;
    Logger assetDatabase = AssetLoader::LoadAssetInAssetDatabaseLogger;

    void Restore() const {
        AssetLoader::LoadAssetInResourcesLogger = resources;
        AssetLoader::LoadAssetInAssetBundleLogger = assetBundle;
        AssetLoader::LoadAssetBundleInStreamingAssetsLogger = streamingAssets;
        AssetLoader::LoadAssetBundleInAssetPackLogger = assetPack;
        AssetLoader::LoadAssetInAssetDatabaseLogger = assetDatabase;
    }
    static void Clear() { LoaderLoggers{nullptr, nullptr, nullptr, nullptr, nullptr}.Restore(); }
};

}  // namespace AssetLoaderTest
