#pragma once
#include <string>

namespace MyProject {

// The project path of a picture inside the asset bundles, for the editor-side picture helpers.
class SpritePathConst final {
public:
    SpritePathConst() = delete;
    static constexpr const char* ASSET_IN_ASSET_BUNDLE_PATH = "Assets/@Project/Base/AssetInAssetBundle/";
    static std::string GetFromAssets(const std::string& spritePath) { return ASSET_IN_ASSET_BUNDLE_PATH + spritePath; }
};

}  // namespace MyProject
