#pragma once
#include "Base/Scripts/System/AssetLoader/Internal/LoadObjectHandleBase.h"

namespace MyProject {

// Built-in resources: a synchronous load; the last release unloads the single asset (templates and
// nodes are left to the engine's sweep of unused assets).
class LoadAssetInResourcesHandle final : public LoadObjectHandleBase {
public:
    LoadAssetInResourcesHandle(LoadObjectHandleData data, std::type_index type, TypeCheck isType)
        : LoadObjectHandleBase(std::move(data), type, isType) {}

protected:
    std::shared_ptr<AssetReferenceData> CreateLoadObjectReferenceData(const std::string& path) override;
    Platform::Task<std::shared_ptr<Platform::Object>> LoadAsync(std::string path, Platform::CancellationToken token) override;
};

}  // namespace MyProject
