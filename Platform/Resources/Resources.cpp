/*
 * Maps resource paths to files under a root and its search roots, and passes loading and caching
 * to one AssetStore. Paths are checked here, then the store calls back into the locate function to
 * find a file for a type's extensions. The store works on copies of the roots, so changing them
 * means closing it and building a new one, which also empties the cache. Template fields reach the
 * same cache through the resolver installed at start-up.
 */
#include "Platform/Resources/Resources.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include "Platform/Core/Heap.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Template.h"
#include "Platform/Device/AppPaths.h"
#include "Platform/Resources/AssetBundle.h"
#include "Platform/Resources/AssetStore.h"
#include "Platform/Resources/FileBytes.h"
#include "Platform/Resources/SafePath.h"
#include "Platform/Resources/TextDecoding.h"

namespace Platform {

namespace fs = std::filesystem;

namespace {

// Gives "apple" for "common_sprite/apple", and the whole path when it has no slash. The result is
// a view into the argument, which must outlive it.
std::string_view LastSegment(std::string_view path) {
    size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Describes a file without reading it: the bytes are read when read or readSide is called. Both
// hold their own copy of the file name, so they can outlive this call.
detail::LocatedFile FileAt(const std::string& file, std::string assetName, std::string extension) {
    detail::LocatedFile f;
    f.sourceName = file;
    f.assetName = std::move(assetName);
    f.extension = std::move(extension);
    f.read = [file]() -> std::pair<std::shared_ptr<const void>, std::span<const uint8_t>> {
        auto bytes = std::make_shared<const std::vector<uint8_t>>(ReadFileBytes(file));
        // The vector travels with the span as its owner; the span is valid only while that pointer
        // is held.
        return {bytes, std::span<const uint8_t>(*bytes)};
    };
    f.readSide = [file](std::string_view suffix) { return TryReadFileBytes(file + std::string(suffix)); };
    return f;
}

// Looks for nested templates in the root alone, not in the search roots. A missing file gives
// nothing, while an unsafe path throws.
std::shared_ptr<TemplateLibrary> MakeTemplates(const std::string& root) {
    return std::make_shared<TemplateLibrary>([root](const std::string& path, bool scene) -> std::optional<TemplateLibrary::Source> {
        // Nested template paths come from files: keep them inside the root.
        if (!IsSafeRelativePath(path))
            throw TemplateError("unsafe template path '" + path + "': use a relative path of '/'-separated names without '.', '..' or '\\'");
        std::string file = root + "/" + path + std::string(scene ? kSceneExtension : kTemplateExtension);
        auto bytes = TryReadFileBytes(file);
        if (!bytes) return std::nullopt;
        return TemplateLibrary::Source{file, DecodeTextWithBom(*bytes)};
    });
}

// The store must match the two fields above it; whoever changes either one has to replace the
// store as well.
struct State {
    std::string root;
    std::vector<std::string> searchRoots;
    std::shared_ptr<detail::AssetStore> store;
};

std::shared_ptr<detail::AssetStore> MakeStore(const std::string& root, const std::vector<std::string>& searchRoots) {
    std::vector<std::string> roots{root};
    roots.insert(roots.end(), searchRoots.begin(), searchRoots.end());
    auto locate = [roots](const std::string& path, const AssetTypeLoader& loader) -> std::optional<detail::LocatedFile> {
        std::string name(LastSegment(path));
        // Folders come first, extensions second: an "a.jpg" in the root wins over an "a.png" in a
        // search root.
        for (const std::string& folder : roots) {
            for (const std::string& ext : loader.extensions) {
                std::string file = folder + "/" + path + ext;
                std::error_code ec;
                if (!fs::is_regular_file(file, ec)) continue;
                // "Button.template" + ".json" is a template file, not a text asset.
                if (AssetLoaders::ExtensionOf(name + ext) != ext) continue;
                return FileAt(file, name, ext);
            }
        }
        return std::nullopt;
    };
    return std::make_shared<detail::AssetStore>(locate, MakeTemplates(root));
}

// Built on first use, so the default folders are not worked out before something asks for them.
State& GetState() {
    static State state = [] {
        State s;
        s.root = Resources::DefaultRoot();
        s.searchRoots = {Resources::DefaultGeneratedRoot()};
        s.store = MakeStore(s.root, s.searchRoots);
        return s;
    }();
    return state;
}

std::string CheckedPath(std::string_view path) {
    CheckSafeRelativePath(path, "resource path");
    return std::string(path);
}

std::string CheckedFolder(std::string_view folder) {
    // Empty stands for the whole root and skips the check below, which is for real paths.
    if (folder.empty()) return {};
    // "Master/" names the same folder as "Master"; "/" stays absolute.
    if (folder.size() > 1 && folder.back() == '/') folder.remove_suffix(1);
    CheckSafeRelativePath(folder, "resource folder");
    return std::string(folder);
}

// Lets a template field name its asset by path and type name. It goes through Load, so the field
// shares the cached object with direct callers.
std::shared_ptr<Object> ResolveAsset(std::string_view path, std::string_view typeName) {
    auto type = AssetLoaders::FindTypeByName(typeName);
    // An unsafe path reads as missing, so the template reports it with its file and field.
    if (!type || !IsSafeRelativePath(path)) return nullptr;
    return Resources::Load(path, *type);
}

// Its initializer runs the installation during static initialization; the value itself is not
// needed. Installing only registers a function and does not create the state.
[[maybe_unused]] const bool kResolverInstalled = (Resources::InstallAssetResolver(), true);

}  // namespace

void Resources::SetRoot(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    State& s = GetState();
    // Closed before it is replaced, because a load in flight can still hold the old store and must
    // not go on as if it were current.
    s.store->Close();
    s.root = std::move(folder);
    s.searchRoots.clear();
    s.store = MakeStore(s.root, s.searchRoots);
}

const std::string& Resources::Root() { return GetState().root; }

void Resources::AddSearchRoot(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    State& s = GetState();
    // The locate function holds a copy of the folder list, so a new folder needs a new store.
    // Assets cached so far are forgotten here too, and loading them again gives new objects.
    s.store->Close();
    s.searchRoots.push_back(std::move(folder));
    s.store = MakeStore(s.root, s.searchRoots);
}

const std::vector<std::string>& Resources::SearchRoots() { return GetState().searchRoots; }

std::string Resources::DefaultRoot() { return (AppPaths::ExecutableFolder() / "Resources").string(); }
std::string Resources::DefaultGeneratedRoot() { return (AppPaths::ExecutableFolder() / "GeneratedResources").string(); }

std::shared_ptr<Object> Resources::Load(std::string_view path, std::type_index type) {
    PLATFORM_REQUIRE_MAIN_THREAD("Resources.Load");
    return GetState().store->Load(CheckedPath(path), type);
}

Task<std::shared_ptr<Object>> Resources::LoadAsync(std::string path, std::type_index type) {
    PLATFORM_REQUIRE_MAIN_THREAD("Resources.LoadAsync");
    // Checked here, so a bad path fails the call itself rather than its task.
    std::string checked = CheckedPath(path);
    // The task gets the store pointer itself, not the state, so a later SetRoot does not switch a
    // running load to the new folder.
    return detail::AssetStore::LoadAsync(GetState().store, std::move(checked), type);
}

std::vector<std::string> Resources::FindAll(std::string_view folder, std::type_index type) {
    std::string sub = CheckedFolder(folder);
    // No file loader has two meanings: an unregistered type is an error, while a registered type
    // without files to list gives an empty result.
    auto loader = AssetLoaders::FileLoaderOf(type);
    if (!loader) {
        if (!AssetLoaders::Find(type)) throw InvalidOperationException("No asset loader is registered for type '" + AssetLoaders::DisplayName(type) + "'");
        return {};
    }
    const State& s = GetState();
    std::vector<std::string> roots{s.root};
    roots.insert(roots.end(), s.searchRoots.begin(), s.searchRoots.end());
    // The set sorts the paths and merges repeats: "a.png" and "a.jpg", or the same file name in
    // two roots, give one "a", just as Load gives one asset for it.
    std::set<std::string> paths;
    for (const std::string& root : roots) {
        fs::path base = sub.empty() ? fs::path(root) : fs::path(root) / sub;
        std::error_code ec;
        // A root that lacks the folder sets the error code, and the loop is skipped. An error
        // during the walk ends it for that root and keeps the paths found so far.
        fs::recursive_directory_iterator it(base, fs::directory_options::skip_permission_denied, ec);
        for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (!it->is_regular_file(ec)) continue;
            std::string name = it->path().filename().string();
            std::string ext = AssetLoaders::ExtensionOf(name);
            if (ext.empty() || std::find(loader->extensions.begin(), loader->extensions.end(), ext) == loader->extensions.end()) continue;
            // Extensions match case-insensitively, but the file is then found by its exact name.
            if (name.compare(name.size() - ext.size(), ext.size(), ext) != 0) continue;
            // Relative to the root, not to the searched folder, so the result can go straight to
            // Load: "Master/work.csv" under the root becomes "Master/work", even when only
            // "Master" was searched.
            std::string rel = it->path().lexically_relative(root).generic_string();
            rel.resize(rel.size() - ext.size());
            // Leaves out file names that do not form a safe path, such as one with a backslash, so
            // that they do not make LoadAll throw.
            if (IsSafeRelativePath(rel)) paths.insert(std::move(rel));
        }
    }
    return {paths.begin(), paths.end()};
}

// Loads one by one through the cache. An asset that comes back as nullptr is skipped, but an
// exception from a damaged file ends the whole call.
std::vector<std::shared_ptr<Object>> Resources::LoadAll(std::string_view folder, std::type_index type) {
    std::vector<std::shared_ptr<Object>> out;
    for (const std::string& path : FindAll(folder, type))
        if (auto asset = Load(path, type)) out.push_back(std::move(asset));
    return out;
}

bool Resources::Unload(const Object* asset) { return GetState().store->Unload(asset); }

int Resources::UnloadUnusedAssets() {
    State& s = GetState();
    // Cleared before the count of holders matters, so an asset that only a parsed template kept
    // alive can go in this same call. Templates are not part of the returned number.
    s.store->Templates()->Clear();
    int removed = s.store->UnloadUnused();
    for (const auto& bundle : AssetBundle::GetAllLoadedAssetBundles()) removed += bundle->UnloadUnusedAssets();
    // A screen's pictures and tables went just now; the heap would keep their pages for reuse.
    Heap::ReturnFreePages();
    return removed;
}

size_t Resources::CachedCount() { return GetState().store->Count(); }
std::vector<CachedAsset> Resources::CachedAssets() { return GetState().store->Entries(); }
// Looks for a cache entry only and loads nothing, so the path goes in unchecked.
bool Resources::IsCached(std::string_view path, std::type_index type) { return GetState().store->Cached(std::string(path), type) != nullptr; }
bool Resources::Exists(std::string_view path, std::type_index type) {
    // An unsafe path is simply not there, where Load would throw for it.
    if (!IsSafeRelativePath(path)) return false;
    return GetState().store->Exists(std::string(path), type);
}
// Belongs to the current store. After SetRoot or AddSearchRoot a pointer kept from here still
// refers to the old library, so ask again.
std::shared_ptr<TemplateLibrary> Resources::Templates() { return GetState().store->Templates(); }

void Resources::InstallAssetResolver() { SetAssetResolver(ResolveAsset); }

}  // namespace Platform
