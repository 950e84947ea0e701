#include "Base/Scripts/System/AssetLoader/AssetLoader.h"

#include "Base/Scripts/System/AssetLoader/Internal/LoadAssetBundleInAssetPackHandle.h"
#include "Base/Scripts/System/AssetLoader/Internal/LoadAssetBundleInStreamingAssetsHandle.h"
#include "Base/Scripts/System/AssetLoader/Internal/LoadAssetInAssetBundleHandle.h"
#include "Base/Scripts/System/AssetLoader/Internal/LoadAssetInAssetDatabaseHandle.h"
#include "Base/Scripts/System/AssetLoader/Internal/LoadAssetInResourcesHandle.h"
#include "Packages/Sorvel.AssetLoaderLogger/Runtime/AssetLoaderLogger.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskOwner.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Resources/AssetBundle.h"

namespace MyProject {

namespace {
// Kept for the process; function statics so that they exist before any static initialiser loads.
AssetReferenceList& StreamingAssetsList() {
    static AssetReferenceList list;
    return list;
}
AssetReferenceList& AssetPackList() {
    static AssetReferenceList list;
    return list;
}
AssetReferenceList& AssetInAssetBundleList() {
    static AssetReferenceList list;
    return list;
}
AssetReferenceList& AssetDatabaseList() {
    static AssetReferenceList list;
    return list;
}
AssetReferenceList& ResourcesList() {
    static AssetReferenceList list;
    return list;
}

std::string LastPathComponent(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

std::function<std::string(const std::string&)> AssetLoader::OnGetAssetBundlePathFromAssetPath;
std::function<bool()> AssetLoader::OnIsUseAssetBundleInEditor;
std::function<std::string()> AssetLoader::OnGetAssetInAssetBundleBasePath;
std::function<bool()> AssetLoader::OnIsUseAssetPack;
bool AssetLoader::IsEditor = false;

std::shared_ptr<Sorvel::AssetLoaderLogger> AssetLoader::LoadAssetInResourcesLogger;
std::shared_ptr<Sorvel::AssetLoaderLogger> AssetLoader::LoadAssetInAssetBundleLogger;
std::shared_ptr<Sorvel::AssetLoaderLogger> AssetLoader::LoadAssetBundleInStreamingAssetsLogger;
std::shared_ptr<Sorvel::AssetLoaderLogger> AssetLoader::LoadAssetBundleInAssetPackLogger;
std::shared_ptr<Sorvel::AssetLoaderLogger> AssetLoader::LoadAssetInAssetDatabaseLogger;

AssetLoader::ReferenceEntries AssetLoader::LoadAssetBundleInStreamingAssetsReferenceList() { return StreamingAssetsList().Entries(); }
AssetLoader::ReferenceEntries AssetLoader::LoadAssetBundleInAssetPackReferenceList() { return AssetPackList().Entries(); }
AssetLoader::ReferenceEntries AssetLoader::LoadAssetInAssetBundleReferenceList() { return AssetInAssetBundleList().Entries(); }
AssetLoader::ReferenceEntries AssetLoader::LoadAssetInAssetDatabaseReferenceList() { return AssetDatabaseList().Entries(); }
AssetLoader::ReferenceEntries AssetLoader::LoadAssetInResourcesReferenceList() { return ResourcesList().Entries(); }
int AssetLoader::LoadAssetBundleInStreamingAssetsReferenceCount() { return StreamingAssetsList().Count(); }
int AssetLoader::LoadAssetBundleInAssetPackReferenceCount() { return AssetPackList().Count(); }
int AssetLoader::LoadAssetInAssetBundleReferenceCount() { return AssetInAssetBundleList().Count(); }
int AssetLoader::LoadAssetInAssetDatabaseReferenceCount() { return AssetDatabaseList().Count(); }
int AssetLoader::LoadAssetInResourcesReferenceCount() { return ResourcesList().Count(); }

Platform::CancellationToken AssetLoader::OwnerToken(const Platform::Component* owner) { return Sorvel::TaskOwner(owner).RequireDestroyToken(); }
Platform::CancellationToken AssetLoader::OwnerToken(Platform::Node* owner) { return Sorvel::TaskOwner(owner).RequireDestroyToken(); }

std::shared_ptr<LoadObjectHandleBase> AssetLoader::MakeResourcesHandle(const std::string& assetPath, Platform::CancellationToken token,
                                                                       bool withLog, std::type_index type, TypeCheck isType) {
    LoadObjectHandleData data{assetPath, std::move(token), &ResourcesList(), LoadAssetInResourcesLogger, withLog};
    return LoadObjectHandleBase::Create<LoadAssetInResourcesHandle>(std::move(data), type, isType);
}

std::shared_ptr<LoadObjectHandleBase> AssetLoader::MakeAssetBundleHandle(const std::string& assetPath, Platform::CancellationToken token,
                                                                         bool withLog, std::type_index type, TypeCheck isType) {
    std::string basePath = OnGetAssetInAssetBundleBasePath ? OnGetAssetInAssetBundleBasePath() : std::string();
    std::string fullPath = basePath + "/" + assetPath;

    if (IsEditor && !(OnIsUseAssetBundleInEditor && OnIsUseAssetBundleInEditor())) {
        // Never cancelled nor released by an owner: development loads live for the run.
        LoadObjectHandleData data{fullPath, Platform::CancellationToken::None(), &AssetDatabaseList(), LoadAssetInAssetDatabaseLogger, withLog};
        return LoadObjectHandleBase::Create<LoadAssetInAssetDatabaseHandle>(std::move(data), type, isType);
    }

    LoadObjectHandleData data{fullPath, token, &AssetInAssetBundleList(), LoadAssetInAssetBundleLogger, withLog};
    std::shared_ptr<LoadObjectHandleBase> bundleHandle = MakeBundleHandle(assetPath, token, withLog);
    return LoadObjectHandleBase::Create<LoadAssetInAssetBundleHandle>(std::move(data), type, isType, std::move(bundleHandle));
}

std::shared_ptr<LoadObjectHandleBase> AssetLoader::MakeBundleHandle(const std::string& assetPath, Platform::CancellationToken token, bool withLog) {
    const bool useAssetPack = !(OnIsUseAssetPack && !OnIsUseAssetPack());
    if (!OnGetAssetBundlePathFromAssetPath)
        throw Platform::InvalidOperationException("AssetLoader.OnGetAssetBundlePathFromAssetPath is not installed: cannot load '" + assetPath + "'");
    std::string bundlePath = OnGetAssetBundlePathFromAssetPath(assetPath);
    const TypeCheck isBundle = &IsObjectOfType<Platform::AssetBundle>;
    const std::type_index bundleType = typeid(Platform::AssetBundle);

    if (!useAssetPack) {
        LoadObjectHandleData data{bundlePath, std::move(token), &StreamingAssetsList(), LoadAssetBundleInStreamingAssetsLogger, withLog};
        return LoadObjectHandleBase::Create<LoadAssetBundleInStreamingAssetsHandle>(std::move(data), bundleType, isBundle);
    }
    // A pack is named like the bundle file it carries.
    LoadObjectHandleData data{LastPathComponent(bundlePath), std::move(token), &AssetPackList(), LoadAssetBundleInAssetPackLogger, withLog};
    return LoadObjectHandleBase::Create<LoadAssetBundleInAssetPackHandle>(std::move(data), bundleType, isBundle);
}

}  // namespace MyProject
