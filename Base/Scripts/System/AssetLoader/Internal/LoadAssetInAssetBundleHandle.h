#pragma once
#include "Base/Scripts/System/AssetLoader/Internal/LoadObjectHandleBase.h"

namespace MyProject {

// An asset inside a bundle. It holds a bundle handle of its own (one reference on the bundle's entry)
// and gives it back after its own reference; the asset goes when its bundle is unloaded.
class LoadAssetInAssetBundleHandle final : public LoadObjectHandleBase {
public:
    LoadAssetInAssetBundleHandle(LoadObjectHandleData data, std::type_index type, TypeCheck isType,
                                 std::shared_ptr<LoadObjectHandleBase> loadAssetBundleHandle)
        : LoadObjectHandleBase(std::move(data), type, isType), m_loadAssetBundleHandle(std::move(loadAssetBundleHandle)) {}

    const std::shared_ptr<LoadObjectHandleBase>& BundleHandle() const { return m_loadAssetBundleHandle; }

protected:
    void PostDispose() override;
    std::shared_ptr<AssetReferenceData> CreateLoadObjectReferenceData(const std::string& path) override;
    Platform::Task<std::shared_ptr<Platform::Object>> LoadAsync(std::string path, Platform::CancellationToken token) override;

private:
    std::shared_ptr<LoadObjectHandleBase> m_loadAssetBundleHandle;
};

}  // namespace MyProject
