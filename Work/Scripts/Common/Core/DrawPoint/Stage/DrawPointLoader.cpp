/*
 * Turns a pattern id into a resource path and loads, unpacks and parses the stage stored there.
 */
#include "Work/Scripts/Common/Core/DrawPoint/Stage/DrawPointLoader.h"
#include <cstdio>
#include <memory>
#include "Base/Scripts/System/AssetLoader/AssetLoader.h"
#include "Packages/Sorvel.GZipCompressor/Runtime/GZipCompressor.h"
#include "Platform/Resources/TextAsset.h"

namespace MyProject::DrawPoint {

std::string DrawPointLoader::Path(int patternId) {
    char number[16];
    // Id 7 becomes "007" and 1234 stays "1234"; the buffer has room for any 32-bit id with its
    // sign.
    std::snprintf(number, sizeof number, "%03d", patternId);
    return std::string("DrawPoint/") + number;
}

Platform::Task<std::optional<DrawPointStageData>> DrawPointLoader::LoadAsync(const Platform::Component* component, int patternId) {
    const std::string path = Path(patternId);
    auto handle = AssetLoader::LoadFromResourcesAsync<Platform::TextAsset>(component, path, true);
    auto load = handle->Task();
    const std::shared_ptr<Platform::TextAsset> asset = co_await load;
    // The handle is released before the missing-file exit, so both outcomes dispose it; the shared
    // pointer still holds the asset for parsing.
    handle->Dispose();
    if (!asset) co_return std::nullopt;
    co_return DrawPointStageData::Parse(Sorvel::GZipCompressor::Decompress(asset->bytes(), path), path);
}

}  // namespace MyProject::DrawPoint
