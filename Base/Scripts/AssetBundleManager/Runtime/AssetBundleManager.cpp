/*
 * Keeps the bundle index in a system of the running engine and fills it from gzipped JSON.
 * InitializeAsync gets the bytes through LoadJsonAsync, unpacks and parses them and puts the
 * result in place; the name lookup and GetJson then read that list. Await the first
 * InitializeAsync before a lookup, because the initialised flag is already true while the read is
 * under way.
 */
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleManager.h"

#include <utility>
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleSetting.h"
#include "Packages/Sorvel.AssetInAssetBundleDataList/Runtime/AssetInAssetBundleDataList.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskOwner.h"
#include "Platform/Core/Engine.h"
#include "Platform/Resources/FileBytes.h"
#include "Platform/Resources/Gzip.h"

namespace MyProject {

namespace {
// The running engine's index: each run reads its own.
struct Index final : Platform::EngineSystem {
    Sorvel::AssetInAssetBundleDataList list;
    bool isInitialized = false;
};
Index& CurrentIndex() { return Platform::Engine::Current().GetSystem<Index>(); }
}  // namespace

Sorvel::AssetInAssetBundleDataList& AssetBundleManager::List() { return CurrentIndex().list; }

// Can be asked with no engine running or before the index system exists; both give false.
bool AssetBundleManager::IsInitialized() {
    Platform::Engine* engine = Platform::Engine::CurrentOrNull();
    Index* index = engine ? engine->FindSystem<Index>() : nullptr;
    return index && index->isInitialized;
}

Platform::Task<> AssetBundleManager::InitializeAsync(const Platform::Component* component) {
    Index& index = CurrentIndex();
    if (AssetBundleSetting::IsNotUseAssetBundle() || index.isInitialized) co_return;
    // Set before the read: a second caller does not read again.
    index.isInitialized = true;
    try {
        const std::string& path = AssetBundleSetting::AssetInAssetBundleDataListJsonPath();
        Platform::Task<std::vector<uint8_t>> read = LoadJsonAsync(path, component);
        std::vector<uint8_t> bytes = co_await read;
        std::string json = Platform::Gzip::DecompressText(bytes, path);
        // Assigned only after reading, unpacking and parsing have succeeded, so a failure leaves
        // the former list untouched.
        List() = Sorvel::AssetInAssetBundleDataList::FromJson(json, path);
    } catch (...) {
        // Reporting success to the next caller would hide the failure until every bundle load fails.
        index.isInitialized = false;
        // The caller whose read failed still gets the exception.
        throw;
    }
}

// The path is taken by value so that the coroutine owns its text and does not depend on the
// caller's string. Cancellation is looked at once, before the file is read.
Platform::Task<std::vector<uint8_t>> AssetBundleManager::LoadJsonAsync(std::string path, const Platform::Component* component) {
    Platform::CancellationToken token = Sorvel::TaskOwner(component).RequireDestroyToken();
    token.ThrowIfCancellationRequested();
    co_return Platform::ReadFileBytes(path);
}

std::string AssetBundleManager::GetAssetBundleNameByAssetPath(const std::string& assetPath) { return List().GetAssetBundleNameByAssetPath(assetPath); }

std::string AssetBundleManager::GetJson() { return List().ToString(); }

}  // namespace MyProject
