#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/RowRef.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSprite.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSprites.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class Node;
class Sprite;
}  // namespace Platform

// Pictures of rows, loaded from the asset bundles for an owner: each load stays held until the owner
// is destroyed, and a destroyed owner cancels the wait. Loader failures reach the caller unchanged.
namespace MyProject::ILoadableSpriteExtensionMethods {

template <class R>
std::vector<std::string> GetSpritePaths(const R& items) {
    std::vector<std::string> out;
    out.reserve(std::size(items));
    for (const auto& item : items) out.push_back(MasterDetail::Deref(item).SpritePath());
    return out;
}

// The picture's project path: the bundles' asset folder, "/", the sprite path.
std::string GetSpritePathFromAssets(const ILoadableSprite& self);
// Only the content tools load pictures directly; the app gets nothing.
inline std::shared_ptr<Platform::Sprite> LoadSpriteInEditor(const ILoadableSprite&) { return nullptr; }

Platform::Task<std::shared_ptr<Platform::Sprite>> LoadSpriteAsync(const ILoadableSprite& self, const Platform::Component* owner);
// A picture by its path in the bundles, for rows that name more than one.
Platform::Task<std::shared_ptr<Platform::Sprite>> LoadSpriteAsync(std::string spritePath, const Platform::Component* owner);
Platform::Task<std::shared_ptr<Platform::Sprite>> LoadSpriteAsync(const ILoadableSprite& self, Platform::Node* owner);
// Every load is started before any is awaited; results in list order.
Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> LoadSpritesAsync(std::vector<const ILoadableSprite*> items,
                                                                              const Platform::Component* owner);
Platform::Task<std::vector<std::vector<std::shared_ptr<Platform::Sprite>>>> LoadSpritesAsync(
    std::vector<std::vector<const ILoadableSprite*>> items, const Platform::Component* owner);

// Rows of any row type in a list, as contract pointers for the loaders above.
template <class R>
std::vector<const ILoadableSprite*> AsLoadable(const R& rows) {
    std::vector<const ILoadableSprite*> out;
    out.reserve(std::size(rows));
    for (const auto& row : rows) out.push_back(MasterDetail::AddressOf(row));
    return out;
}

}  // namespace MyProject::ILoadableSpriteExtensionMethods

namespace MyProject::ILoadableSpritesExtensionMethods {

Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> LoadSpritesAsync(const ILoadableSprites& self, const Platform::Component* owner);
Platform::Task<std::vector<std::vector<std::shared_ptr<Platform::Sprite>>>> LoadSpritesArrayAsync(std::vector<const ILoadableSprites*> items,
                                                                                                const Platform::Component* owner);
inline std::vector<std::shared_ptr<Platform::Sprite>> LoadSpritesInEditor(const ILoadableSprites&) { return {}; }

}  // namespace MyProject::ILoadableSpritesExtensionMethods
