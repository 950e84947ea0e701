#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>
#include "Platform/Core/Object.h"
#include "Platform/Resources/AssetTask.h"
#include "Platform/Resources/CachedAsset.h"
#include "Platform/Tasks/Task.h"

namespace Platform {

namespace detail {
class AssetStore;
}

// A loaded asset bundle file (format in AssetBundleFormat.h): assets by full path with extension
// ("Assets/@Project/Base/AssetInAssetBundle/Sprite/apple.png"), typed as with Resources (a picture
// loads as Sprite, Texture2D or Texture; a sprite's settings come from "<file>.meta.json" in the bundle).
// Templates in a bundle nest other templates by resource path. The whole file is read and checked
// when it loads; a damaged file throws AssetBundleException naming it. A file can be loaded once at a
// time: load it again only after Unload. Main thread only.
class AssetBundle final : public Object {
    struct Key {};

public:
    struct Contents;
    AssetBundle(Key, std::string filePath, std::string key, std::shared_ptr<const Contents> contents);
    ~AssetBundle() override;

    // nullptr when there is no such file; InvalidOperationException when the file is loaded already.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path);
    // Reads and checks on a worker thread. Needs a running engine.
    static Task<std::shared_ptr<AssetBundle>> LoadFromFileAsync(std::string path);
    // Bundles loaded and not unloaded, in load order.
    static std::vector<std::shared_ptr<AssetBundle>> GetAllLoadedAssetBundles();

    const std::string& FilePath() const { return m_filePath; }
    bool IsLoaded() const;
    bool Contains(std::string_view assetPath) const;
    // Every asset in file order (side files left out).
    std::vector<std::string> GetAllAssetNames() const;
    // The type a plain LoadAsset gives ("Sprite"); empty when the bundle has no such asset.
    std::string TypeHintOf(std::string_view assetPath) const;

    // nullptr when the bundle has no such asset, the asset's file is not of that type, or it is unloaded.
    template <class T>
    std::shared_ptr<T> LoadAsset(std::string_view assetPath) {
        return std::dynamic_pointer_cast<T>(LoadAsset(assetPath, std::type_index(typeid(T))));
    }
    std::shared_ptr<Object> LoadAsset(std::string_view assetPath, std::type_index type);
    // As the asset's type hint says.
    std::shared_ptr<Object> LoadAsset(std::string_view assetPath);

    // Decodes on a worker where the type allows it; nullptr also when the bundle is unloaded meanwhile.
    template <class T>
    Task<std::shared_ptr<T>> LoadAssetAsync(std::string assetPath) {
        return detail::CastAssetTask<T>(LoadAssetAsync(std::move(assetPath), std::type_index(typeid(T))));
    }
    Task<std::shared_ptr<Object>> LoadAssetAsync(std::string assetPath, std::type_index type);

    // Lets go of the file's data and of every asset the bundle has handed out, and frees the file for
    // another load. Assets are shared: whoever still holds one keeps a working object either way;
    // unloadAllLoadedObjects states the caller's intent that no one does.
    void Unload(bool unloadAllLoadedObjects);

    // Forgets the assets nobody outside the bundle holds (Resources::UnloadUnusedAssets does this for
    // every loaded bundle); a later load decodes them again. Returns how many entries went.
    int UnloadUnusedAssets();

    // Inspection: the assets loaded from it and still cached.
    size_t LoadedAssetCount() const;
    std::vector<CachedAsset> LoadedAssets() const;

private:
    static std::shared_ptr<AssetBundle> Create(const std::string& path, const std::string& key, std::shared_ptr<const Contents> contents);
    std::string m_filePath;
    std::string m_key;  // the canonical path it is registered under
    std::shared_ptr<const Contents> m_contents;
    std::shared_ptr<detail::AssetStore> m_store;
};

}  // namespace Platform
