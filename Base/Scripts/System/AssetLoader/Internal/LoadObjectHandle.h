#pragma once
#include <memory>
#include <utility>
#include "Base/Scripts/System/AssetLoader/Internal/LoadObjectHandleBase.h"
#include "Packages/Sorvel.Library/Runtime/AssetReference/IAssetLoaderHandle.h"

namespace MyProject {

// The typed face of a load handle. Dropping it does not release the load: the handle's token does,
// or Dispose.
template <class T>
class LoadObjectHandle final : public Sorvel::IAssetLoaderHandle<T> {
public:
    explicit LoadObjectHandle(std::shared_ptr<LoadObjectHandleBase> core) : m_core(std::move(core)) {}

    Platform::Task<std::shared_ptr<T>> Task() override { return Cast(m_core->ObjectTask()); }
    void Dispose() override { m_core->Dispose(); }

    const std::shared_ptr<LoadObjectHandleBase>& Core() const { return m_core; }

private:
    static Platform::Task<std::shared_ptr<T>> Cast(Platform::Task<std::shared_ptr<Platform::Object>> load) {
        co_return std::dynamic_pointer_cast<T>(co_await load);
    }
    std::shared_ptr<LoadObjectHandleBase> m_core;
};

}  // namespace MyProject
