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

class TemplateLibrary;

// Built-in resources: the files under the Resources folder next to the executable, loaded by path
// without extension ("Master/work", "common_sprite/apple") as a typed asset:
//   Sprite, Texture2D, Texture   .png .jpg .jpeg; a sprite's pivot, pixels per unit and border come from
//                                "<file>.meta.json" {"pivot": [x, y], "pixelsPerUnit": 100, "border": [l, b, r, t]}
//                                (default: centre, 100, none); the sprite and the texture of a path share pixels
//   TextAsset                    .txt .json .bytes .csv .tsv .xml .yaml .html .htm .md .gz
//   TemplateAsset                .template.json, .scene.json
//   AudioClip                    .ogg .wav
// and any type registered with AssetLoaders. Loaded assets are cached by (path, type), so two loads give
// one object, until Unload or UnloadUnusedAssets lets go of them. Main thread only.
//
// A missing asset is nullptr, never an exception; a damaged file throws an exception naming the file.
// Paths are checked: "..", ".", empty segments, absolute paths and backslashes throw UnsafeResourcePathException.
class Resources {
public:
    Resources() = delete;

    // Points loading at another folder (tests); forgets every cached asset and parsed template. Loads
    // still in flight end with nullptr.
    static void SetRoot(std::string folder);
    static const std::string& Root();
    // "<folder of the executable>/Resources".
    static std::string DefaultRoot();
    // Folders searched after the root, in order, for files the root does not have: the pictures the
    // build renders go to "<folder of the executable>/GeneratedResources", searched by default.
    // SetRoot forgets them (a test's root stands alone); add them again after it where wanted.
    static void AddSearchRoot(std::string folder);
    static const std::vector<std::string>& SearchRoots();
    static std::string DefaultGeneratedRoot();

    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(Load(path, std::type_index(typeid(T))));
    }
    static std::shared_ptr<Object> Load(std::string_view path, std::type_index type);

    // Reads and decodes on a worker where the type allows it (textures, text, audio); caching and
    // templates stay on the main thread. Needs a running engine. A texture goes to the GPU at its first draw.
    template <class T>
    static Task<std::shared_ptr<T>> LoadAsync(std::string path) {
        return detail::CastAssetTask<T>(LoadAsync(std::move(path), std::type_index(typeid(T))));
    }
    static Task<std::shared_ptr<Object>> LoadAsync(std::string path, std::type_index type);

    // Every asset of the type under folder and its subfolders ("" for all), ordered by path.
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> out;
        for (auto& o : LoadAll(folder, std::type_index(typeid(T))))
            if (auto t = std::dynamic_pointer_cast<T>(o)) out.push_back(std::move(t));
        return out;
    }
    static std::vector<std::shared_ptr<Object>> LoadAll(std::string_view folder, std::type_index type);
    // The resource paths LoadAll would load.
    static std::vector<std::string> FindAll(std::string_view folder, std::type_index type);

    // Forgets one asset (every type it is cached as); holders keep their object. False when not cached.
    static bool Unload(const Object* asset);
    // Forgets the assets nobody outside the cache holds, here and in every loaded bundle, and the parsed
    // templates, and hands the heap's free pages back to the system; returns how many asset entries went.
    static int UnloadUnusedAssets();

    // Inspection.
    static size_t CachedCount();
    static std::vector<CachedAsset> CachedAssets();
    template <class T>
    static bool IsCached(std::string_view path) {
        return IsCached(path, std::type_index(typeid(T)));
    }
    static bool IsCached(std::string_view path, std::type_index type);
    // A file of that type is there for the path (or the asset is cached); nothing is read.
    template <class T>
    static bool Exists(std::string_view path) {
        return Exists(path, std::type_index(typeid(T)));
    }
    static bool Exists(std::string_view path, std::type_index type);

    // Templates and scenes by resource path, for nested templates and scene registration.
    static std::shared_ptr<TemplateLibrary> Templates();

    // Lets template fields of asset type (Sprite, Texture2D, AudioClip, TextAsset, ...) load by resource
    // path. Done at start-up already; call again after replacing the resolver to restore it.
    static void InstallAssetResolver();
};

}  // namespace Platform
