#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleManager.h"

#include <utility>
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleSetting.h"
#include "Packages/Sorvel.AssetInAssetBundleDataList/Runtime/AssetInAssetBundleDataList.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskOwner.h"
#include "Platform/Resources/FileBytes.h"
#include "Platform/Resources/Gzip.h"

namespace MyProject {

namespace {
bool g_isInitialized = false;
}  // namespace

Sorvel::AssetInAssetBundleDataList& AssetBundleManager::List() {
    static Sorvel::AssetInAssetBundleDataList list;
    return list;
}

bool AssetBundleManager::IsInitialized() { return g_isInitialized; }

Platform::Task<> AssetBundleManager::InitializeAsync(const Platform::Component* component) {
    if (AssetBundleSetting::IsNotUseAssetBundle() || g_isInitialized) co_return;
    // Set before the read: a second caller does not read again.
    g_isInitialized = true;
    try {
        const std::string& path = AssetBundleSetting::AssetInAssetBundleDataListJsonPath();
        Platform::Task<std::vector<uint8_t>> read = LoadJsonAsync(path, component);
        std::vector<uint8_t> bytes = co_await read;
        std::string json = Platform::Gzip::DecompressText(bytes, path);
        List() = Sorvel::AssetInAssetBundleDataList::FromJson(json, path);
    } catch (...) {
        // Reporting success to the next caller would hide the failure until every bundle load fails.
        g_isInitialized = false;
        throw;
    }
}

Platform::Task<std::vector<uint8_t>> AssetBundleManager::LoadJsonAsync(std::string path, const Platform::Component* component) {
    Platform::CancellationToken token = Sorvel::TaskOwner(component).RequireDestroyToken();
    token.ThrowIfCancellationRequested();
    co_return Platform::ReadFileBytes(path);
}

std::string AssetBundleManager::GetAssetBundleNameByAssetPath(const std::string& assetPath) { return List().GetAssetBundleNameByAssetPath(assetPath); }

std::string AssetBundleManager::GetJson() { return List().ToString(); }

void AssetBundleManager::ResetForTests() {
    g_isInitialized = false;
    List() = Sorvel::AssetInAssetBundleDataList();
}

}  // namespace MyProject
