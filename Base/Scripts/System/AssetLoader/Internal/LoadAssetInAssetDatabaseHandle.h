#pragma once
#include "Base/Scripts/System/AssetLoader/Internal/LoadObjectHandleBase.h"

namespace MyProject {

// The development-only source (assets read from the project folder). This build has no project
// folder to read, so it yields nothing at once.
class LoadAssetInAssetDatabaseHandle final : public LoadObjectHandleBase {
public:
    LoadAssetInAssetDatabaseHandle(LoadObjectHandleData data, std::type_index type, TypeCheck isType)
        : LoadObjectHandleBase(std::move(data), type, isType) {}

protected:
    std::shared_ptr<AssetReferenceData> CreateLoadObjectReferenceData(const std::string& path) override;
    Platform::Task<std::shared_ptr<Platform::Object>> LoadAsync(std::string path, Platform::CancellationToken token) override;
};

}  // namespace MyProject
