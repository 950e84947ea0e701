#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>
#include "Base/Scripts/System/AssetLoader/Internal/LoadObjectHandle.h"
#include "Packages/Sorvel.Library/Runtime/AssetReference/IAssetLoaderHandle.h"
#include "Packages/Sorvel.Library/Runtime/AssetReference/IReadOnlyLoadObjectReferenceData.h"
#include "Platform/Core/EngineLocal.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/WhenAll.h"

namespace Platform {
class Component;
class Node;
}  // namespace Platform

namespace Sorvel {
class AssetLoaderLogger;
}

namespace MyProject {

// The one door for run-time asset loads: built-in resources, assets inside asset bundles (bundle files
// or on-demand asset packs) and a development-only source. Loads are shared and counted per path: one
// load per path at a time, one object for every caller, unloaded when the last handle goes. Handles
// bound to an owner are released when the owner is destroyed. A missing asset loads as nullptr.
// Main thread only.
class AssetLoader final {
public:
    AssetLoader() = delete;

    template <class T>
    using Handle = std::shared_ptr<Sorvel::IAssetLoaderHandle<T>>;
    using ReferenceEntries = std::vector<std::shared_ptr<const Sorvel::IReadOnlyLoadObjectReferenceData>>;

    // A built-in path from a table's picture file name ("work_thumbnail/x.png" -> "work_thumbnail/x").
    static std::string ResourcesPathOf(const std::string& assetPath);

    // Built-in resources by resource path (no extension). The owner overloads throw
    // OperationCanceledException for a missing or destroyed owner, before any handle exists.
    template <class T>
    static Handle<T> LoadFromResourcesAsync(const Platform::Component* owner, const std::string& assetPath, bool withLog = true) {
        return LoadFromResourcesAsync<T>(assetPath, OwnerToken(owner), withLog);
    }
    template <class T>
    static Handle<T> LoadFromResourcesAsync(Platform::Node* owner, const std::string& assetPath, bool withLog = true) {
        return LoadFromResourcesAsync<T>(assetPath, OwnerToken(owner), withLog);
    }
    template <class T>
    static Handle<T> LoadFromResourcesAsync(const std::string& assetPath, Platform::CancellationToken token, bool withLog = true) {
        return Typed<T>(MakeResourcesHandle(assetPath, std::move(token), withLog, typeid(T), &IsObjectOfType<T>));
    }

    // Assets inside bundles by their path under the bundles' asset root, with extension. A path the
    // bundle index does not know throws here, before any handle exists.
    template <class T>
    static Handle<T> LoadFromAssetBundleAsync(const Platform::Component* owner, const std::string& assetPath, bool withLog = true) {
        return LoadFromAssetBundleAsync<T>(assetPath, OwnerToken(owner), withLog);
    }
    template <class T>
    static Handle<T> LoadFromAssetBundleAsync(Platform::Node* owner, const std::string& assetPath, bool withLog = true) {
        return LoadFromAssetBundleAsync<T>(assetPath, OwnerToken(owner), withLog);
    }
    template <class T>
    static Handle<T> LoadFromAssetBundleAsync(const std::string& assetPath, Platform::CancellationToken token, bool withLog = true) {
        return Typed<T>(MakeAssetBundleHandle(assetPath, std::move(token), withLog, typeid(T), &IsObjectOfType<T>));
    }

    // One object per path, in path order, all bound to the owner; nullptr where an asset is missing.
    template <class T>
    static Platform::Task<std::vector<std::shared_ptr<T>>> LoadAllFromAssetBundleAsync(const Platform::Component* owner,
                                                                                      std::vector<std::string> assetPaths, bool withLog = true) {
        std::vector<Platform::Task<std::shared_ptr<T>>> loads;
        loads.reserve(assetPaths.size());
        for (const std::string& path : assetPaths) loads.push_back(LoadFromAssetBundleAsync<T>(owner, path, withLog)->Task());
        auto all = Platform::WhenAll(std::move(loads));
        co_return co_await all;
    }
    template <class T>
    static Platform::Task<std::vector<std::shared_ptr<T>>> LoadAllFromResourcesAsync(const Platform::Component* owner,
                                                                                    std::vector<std::string> assetPaths, bool withLog = true) {
        std::vector<Platform::Task<std::shared_ptr<T>>> loads;
        loads.reserve(assetPaths.size());
        for (const std::string& path : assetPaths) loads.push_back(LoadFromResourcesAsync<T>(owner, path, withLog)->Task());
        auto all = Platform::WhenAll(std::move(loads));
        co_return co_await all;
    }

    // Hooks installed at the engine's start-up; each engine has its own (hooks, flag, loggers and lists).
    // The bundle file path that holds an asset (required for bundle loads).
    static Platform::EngineLocal<std::function<std::string(const std::string& assetPath)>> OnGetAssetBundlePathFromAssetPath;
    // In a development run: load from bundles (true) or from the development-only source.
    static Platform::EngineLocal<std::function<bool()>> OnIsUseAssetBundleInEditor;
    // The root folder of the assets inside bundles.
    static Platform::EngineLocal<std::function<std::string()>> OnGetAssetInAssetBundleBasePath;
    // Bundles from on-demand asset packs (true, also when unset) or from bundle files.
    static Platform::EngineLocal<std::function<bool()>> OnIsUseAssetPack;

    // A development run (the editor's counterpart); off in the app.
    static Platform::EngineLocal<bool> IsEditor;

    // One optional logger per list.
    static Platform::EngineLocal<std::shared_ptr<Sorvel::AssetLoaderLogger>> LoadAssetInResourcesLogger;
    static Platform::EngineLocal<std::shared_ptr<Sorvel::AssetLoaderLogger>> LoadAssetInAssetBundleLogger;
    static Platform::EngineLocal<std::shared_ptr<Sorvel::AssetLoaderLogger>> LoadAssetBundleInStreamingAssetsLogger;
    static Platform::EngineLocal<std::shared_ptr<Sorvel::AssetLoaderLogger>> LoadAssetBundleInAssetPackLogger;
    static Platform::EngineLocal<std::shared_ptr<Sorvel::AssetLoaderLogger>> LoadAssetInAssetDatabaseLogger;

    // Inspection of the running engine's five lists (empty with no engine).
    static ReferenceEntries LoadAssetBundleInStreamingAssetsReferenceList();
    static ReferenceEntries LoadAssetBundleInAssetPackReferenceList();
    static ReferenceEntries LoadAssetInAssetBundleReferenceList();
    static ReferenceEntries LoadAssetInAssetDatabaseReferenceList();
    static ReferenceEntries LoadAssetInResourcesReferenceList();
    static int LoadAssetBundleInStreamingAssetsReferenceCount();
    static int LoadAssetBundleInAssetPackReferenceCount();
    static int LoadAssetInAssetBundleReferenceCount();
    static int LoadAssetInAssetDatabaseReferenceCount();
    static int LoadAssetInResourcesReferenceCount();

private:
    using TypeCheck = LoadObjectHandleBase::TypeCheck;

    template <class T>
    static Handle<T> Typed(std::shared_ptr<LoadObjectHandleBase> core) {
        return std::make_shared<LoadObjectHandle<T>>(std::move(core));
    }
    static Platform::CancellationToken OwnerToken(const Platform::Component* owner);
    static Platform::CancellationToken OwnerToken(Platform::Node* owner);
    static std::shared_ptr<LoadObjectHandleBase> MakeResourcesHandle(const std::string& assetPath, Platform::CancellationToken token,
                                                                     bool withLog, std::type_index type, TypeCheck isType);
    static std::shared_ptr<LoadObjectHandleBase> MakeAssetBundleHandle(const std::string& assetPath, Platform::CancellationToken token,
                                                                       bool withLog, std::type_index type, TypeCheck isType);
    static std::shared_ptr<LoadObjectHandleBase> MakeBundleHandle(const std::string& assetPath, Platform::CancellationToken token, bool withLog);
};

}  // namespace MyProject
