/*
 * Turns a load request into a handle, choosing the source, the reference list and the logger that
 * go with it. The public templates in the header reduce an owner to a cancellation token and call
 * MakeResourcesHandle or MakeAssetBundleHandle. The second either takes the development source or
 * builds two handles: one for the bundle, through MakeBundleHandle, and one for the asset, which
 * is given the first. Hooks, flag, loggers and lists belong to the engine, so hooks must be
 * installed before the first load that needs them. The reference queries only read the lists and
 * work without an engine.
 */
#include "Base/Scripts/System/AssetLoader/AssetLoader.h"

#include "Base/Scripts/System/AssetLoader/Internal/LoadAssetBundleInAssetPackHandle.h"
#include "Base/Scripts/System/AssetLoader/Internal/LoadAssetBundleInStreamingAssetsHandle.h"
#include "Base/Scripts/System/AssetLoader/Internal/LoadAssetInAssetBundleHandle.h"
#include "Base/Scripts/System/AssetLoader/Internal/LoadAssetInAssetDatabaseHandle.h"
#include "Base/Scripts/System/AssetLoader/Internal/LoadAssetInResourcesHandle.h"
#include "Packages/Sorvel.AssetLoaderLogger/Runtime/AssetLoaderLogger.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskOwner.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Resources/AssetBundle.h"

namespace MyProject {

namespace {
// The running engine's five lists: what one run loaded is counted and released in that run.
struct ReferenceLists final : Platform::EngineSystem {
    // One list per source, so the same path loaded from two sources is counted apart. They are
    // shared pointers because the data of each handle is given its list.
    std::shared_ptr<AssetReferenceList> streamingAssets = std::make_shared<AssetReferenceList>();
    std::shared_ptr<AssetReferenceList> assetPack = std::make_shared<AssetReferenceList>();
    std::shared_ptr<AssetReferenceList> assetInAssetBundle = std::make_shared<AssetReferenceList>();
    std::shared_ptr<AssetReferenceList> assetDatabase = std::make_shared<AssetReferenceList>();
    std::shared_ptr<AssetReferenceList> resources = std::make_shared<AssetReferenceList>();
};
ReferenceLists& Lists() { return Platform::Engine::Current().GetSystem<ReferenceLists>(); }
// Inspection with no engine, or before any load, sees empty lists.
template <class F>
auto Inspect(std::shared_ptr<AssetReferenceList> ReferenceLists::*list, F read) {
    Platform::Engine* engine = Platform::Engine::CurrentOrNull();
    ReferenceLists* lists = engine ? engine->FindSystem<ReferenceLists>() : nullptr;
    // The result is returned by value, so nothing refers to the temporary empty list after the
    // call.
    return lists ? read(*(lists->*list)) : read(AssetReferenceList());
}
AssetLoader::ReferenceEntries EntriesOf(std::shared_ptr<AssetReferenceList> ReferenceLists::*list) {
    return Inspect(list, [](const AssetReferenceList& l) { return l.Entries(); });
}
int CountOf(std::shared_ptr<AssetReferenceList> ReferenceLists::*list) {
    return Inspect(list, [](const AssetReferenceList& l) { return l.Count(); });
}

// Gives "icons" for "bundles/icons" and a path without a slash unchanged. It names asset packs, so
// "ui/icons" and "map/icons" would both ask for the pack "icons": with packs, bundle file names
// must differ across folders.
std::string LastPathComponent(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

// Unset hooks have different effects: no base path counts as empty, no editor hook means the
// development source when IsEditor is on, no pack hook means asset packs, and no bundle path hook
// makes MakeBundleHandle throw.
Platform::EngineLocal<std::function<std::string(const std::string&)>> AssetLoader::OnGetAssetBundlePathFromAssetPath;
Platform::EngineLocal<std::function<bool()>> AssetLoader::OnIsUseAssetBundleInEditor;
Platform::EngineLocal<std::function<std::string()>> AssetLoader::OnGetAssetInAssetBundleBasePath;
Platform::EngineLocal<std::function<bool()>> AssetLoader::OnIsUseAssetPack;
Platform::EngineLocal<bool> AssetLoader::IsEditor = false;

Platform::EngineLocal<std::shared_ptr<Sorvel::AssetLoaderLogger>> AssetLoader::LoadAssetInResourcesLogger;
Platform::EngineLocal<std::shared_ptr<Sorvel::AssetLoaderLogger>> AssetLoader::LoadAssetInAssetBundleLogger;
Platform::EngineLocal<std::shared_ptr<Sorvel::AssetLoaderLogger>> AssetLoader::LoadAssetBundleInStreamingAssetsLogger;
Platform::EngineLocal<std::shared_ptr<Sorvel::AssetLoaderLogger>> AssetLoader::LoadAssetBundleInAssetPackLogger;
Platform::EngineLocal<std::shared_ptr<Sorvel::AssetLoaderLogger>> AssetLoader::LoadAssetInAssetDatabaseLogger;

AssetLoader::ReferenceEntries AssetLoader::LoadAssetBundleInStreamingAssetsReferenceList() { return EntriesOf(&ReferenceLists::streamingAssets); }
AssetLoader::ReferenceEntries AssetLoader::LoadAssetBundleInAssetPackReferenceList() { return EntriesOf(&ReferenceLists::assetPack); }
AssetLoader::ReferenceEntries AssetLoader::LoadAssetInAssetBundleReferenceList() { return EntriesOf(&ReferenceLists::assetInAssetBundle); }
AssetLoader::ReferenceEntries AssetLoader::LoadAssetInAssetDatabaseReferenceList() { return EntriesOf(&ReferenceLists::assetDatabase); }
AssetLoader::ReferenceEntries AssetLoader::LoadAssetInResourcesReferenceList() { return EntriesOf(&ReferenceLists::resources); }
int AssetLoader::LoadAssetBundleInStreamingAssetsReferenceCount() { return CountOf(&ReferenceLists::streamingAssets); }
int AssetLoader::LoadAssetBundleInAssetPackReferenceCount() { return CountOf(&ReferenceLists::assetPack); }
int AssetLoader::LoadAssetInAssetBundleReferenceCount() { return CountOf(&ReferenceLists::assetInAssetBundle); }
int AssetLoader::LoadAssetInAssetDatabaseReferenceCount() { return CountOf(&ReferenceLists::assetDatabase); }
int AssetLoader::LoadAssetInResourcesReferenceCount() { return CountOf(&ReferenceLists::resources); }

Platform::CancellationToken AssetLoader::OwnerToken(const Platform::Component* owner) { return Sorvel::TaskOwner(owner).RequireDestroyToken(); }
Platform::CancellationToken AssetLoader::OwnerToken(Platform::Node* owner) { return Sorvel::TaskOwner(owner).RequireDestroyToken(); }

// Tables name built-in pictures by their file ("work_thumbnail/x.png"); built-in paths carry no extension.
std::string AssetLoader::ResourcesPathOf(const std::string& assetPath) {
    // At most one ending goes, and case counts: "a.png.jpg" gives "a.png", "a.PNG" stays. A name
    // that is nothing but ".png" stays too, since the size must be greater than the ending's.
    for (std::string_view ext : {".png", ".jpg", ".jpeg"})
        if (assetPath.size() > ext.size() && assetPath.compare(assetPath.size() - ext.size(), ext.size(), ext) == 0)
            return assetPath.substr(0, assetPath.size() - ext.size());
    return assetPath;
}

std::shared_ptr<LoadObjectHandleBase> AssetLoader::MakeResourcesHandle(const std::string& assetPath, Platform::CancellationToken token,
                                                                       bool withLog, std::type_index type, TypeCheck isType) {
    // The ending is stripped before the path enters the data, so "x.png" and "x" are one path to
    // the reference list.
    LoadObjectHandleData data{ResourcesPathOf(assetPath), std::move(token), Lists().resources, LoadAssetInResourcesLogger, withLog};
    return LoadObjectHandleBase::Create<LoadAssetInResourcesHandle>(std::move(data), type, isType);
}

std::shared_ptr<LoadObjectHandleBase> AssetLoader::MakeAssetBundleHandle(const std::string& assetPath, Platform::CancellationToken token,
                                                                         bool withLog, std::type_index type, TypeCheck isType) {
    std::string basePath = OnGetAssetInAssetBundleBasePath ? OnGetAssetInAssetBundleBasePath() : std::string();
    // The slash is put in here: base "Root" and "ui/a.png" give "Root/ui/a.png", so the hook
    // should return its folder without a trailing one.
    std::string fullPath = basePath + "/" + assetPath;

    // Needs IsEditor on and the hook unset or false. It returns before any bundle is sought, so
    // development loads work without the bundle path hook.
    if (IsEditor && !(OnIsUseAssetBundleInEditor && OnIsUseAssetBundleInEditor())) {
        // Never cancelled nor released by an owner: development loads live for the run.
        LoadObjectHandleData data{fullPath, Platform::CancellationToken::None(), Lists().assetDatabase, LoadAssetInAssetDatabaseLogger, withLog};
        return LoadObjectHandleBase::Create<LoadAssetInAssetDatabaseHandle>(std::move(data), type, isType);
    }

    // The token is copied, not moved, because the bundle handle needs it as well: one cancellation
    // reaches both loads.
    LoadObjectHandleData data{fullPath, token, Lists().assetInAssetBundle, LoadAssetInAssetBundleLogger, withLog};
    // The bundle is looked up by the asset path without the base folder. If this throws, no asset
    // handle has been made yet.
    std::shared_ptr<LoadObjectHandleBase> bundleHandle = MakeBundleHandle(assetPath, token, withLog);
    return LoadObjectHandleBase::Create<LoadAssetInAssetBundleHandle>(std::move(data), type, isType, std::move(bundleHandle));
}

std::shared_ptr<LoadObjectHandleBase> AssetLoader::MakeBundleHandle(const std::string& assetPath, Platform::CancellationToken token, bool withLog) {
    // False only when the hook is installed and answers false.
    const bool useAssetPack = !(OnIsUseAssetPack && !OnIsUseAssetPack());
    if (!OnGetAssetBundlePathFromAssetPath)
        throw Platform::InvalidOperationException("AssetLoader.OnGetAssetBundlePathFromAssetPath is not installed: cannot load '" + assetPath + "'");
    std::string bundlePath = OnGetAssetBundlePathFromAssetPath(assetPath);
    // The bundle handle is given the bundle type whatever type the caller asked for; that type
    // goes to the asset's own handle.
    const TypeCheck isBundle = &IsObjectOfType<Platform::AssetBundle>;
    const std::type_index bundleType = typeid(Platform::AssetBundle);

    if (!useAssetPack) {
        LoadObjectHandleData data{bundlePath, std::move(token), Lists().streamingAssets, LoadAssetBundleInStreamingAssetsLogger, withLog};
        return LoadObjectHandleBase::Create<LoadAssetBundleInStreamingAssetsHandle>(std::move(data), bundleType, isBundle);
    }
    // A pack is named like the bundle file it carries.
    LoadObjectHandleData data{LastPathComponent(bundlePath), std::move(token), Lists().assetPack, LoadAssetBundleInAssetPackLogger, withLog};
    return LoadObjectHandleBase::Create<LoadAssetBundleInAssetPackHandle>(std::move(data), bundleType, isBundle);
}

}  // namespace MyProject
