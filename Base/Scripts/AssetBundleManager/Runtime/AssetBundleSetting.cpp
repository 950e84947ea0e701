/*
 * Holds the bundle switches and paths for the running engine. The paths form a chain: the index
 * file's path is built from the bundle folder, which is built from the streaming folder. Each link
 * is computed on first request and kept until SetStreamingAssetsPath changes the base.
 */
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleSetting.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include "Platform/Core/Engine.h"

namespace MyProject {

namespace {
struct Settings {
    bool isUseAssetBundle = true;
    bool isUseStreamingAssets = true;
    bool isUseAssetPack = true;
    // Unset means not computed yet, which an empty string could not tell apart from a path that is
    // really empty.
    std::optional<std::string> streamingAssetsPath;
    std::optional<std::string> assetBundleDirectoryName;
    std::optional<std::string> jsonPath;
};
// The running engine's.
struct StateSlot final : Platform::EngineSystem {
    Settings value;
};
Settings& State() {
    Settings& s = Platform::Engine::Current().GetSystem<StateSlot>().value;
    return s;
}

// Follows the Linux link to the running executable, so the result does not depend on the working
// directory. If the link cannot be read, the working directory is used. The error code keeps both
// calls from throwing on a file system error; if both fail, the result is empty.
std::string ExecutableDirectory() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    std::filesystem::path dir = ec ? std::filesystem::current_path(ec) : exe.parent_path();
    return dir.string();
}
}  // namespace

bool AssetBundleSetting::IsUseAssetBundle() { return State().isUseAssetBundle; }
bool AssetBundleSetting::IsUseStreamingAssets() { return State().isUseStreamingAssets; }
bool AssetBundleSetting::IsUseAssetPack() { return State().isUseAssetPack; }
void AssetBundleSetting::SetIsUseAssetBundle(bool value) { State().isUseAssetBundle = value; }
void AssetBundleSetting::SetIsUseAssetPack(bool value) { State().isUseAssetPack = value; }

const std::string& AssetBundleSetting::PlatformName() {
    static const std::string name = "Linux";
    return name;
}

const std::string& AssetBundleSetting::StreamingAssetsPath() {
    auto& s = State();
    if (!s.streamingAssetsPath) s.streamingAssetsPath = ExecutableDirectory();
    return *s.streamingAssetsPath;
}

void AssetBundleSetting::SetStreamingAssetsPath(std::string folder) {
    auto& s = State();
    s.streamingAssetsPath = std::move(folder);
    // The derived paths follow the new folder.
    s.assetBundleDirectoryName.reset();
    // The getters return references into these settings, and a reset destroys the string, so no
    // caller may hold such a reference across a folder change.
    s.jsonPath.reset();
}

const std::string& AssetBundleSetting::AssetBundleDirectoryName() {
    auto& s = State();
    // A streaming folder of /app gives /app/AssetBundles/Linux.
    if (!s.assetBundleDirectoryName) s.assetBundleDirectoryName = StreamingAssetsPath() + "/AssetBundles/" + PlatformName();
    return *s.assetBundleDirectoryName;
}

const std::string& AssetBundleSetting::AssetInAssetBundleDataListJsonFileName() {
    static const std::string name = "asset_in_asset_bundle_data_list.json";
    return name;
}

const std::string& AssetBundleSetting::AssetInAssetBundleDataListJsonPath() {
    auto& s = State();
    if (!s.jsonPath) s.jsonPath = AssetBundleDirectoryName() + "/" + AssetInAssetBundleDataListJsonFileName();
    return *s.jsonPath;
}

}  // namespace MyProject
