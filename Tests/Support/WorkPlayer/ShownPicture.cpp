/*
 * Traces a shown sprite back to its asset path by comparing sprite pointers across the loaded
 * bundles.
 */
#include "Tests/Support/WorkPlayer/ShownPicture.h"

#include "Platform/Core/Node.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Resources/AssetBundle.h"

namespace MyProject::WorkPlayerSupport {

std::string ShownPicturePath(Platform::Node* node) {
    const auto* renderer = node ? node->GetComponent<Platform::SpriteRenderer>() : nullptr;
    if (!renderer || !renderer->sprite()) return {};
    for (const auto& bundle : Platform::AssetBundle::GetAllLoadedAssetBundles())
        for (const Platform::CachedAsset& asset : bundle->LoadedAssets())
            if (asset.typeName == "Sprite" && bundle->LoadAsset<Platform::Sprite>(asset.path) == renderer->sprite()) return asset.path;
    return {};
}

}  // namespace MyProject::WorkPlayerSupport
