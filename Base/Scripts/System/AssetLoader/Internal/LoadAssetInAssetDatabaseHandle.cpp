/*
 * Acts as a source that finds nothing: the load ends without waiting and gives null, which the
 * base run logs as a failure instead of throwing.
 */
#include "Base/Scripts/System/AssetLoader/Internal/LoadAssetInAssetDatabaseHandle.h"

namespace MyProject {

std::shared_ptr<AssetReferenceData> LoadAssetInAssetDatabaseHandle::CreateLoadObjectReferenceData(const std::string& path) {
    return std::make_shared<AssetReferenceData>(path);
}

Platform::Task<std::shared_ptr<Platform::Object>> LoadAssetInAssetDatabaseHandle::LoadAsync(std::string /*path*/, Platform::CancellationToken /*token*/) {
    co_return nullptr;
}

}  // namespace MyProject
