#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>
#include "Platform/Core/Object.h"

// Asset decoders by asset type. Resources and asset bundles find the file, then hand its bytes to the
// loader registered for the requested type. Built in: Texture2D (and Texture), Sprite, TextAsset, Material,
// TemplateAsset, AudioClip (a side file "<clip>.meta.json" with {"kind": "music"} streams it). Another
// module adds its own type with AssetLoaders::Register<T>.

namespace Platform {

class TemplateLibrary;

// One file, as a decoder sees it.
struct AssetSource {
    std::string path;        // as asked: a resource path, or a bundle asset path
    std::string sourceName;  // names the file in errors
    std::string assetName;   // the object's name: the file name without its extension
    std::string extension;   // the matched extension, lower case, with its dot (".png", ".template.json")
    std::span<const uint8_t> bytes;
    // A side file "<file><suffix>" ("apple.png" + ".meta.json"), or nothing. Callable on any thread.
    std::function<std::optional<std::vector<uint8_t>>(std::string_view suffix)> readSide;
    // Resolves nested templates by resource path.
    TemplateLibrary* templates = nullptr;
};

struct AssetTypeLoader {
    std::string typeName;                 // as the template asset resolver asks for it
    std::vector<std::string> extensions;  // lower case with the dot, in lookup order
    // Throws an exception naming source.sourceName when the data is damaged.
    std::function<std::shared_ptr<Object>(const AssetSource& source)> decode;
    // False: decode runs on the main thread even for asynchronous loads (only reading goes to a worker).
    bool anyThread = true;
    // An asset made over another asset of the same file (a sprite over its texture): the base is loaded
    // (and cached) first, then derive runs on the main thread with the base file's source (no bytes).
    std::optional<std::type_index> baseType;
    std::function<std::shared_ptr<Object>(const AssetSource& source, const std::shared_ptr<Object>& base)> derive;
};

namespace AssetLoaders {

// Adds or replaces the loader of a type. Thread-safe; usually done once at start-up.
void Register(std::type_index type, AssetTypeLoader loader);
template <class T>
void Register(AssetTypeLoader loader) {
    Register(std::type_index(typeid(T)), std::move(loader));
}
std::shared_ptr<const AssetTypeLoader> Find(std::type_index type);
// By the type name the template resolver passes ("Sprite", "AudioClip").
std::optional<std::type_index> FindTypeByName(std::string_view typeName);
// The loader whose files a derived loader reads (itself when it is not derived); nullptr for a broken chain.
std::shared_ptr<const AssetTypeLoader> FileLoaderOf(std::type_index type);

// The registered type name, else the C++ name, for messages.
std::string DisplayName(std::type_index type);

// The extension of a file name as loaders see it: the longest registered extension it ends with
// (".template.json" beats ".json"; ".meta.json" marks side files), else its last ".xxx"; lower case.
std::string ExtensionOf(std::string_view fileName);
// Side files describe another file and are never assets themselves.
inline constexpr std::string_view kMetaSuffix = ".meta.json";
bool IsSideFile(std::string_view fileName);

}  // namespace AssetLoaders

}  // namespace Platform
