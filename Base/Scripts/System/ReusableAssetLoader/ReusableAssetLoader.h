/*
 * Binds the generic one-asset loader core to one of two asset sources, chosen at compile time by a
 * template argument. The public calls forward to the core, which is given the static Load function
 * as its way to fetch an asset.
 */
#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/System/AssetLoader/AssetLoader.h"
#include "Packages/Sorvel.Library/Runtime/AssetReference/ReusableAssetLoaderCore.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"

namespace MyProject {

// Part of the loader's type, so loaders for different sources are distinct types.
enum class ReusableAssetSource { Resources, AssetBundle };

// A loader that holds exactly one asset: each load replaces and then releases the previous one;
// Dispose, destruction or the owner's destruction releases the last.
template <class T, ReusableAssetSource Source>
class ReusableAssetLoader final : public Sorvel::IDisposable {
public:
    // Load is static, so the callback carries no pointer to this object.
    ReusableAssetLoader() : m_core(&Load) {}

    Platform::Task<std::shared_ptr<T>> LoadAsync(const Platform::Component* owner, std::string path) { return m_core.LoadAsync(owner, std::move(path)); }
    Platform::Task<std::shared_ptr<T>> LoadAsync(Platform::Node* owner, std::string path) { return m_core.LoadAsync(owner, std::move(path)); }
    // The caller's token takes the place of an owner here.
    Platform::Task<std::shared_ptr<T>> LoadAsync(std::string path, Platform::CancellationToken token) {
        return m_core.LoadAsync(std::move(path), std::move(token));
    }
    void Dispose() override { m_core.Dispose(); }

    const Sorvel::ReusableAssetLoaderCore<T>& Core() const { return m_core; }

private:
    static std::shared_ptr<Sorvel::IAssetLoaderHandle<T>> Load(const std::string& path, Platform::CancellationToken token) {
        // Whatever is not Resources takes the asset-bundle branch, so a third source would need a
        // branch of its own.
        if constexpr (Source == ReusableAssetSource::Resources) return AssetLoader::LoadFromResourcesAsync<T>(path, std::move(token), true);
        else return AssetLoader::LoadFromAssetBundleAsync<T>(path, std::move(token), true);
    }
    Sorvel::ReusableAssetLoaderCore<T> m_core;
};

}  // namespace MyProject
