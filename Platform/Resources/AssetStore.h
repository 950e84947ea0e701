#pragma once
// Internal to the resources module: the cache and load logic shared by Resources and AssetBundle.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <typeindex>
#include <vector>
#include "Platform/Resources/AssetLoaders.h"
#include "Platform/Resources/CachedAsset.h"
#include "Platform/Tasks/Task.h"

namespace Platform::detail {

// A file found for a path. Its functions may run on a worker thread.
struct LocatedFile {
    std::string sourceName;
    std::string assetName;
    std::string extension;
    // The bytes, with whatever keeps them alive.
    std::function<std::pair<std::shared_ptr<const void>, std::span<const uint8_t>>()> read;
    std::function<std::optional<std::vector<uint8_t>>(std::string_view suffix)> readSide;
};

// Finds the file that holds path for a loader (a loader that reads files, never a derived one).
using Locator = std::function<std::optional<LocatedFile>(const std::string& path, const AssetTypeLoader& loader)>;

// Loaded assets by (path, type), and the loading itself. Main thread only; asynchronous loads hold the
// store, and a store closed meanwhile (root changed, bundle unloaded) drops their results.
class AssetStore {
public:
    AssetStore(Locator locate, std::shared_ptr<TemplateLibrary> templates);

    // nullptr when there is no such file; decoders' exceptions pass through.
    std::shared_ptr<Object> Load(const std::string& path, std::type_index type);
    static Task<std::shared_ptr<Object>> LoadAsync(std::shared_ptr<AssetStore> self, std::string path, std::type_index type);

    std::shared_ptr<Object> Cached(const std::string& path, std::type_index type) const;
    // A file for the path is cached or could be read, without reading it.
    bool Exists(const std::string& path, std::type_index type) const;
    // Drops every entry that holds the asset; false when none did.
    bool Unload(const Object* asset);
    // Drops entries nobody else holds, repeatedly (a sprite let go frees its texture); returns how many.
    int UnloadUnused();
    void Close();
    bool IsOpen() const { return m_open; }

    size_t Count() const { return m_entries.size(); }
    std::vector<CachedAsset> Entries() const;
    const std::shared_ptr<TemplateLibrary>& Templates() const { return m_templates; }

private:
    using Key = std::pair<std::string, std::type_index>;
    std::shared_ptr<Object> Insert(const std::string& path, std::type_index type, std::shared_ptr<Object> asset);
    AssetSource SourceOf(const std::string& path, const LocatedFile& file) const;
    static std::shared_ptr<const AssetTypeLoader> LoaderOf(std::type_index type);

    Locator m_locate;
    std::shared_ptr<TemplateLibrary> m_templates;
    std::map<Key, std::shared_ptr<Object>> m_entries;
    bool m_open = true;
};

}  // namespace Platform::detail
