#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Task.h"

namespace Platform {

class AssetBundle;

// Where an available pack lies: its folder and the bundle file it delivers.
struct AssetPackLocation {
    std::string path;
    std::string assetBundlePath;
};

// On-demand asset packs: a folder of bundle files that may or may not have been delivered. A pack is
// named like the bundle it carries and is available when "<root>/<name>" is a file.
class AssetPacks {
public:
    AssetPacks() = delete;

    static void SetRoot(std::string folder);
    static const std::string& Root();
    // "<folder of the executable>/AssetPacks".
    static std::string DefaultRoot();

    // Pack names are single file names; anything else throws UnsafeResourcePathException.
    static bool IsPackAvailable(std::string_view packName);
    static std::optional<AssetPackLocation> GetPackLocation(std::string_view packName);

    // The pack's bundle, loaded. A pack that is not there gives nullptr and an error in the engine log;
    // a damaged bundle fails the task; the token cancels it (a bundle loaded meanwhile is unloaded).
    static Task<std::shared_ptr<AssetBundle>> RetrieveAssetBundleAsync(std::string packName, CancellationToken ct = {});
};

}  // namespace Platform
