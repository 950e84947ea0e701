/*
 * Loads assets through a locator and a registered loader, and caches each result under its path
 * and type. Both load paths check the cache, find the file, read and decode it, then go through
 * Insert. A derived asset first loads its base, which gets its own cache entry. The map and the
 * open flag have no lock: LoadAsync touches them on the main thread and uses the pool just for
 * reading and decoding. After Close, loads give nullptr.
 */
#include "Platform/Resources/AssetStore.h"

#include <exception>
#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/Waits.h"

namespace Platform::detail {

AssetStore::AssetStore(Locator locate, std::shared_ptr<TemplateLibrary> templates)
    : m_locate(std::move(locate)), m_templates(std::move(templates)) {}

// An unregistered type is a programming error and throws, whereas a missing file only gives
// nullptr.
std::shared_ptr<const AssetTypeLoader> AssetStore::LoaderOf(std::type_index type) {
    auto loader = AssetLoaders::Find(type);
    if (!loader) throw InvalidOperationException("No asset loader is registered for type '" + AssetLoaders::DisplayName(type) + "'");
    return loader;
}

// bytes stays empty here: the loads that decode fill it in, and derive gets none. The templates
// pointer is borrowed from the store.
AssetSource AssetStore::SourceOf(const std::string& path, const LocatedFile& file) const {
    AssetSource s;
    s.path = path;
    s.sourceName = file.sourceName;
    s.assetName = file.assetName;
    s.extension = file.extension;
    s.readSide = file.readSide;
    s.templates = m_templates.get();
    return s;
}

std::shared_ptr<Object> AssetStore::Cached(const std::string& path, std::type_index type) const {
    auto it = m_entries.find(Key{path, type});
    return it == m_entries.end() ? nullptr : it->second;
}

bool AssetStore::Exists(const std::string& path, std::type_index type) const {
    // Close empties m_locate, and calling an empty std::function throws, so this test must come
    // first.
    if (!m_open) return false;
    if (Cached(path, type)) return true;
    auto fileLoader = AssetLoaders::FileLoaderOf(type);
    return fileLoader && m_locate(path, *fileLoader).has_value();
}

std::shared_ptr<Object> AssetStore::Insert(const std::string& path, std::type_index type, std::shared_ptr<Object> asset) {
    // A null result is not cached, so the next load tries again.
    if (!asset) return nullptr;
    // A load that finished second hands out the first one's object, so every caller sees one object.
    auto [it, added] = m_entries.try_emplace(Key{path, type}, std::move(asset));
    return it->second;
}

std::shared_ptr<Object> AssetStore::Load(const std::string& path, std::type_index type) {
    if (!m_open) return nullptr;
    if (auto cached = Cached(path, type)) return cached;
    auto loader = LoaderOf(type);
    if (loader->baseType) {
        auto base = Load(path, *loader->baseType);
        if (!base) return nullptr;
        auto fileLoader = AssetLoaders::FileLoaderOf(type);
        // The file belongs to the loader at the bottom of the chain, so the locator is asked with
        // that one and not with the derived loader.
        auto file = fileLoader ? m_locate(path, *fileLoader) : std::nullopt;
        if (!file) return nullptr;
        return Insert(path, type, loader->derive(SourceOf(path, *file), base));
    }
    auto file = m_locate(path, *loader);
    if (!file) return nullptr;
    AssetSource source = SourceOf(path, *file);
    // data.first keeps the bytes behind the span alive, so data must stay in scope until decode
    // returns.
    auto data = file->read();
    source.bytes = data.second;
    return Insert(path, type, loader->decode(source));
}

// Static, with the store passed by shared_ptr, so that the coroutine frame keeps the store alive
// while suspended. A reference to the path could dangle.
Task<std::shared_ptr<Object>> AssetStore::LoadAsync(std::shared_ptr<AssetStore> self, std::string path, std::type_index type) {
    if (!self->m_open) co_return nullptr;
    if (auto cached = self->Cached(path, type)) co_return cached;
    auto loader = LoaderOf(type);
    if (loader->baseType) {
        auto base = co_await LoadAsync(self, path, *loader->baseType);
        if (!base || !self->m_open) co_return nullptr;
        // Another load of the same key may have finished during the wait; its object is used
        // rather than deriving a second one.
        if (auto cached = self->Cached(path, type)) co_return cached;
        auto fileLoader = AssetLoaders::FileLoaderOf(type);
        auto file = fileLoader ? self->m_locate(path, *fileLoader) : std::nullopt;
        if (!file) co_return nullptr;
        co_return self->Insert(path, type, loader->derive(self->SourceOf(path, *file), base));
    }
    // Done before leaving the main thread, because Close may clear m_locate while the file is
    // being read.
    auto file = self->m_locate(path, *loader);
    if (!file) co_return nullptr;
    AssetSource source = self->SourceOf(path, *file);
    // Declared outside the block so that the bytes outlive the switch back, for a loader that
    // decodes on the main thread.
    std::pair<std::shared_ptr<const void>, std::span<const uint8_t>> data;
    std::shared_ptr<Object> asset;
    std::exception_ptr error;
    {
        auto main = SwitchToMainThread();
        co_await SwitchToThreadPool();
        // Failures travel back to the main thread, where the caller awaits.
        try {
            data = file->read();
            source.bytes = data.second;
            if (loader->anyThread) asset = loader->decode(source);
        } catch (...) {
            // Stored rather than handled on the spot, as co_await is not allowed inside a catch
            // handler.
            error = std::current_exception();
        }
        co_await main;
    }
    // A failure is reported even if the store was closed in the meantime.
    if (error) std::rethrow_exception(error);
    if (!loader->anyThread) asset = loader->decode(source);
    // The store may have closed during the read; inserting now would refill a cache that Close has
    // emptied.
    if (!self->m_open) co_return nullptr;
    co_return self->Insert(path, type, std::move(asset));
}

bool AssetStore::Unload(const Object* asset) {
    if (!asset) return false;
    size_t before = m_entries.size();
    // Clears the object under each type it is cached as. It is destroyed only when nobody else
    // holds it.
    std::erase_if(m_entries, [&](const auto& e) { return e.second.get() == asset; });
    return m_entries.size() != before;
}

// Takes several passes because one release can free another object. A texture held by a cached
// sprite has two owners and stays if visited first; the sprite goes, the next pass takes the
// texture, and a last pass finds nothing: the result is 2.
int AssetStore::UnloadUnused() {
    int removed = 0;
    for (bool changed = true; changed;) {
        changed = false;
        // An object cached under two types (a texture as Texture and Texture2D) counts each entry once.
        std::map<const Object*, long> holders;
        for (const auto& e : m_entries) ++holders[e.second.get()];
        for (auto it = m_entries.begin(); it != m_entries.end();) {
            // The counts date from the start of the pass. For an object under two types, erasing
            // the first entry leaves use_count 1 against a count of 2, hence <= and not ==.
            if (it->second.use_count() <= holders[it->second.get()]) {
                it = m_entries.erase(it);
                ++removed;
                changed = true;
            } else {
                ++it;
            }
        }
    }
    return removed;
}

void AssetStore::Close() {
    m_open = false;
    m_entries.clear();
    // The locator may hold the source's data (a bundle's bytes).
    m_locate = nullptr;
}

std::vector<CachedAsset> AssetStore::Entries() const {
    std::map<const Object*, long> holders;
    for (const auto& e : m_entries) ++holders[e.second.get()];
    std::vector<CachedAsset> out;
    out.reserve(m_entries.size());
    for (const auto& [key, asset] : m_entries) {
        // Reports owners outside the cache: a texture under two types, held by a sprite and one
        // caller, has use_count 4, and 4 - 2 = 2.
        out.push_back({key.first, AssetLoaders::DisplayName(key.second), asset.use_count() - holders[asset.get()]});
    }
    return out;
}

}  // namespace Platform::detail
