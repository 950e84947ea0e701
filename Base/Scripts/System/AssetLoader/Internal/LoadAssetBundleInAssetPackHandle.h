#pragma once
#include "Base/Scripts/System/AssetLoader/Internal/LoadObjectHandleBase.h"

namespace MyProject {

// The bundle of the on-demand asset pack named by the path; the last release unloads it with its assets.
class LoadAssetBundleInAssetPackHandle final : public LoadObjectHandleBase {
public:
    LoadAssetBundleInAssetPackHandle(LoadObjectHandleData data, std::type_index type, TypeCheck isType)
        : LoadObjectHandleBase(std::move(data), type, isType) {}

protected:
    std::shared_ptr<AssetReferenceData> CreateLoadObjectReferenceData(const std::string& path) override;
    Platform::Task<std::shared_ptr<Platform::Object>> LoadAsync(std::string path, Platform::CancellationToken token) override;
};

}  // namespace MyProject
