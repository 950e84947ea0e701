#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include "Platform/Core/Object.h"

namespace Platform {

// A serialised reference to an asset by resource path (without extension); holds the asset once loaded.
template <class T>
class AssetRef {
public:
    AssetRef() = default;

    const std::string& Path() const { return m_path; }
    T* Get() const { return m_asset.get(); }
    const std::shared_ptr<T>& Shared() const { return m_asset; }
    T* operator->() const { return m_asset.get(); }
    explicit operator bool() const { return m_asset != nullptr; }

    void Set(std::string path, std::shared_ptr<T> asset) {
        m_path = std::move(path);
        m_asset = std::move(asset);
    }
    void Reset() {
        m_path.clear();
        m_asset.reset();
    }

private:
    std::string m_path;
    std::shared_ptr<T> m_asset;
};

// Loads an asset for a serialised reference: (resource path, requested type name) -> the asset, or
// nullptr when there is none. The resources layer installs it; with none installed every asset is missing.
using AssetResolver = std::function<std::shared_ptr<Object>(std::string_view path, std::string_view typeName)>;

// Installs the process-wide resolver and returns the one it replaces.
AssetResolver SetAssetResolver(AssetResolver resolver);
const AssetResolver& GetAssetResolver();

}  // namespace Platform
