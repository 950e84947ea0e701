/*
 * Keeps one process-wide table of asset decoders, keyed by type, with a list of the file
 * extensions they claim. The table fills itself with the built-in loaders on first use, and later
 * registrations add to it or replace entries. Access to the table goes through one mutex, while
 * loaders are handed out as shared pointers and used after the lock is released.
 */
#include "Platform/Resources/AssetLoaders.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cxxabi.h>
#include <map>
#include <mutex>

namespace Platform {

namespace detail {
// Defined with the decoders they use.
std::vector<std::pair<std::type_index, AssetTypeLoader>> BuiltinAssetLoaders();
}  // namespace detail

namespace AssetLoaders {

namespace {

// The constructor needs no lock, as it runs inside the initialisation of the static in Get. For
// the same reason BuiltinAssetLoaders must not call back into this registry.
struct Registry {
    std::mutex mutex;
    std::map<std::type_index, std::shared_ptr<const AssetTypeLoader>> loaders;
    std::vector<std::string> extensions;  // every registered one, longest first

    Registry() {
        for (auto& [type, loader] : detail::BuiltinAssetLoaders()) Add(type, std::move(loader));
    }
    // Callers hold the mutex, except the constructor. Replacing a loader swaps the pointer, so
    // code still using the old one keeps it alive.
    void Add(std::type_index type, AssetTypeLoader loader) {
        for (std::string& e : loader.extensions) std::transform(e.begin(), e.end(), e.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        loaders[type] = std::make_shared<const AssetTypeLoader>(std::move(loader));
        // Rebuilt from nothing each time, so the extensions of a replaced loader disappear unless
        // another loader claims them. The side-file suffix is present whatever is registered.
        extensions = {std::string(kMetaSuffix)};
        for (auto& [t, l] : loaders) extensions.insert(extensions.end(), l->extensions.begin(), l->extensions.end());
        // ExtensionOf takes the first match, so ".template.json" has to come before ".json".
        std::sort(extensions.begin(), extensions.end(), [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
        extensions.erase(std::unique(extensions.begin(), extensions.end()), extensions.end());
    }
};

Registry& Get() {
    static Registry registry;
    return registry;
}

// The size test comes first, since the start position would otherwise lie before the beginning of
// s.
bool EndsWithNoCase(std::string_view s, std::string_view suffix) {
    if (s.size() < suffix.size()) return false;
    return std::equal(suffix.begin(), suffix.end(), s.end() - suffix.size(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b)); });
}

}  // namespace

void Register(std::type_index type, AssetTypeLoader loader) {
    Registry& r = Get();
    std::lock_guard lock(r.mutex);
    r.Add(type, std::move(loader));
}

std::shared_ptr<const AssetTypeLoader> Find(std::type_index type) {
    Registry& r = Get();
    std::lock_guard lock(r.mutex);
    auto it = r.loaders.find(type);
    return it == r.loaders.end() ? nullptr : it->second;
}

std::optional<std::type_index> FindTypeByName(std::string_view typeName) {
    Registry& r = Get();
    std::lock_guard lock(r.mutex);
    // The comparison is exact, case included. If two types share a name, the first in type_index
    // order wins.
    for (auto& [type, loader] : r.loaders)
        if (loader->typeName == typeName) return type;
    return std::nullopt;
}

// Find locks anew at each step, so this must not be called with the mutex held. A sprite over a
// texture takes one step. Two loaders naming each other as base still have a baseType after 8
// steps and give nullptr, as does a base that is not registered.
std::shared_ptr<const AssetTypeLoader> FileLoaderOf(std::type_index type) {
    auto loader = Find(type);
    // A short walk: chains are one step in practice; the bound stops a loop of registrations.
    for (int depth = 0; loader && loader->baseType && depth < 8; ++depth) loader = Find(*loader->baseType);
    return loader && !loader->baseType ? loader : nullptr;
}

std::string DisplayName(std::type_index type) {
    if (auto loader = Find(type)) return loader->typeName;
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    // __cxa_demangle allocates with malloc; name already has its own copy, and freeing null is
    // harmless.
    std::free(demangled);
    return name;
}

std::string ExtensionOf(std::string_view fileName) {
    // Folders are cut off first, so the dot in "v1.2/readme" is not taken for an extension.
    if (size_t slash = fileName.rfind('/'); slash != std::string_view::npos) fileName.remove_prefix(slash + 1);
    Registry& r = Get();
    {
        std::lock_guard lock(r.mutex);
        for (const std::string& e : r.extensions)
            if (fileName.size() > e.size() && EndsWithNoCase(fileName, e)) return e;
    }
    size_t dot = fileName.rfind('.');
    // A name whose only dot is its first character has no extension, matching the loop above,
    // which wants at least one character before the suffix.
    if (dot == std::string_view::npos || dot == 0) return {};
    std::string e(fileName.substr(dot));
    std::transform(e.begin(), e.end(), e.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return e;
}

bool IsSideFile(std::string_view fileName) { return fileName.size() > kMetaSuffix.size() && EndsWithNoCase(fileName, kMetaSuffix); }

}  // namespace AssetLoaders

}  // namespace Platform
