/*
 * Maps bundle files and serves their entries as assets, keeping a registry of which files are
 * loaded. Loading turns a path into a canonical key, refuses a key that still has a live bundle,
 * parses the file's table into shared contents and registers the new bundle. Asset loads go
 * through the bundle's store, which reaches the data by a locator built over those contents. The
 * locator and its read callbacks share ownership of the contents, so the mapping outlives a read
 * that is still running when the bundle goes. The registry has no lock and relies on the
 * main-thread rule; parsing and entry reads may run on workers.
 */
#include "Platform/Resources/AssetBundle.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <filesystem>
#include <map>
#include <optional>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Resources/AssetBundleFormat.h"
#include "Platform/Resources/AssetStore.h"
#include "Platform/Resources/FileBytes.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Tasks/Waits.h"

namespace Platform {

// Must not change once Parse has filled it: Find hands out pointers into entries, and Bytes works
// out an index from an entry's address.
struct AssetBundle::Contents {
    // Mapped, not read: a bundle of pictures stays the file's pages, and only the entries a screen
    // loads are ever touched. Bundle files are delivered whole (shipped, or an asset pack) and never
    // rewritten in place while loaded.
    std::shared_ptr<const MappedFile> file;
    std::string path;
    std::vector<AssetBundleFormat::Entry> entries;
    // Per entry: its checksum has held once. Reads run on the thread pool too.
    std::unique_ptr<std::atomic<bool>[]> checked;
    // The transparent comparator lets Find look up a string_view without building a string.
    std::map<std::string, size_t, std::less<>> byPath;

    const AssetBundleFormat::Entry* Find(std::string_view path) const {
        auto it = byPath.find(path);
        return it == byPath.end() ? nullptr : &entries[it->second];
    }
    // The entry's data, its checksum checked on the first read.
    std::span<const uint8_t> Bytes(const AssetBundleFormat::Entry& e) const {
        // No bounds are checked here, so the entry's offset and size must already lie inside the
        // mapped file.
        auto bytes = file->Bytes().subspan(static_cast<size_t>(e.offset), static_cast<size_t>(e.size));
        // The flag's index comes from the entry's address, so e must be an element of entries
        // itself; a copy would give a meaningless index.
        std::atomic<bool>& done = checked[static_cast<size_t>(&e - entries.data())];
        // Two threads may both see false and both run the check, which only repeats work. The flag
        // is set after CheckData returns, so a check that throws is made again on the next read.
        if (!done.load(std::memory_order_acquire)) {
            AssetBundleFormat::CheckData(e, bytes, path);
            done.store(true, std::memory_order_release);
        }
        return bytes;
    }
};

namespace {

// Loaded bundles by canonical file path, in load order.
std::vector<std::pair<std::string, std::weak_ptr<AssetBundle>>>& Loaded() {
    // Weak pointers, so being registered does not keep a bundle alive; an entry can outlast its
    // bundle and readers must expect expired ones.
    static std::vector<std::pair<std::string, std::weak_ptr<AssetBundle>>> loaded;
    return loaded;
}

// Makes different spellings of one file compare equal: "a/../b" and "b" get the same key when a is
// a plain directory. A path that cannot be resolved is its own key.
std::string KeyOf(const std::string& path) {
    std::error_code ec;
    auto canonical = std::filesystem::weakly_canonical(std::filesystem::absolute(path, ec), ec);
    return ec ? path : canonical.string();
}

void CheckNotLoaded(const std::string& key, const std::string& path) {
    for (auto& [k, bundle] : Loaded())
        if (k == key && !bundle.expired())
            throw InvalidOperationException("The asset bundle '" + path + "' is loaded already; unload it before loading it again");
}

// The table is read before the file is moved into the contents, and the flags are sized from the
// finished table. make_unique value-initialises them, so each entry starts unchecked. If a path
// occurs twice, emplace keeps the first.
std::shared_ptr<const AssetBundle::Contents> Parse(std::shared_ptr<const MappedFile> file, const std::string& path) {
    auto c = std::make_shared<AssetBundle::Contents>();
    c->entries = AssetBundleFormat::ReadTable(file->Bytes(), path);
    c->checked = std::make_unique<std::atomic<bool>[]>(c->entries.size());
    c->file = std::move(file);
    c->path = path;
    for (size_t i = 0; i < c->entries.size(); ++i) c->byPath.emplace(c->entries[i].path, i);
    return c;
}

// Only the extension's length is used, so it must really end the path: "Sprite/apple.png" with
// ".png" gives the 9 characters "apple.png" less 4, "apple".
std::string NameWithout(std::string_view path, std::string_view extension) {
    size_t slash = path.rfind('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    return std::string(name.substr(0, name.size() - extension.size()));
}

detail::Locator LocatorOf(std::string filePath, std::shared_ptr<const AssetBundle::Contents> contents) {
    return [filePath = std::move(filePath), contents](const std::string& path, const AssetTypeLoader& loader) -> std::optional<detail::LocatedFile> {
        const AssetBundleFormat::Entry* entry = contents->Find(path);
        // Side files are reached through readSide, not as assets of their own.
        if (!entry || AssetLoaders::IsSideFile(path)) return std::nullopt;
        std::string ext = AssetLoaders::ExtensionOf(path);
        if (std::find(loader.extensions.begin(), loader.extensions.end(), ext) == loader.extensions.end()) return std::nullopt;
        detail::LocatedFile f;
        f.sourceName = filePath + ":" + path;
        f.assetName = NameWithout(path, ext);
        f.extension = ext;
        // The raw entry pointer stays valid because the callback holds the contents that own it.
        f.read = [contents, entry]() -> std::pair<std::shared_ptr<const void>, std::span<const uint8_t>> {
            // The hold returned with these bytes owns no memory itself: its deleter releases the
            // pages, and the contents captured there keep the file mapped until then.
            auto bytes = contents->Bytes(*entry);
            // Once the decoded asset holds what it needs, the entry's pages leave resident memory.
            std::shared_ptr<const void> hold(contents.get(), [contents, bytes](const void*) { contents->file->Release(bytes); });
            return {std::move(hold), bytes};
        };
        // The suffix goes after the full file name: "apple.png" with ".meta.json" looks up
        // "apple.png.meta.json". The bytes are copied out, so the result does not depend on the
        // mapping.
        f.readSide = [contents, path](std::string_view suffix) -> std::optional<std::vector<uint8_t>> {
            const AssetBundleFormat::Entry* side = contents->Find(path + std::string(suffix));
            if (!side) return std::nullopt;
            auto bytes = contents->Bytes(*side);
            return std::vector<uint8_t>(bytes.begin(), bytes.end());
        };
        return f;
    };
}

}  // namespace

// Public so that make_shared can call it, while the private Key type keeps construction to Create.
// The body uses the members because the parameters have been moved from.
AssetBundle::AssetBundle(Key, std::string filePath, std::string key, std::shared_ptr<const Contents> contents)
    : m_filePath(std::move(filePath)), m_key(std::move(key)), m_contents(std::move(contents)) {
    std::filesystem::path p(m_filePath);
    SetName(p.filename().string());
    m_store = std::make_shared<detail::AssetStore>(LocatorOf(m_filePath, m_contents), Resources::Templates());
}

// This bundle's weak pointer has already expired when its destructor runs, so its own entry goes.
// After an Unload, a newer bundle may be registered under the same key; it is still alive and is
// left in place.
AssetBundle::~AssetBundle() {
    if (m_store) m_store->Close();
    std::erase_if(Loaded(), [&](const auto& e) { return e.first == m_key && e.second.expired(); });
}

std::shared_ptr<AssetBundle> AssetBundle::Create(const std::string& path, const std::string& key, std::shared_ptr<const Contents> contents) {
    auto bundle = std::make_shared<AssetBundle>(Key{}, path, key, std::move(contents));
    std::erase_if(Loaded(), [](const auto& e) { return e.second.expired(); });
    Loaded().emplace_back(key, bundle);
    return bundle;
}

// Parsing comes before registration, so a file that fails to parse leaves no entry behind and can
// be tried again.
std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
    PLATFORM_REQUIRE_MAIN_THREAD("AssetBundle.LoadFromFile");
    std::string key = KeyOf(path);
    CheckNotLoaded(key, path);
    auto file = MappedFile::TryOpen(path);
    if (!file) return nullptr;
    return Create(path, key, Parse(std::move(file), path));
}

Task<std::shared_ptr<AssetBundle>> AssetBundle::LoadFromFileAsync(std::string path) {
    PLATFORM_REQUIRE_MAIN_THREAD("AssetBundle.LoadFromFileAsync");
    std::string key = KeyOf(path);
    CheckNotLoaded(key, path);
    std::shared_ptr<const Contents> contents;
    bool found = false;
    // Carries a worker's exception back to the main thread; co_await is not allowed inside a catch
    // block, so the rethrow waits until after the switch.
    std::exception_ptr error;
    {
        auto main = SwitchToMainThread();
        co_await SwitchToThreadPool();
        try {
            if (auto file = MappedFile::TryOpen(path)) {
                found = true;
                contents = Parse(std::move(file), path);
            }
        } catch (...) {
            error = std::current_exception();
        }
        co_await main;
    }
    // The error is tested before found, since a file that opened but failed to parse sets both.
    if (error) std::rethrow_exception(error);
    if (!found) co_return nullptr;
    // Another load of the same file may have finished while this one read.
    CheckNotLoaded(key, path);
    co_return Create(path, key, std::move(contents));
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() {
    std::vector<std::shared_ptr<AssetBundle>> out;
    for (auto& [key, weak] : Loaded())
        if (auto b = weak.lock()) out.push_back(std::move(b));
    return out;
}

bool AssetBundle::IsLoaded() const { return m_contents != nullptr; }

bool AssetBundle::Contains(std::string_view assetPath) const {
    return m_contents && !AssetLoaders::IsSideFile(assetPath) && m_contents->Find(assetPath) != nullptr;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    if (!m_contents) return names;
    for (const auto& e : m_contents->entries)
        if (!AssetLoaders::IsSideFile(e.path)) names.push_back(e.path);
    return names;
}

// Contains covers both an unloaded bundle and a missing entry, so Find cannot return null below
// it.
std::string AssetBundle::TypeHintOf(std::string_view assetPath) const {
    if (!Contains(assetPath)) return {};
    return m_contents->Find(assetPath)->typeHint;
}

std::shared_ptr<Object> AssetBundle::LoadAsset(std::string_view assetPath, std::type_index type) {
    PLATFORM_REQUIRE_MAIN_THREAD("AssetBundle.LoadAsset");
    if (!m_contents) return nullptr;
    return m_store->Load(std::string(assetPath), type);
}

std::shared_ptr<Object> AssetBundle::LoadAsset(std::string_view assetPath) {
    auto type = AssetLoaders::FindTypeByName(TypeHintOf(assetPath));
    return type ? LoadAsset(assetPath, *type) : nullptr;
}

Task<std::shared_ptr<Object>> AssetBundle::LoadAssetAsync(std::string assetPath, std::type_index type) {
    PLATFORM_REQUIRE_MAIN_THREAD("AssetBundle.LoadAssetAsync");
    // The store outlives this bundle object for as long as the load runs.
    return detail::AssetStore::LoadAsync(m_store, std::move(assetPath), type);
}

// A second call does nothing. The store object is closed but kept, because the cache methods below
// use m_store without a null test.
void AssetBundle::Unload(bool /*unloadAllLoadedObjects*/) {
    if (!m_contents) return;
    m_store->Close();
    m_contents.reset();
    // Matches by key alone, unlike the destructor: this bundle is still alive, so its entry has
    // not expired.
    std::erase_if(Loaded(), [&](const auto& e) { return e.first == m_key; });
}

int AssetBundle::UnloadUnusedAssets() { return m_store->UnloadUnused(); }

size_t AssetBundle::LoadedAssetCount() const { return m_store->Count(); }
std::vector<CachedAsset> AssetBundle::LoadedAssets() const { return m_store->Entries(); }

}  // namespace Platform
