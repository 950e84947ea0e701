/*
 * Loads a picture's text asset by id and parses it. The path built from the id is used for the
 * load, for the missing-file error and for any parse error.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/MarkerDataLoader.h"
#include <memory>
#include "Base/Scripts/System/AssetLoader/AssetLoader.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Resources/TextAsset.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/WorkConnectTheDotsPath.h"

namespace MyProject::ConnectTheDots {

Platform::Task<MarkerDataAsset> LoadMarkerDataAssetAsync(const Platform::Component* component, int markerId) {
    const std::string path = WorkConnectTheDotsPath::GetMarkerDataPath(markerId);
    auto handle = AssetLoader::LoadFromAssetBundleAsync<Platform::TextAsset>(component, path, true);
    auto load = handle->Task();
    const std::shared_ptr<Platform::TextAsset> asset = co_await load;
    // Comes before the null check so that the handle is also released when no file was found; the
    // shared pointer keeps the asset alive for the parsing below.
    handle->Dispose();
    if (!asset) throw Platform::KeyNotFoundException("dot-to-dot picture " + path + ": no such file");
    co_return MarkerDataAsset::FromFile(asset->bytes(), path);
}

}  // namespace MyProject::ConnectTheDots
