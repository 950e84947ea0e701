#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace Sorvel {
struct AssetInAssetBundleDataList;
}

namespace MyProject {

// Loads the bundle index once per engine and answers which bundle holds an asset.
class AssetBundleManager final {
public:
    AssetBundleManager() = delete;

    // Reads the index unless bundles are off or it is read already; the caller's destruction cancels
    // the read (a destroyed caller fails it at once). A failed read leaves the manager uninitialised,
    // so a later call tries again.
    static Platform::Task<> InitializeAsync(const Platform::Component* component);
    static bool IsInitialized();

    // The bundle name of the first index row with exactly this path; KeyNotFoundException when none
    // (also before the index is read).
    static std::string GetAssetBundleNameByAssetPath(const std::string& assetPath);
    // The loaded index as indented JSON.
    static std::string GetJson();

    // The bytes of the file at the path; the caller's destruction cancels.
    static Platform::Task<std::vector<uint8_t>> LoadJsonAsync(std::string path, const Platform::Component* component);

private:
    static Sorvel::AssetInAssetBundleDataList& List();
};

}  // namespace MyProject
