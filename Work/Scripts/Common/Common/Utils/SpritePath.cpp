/*
 * Loads sprites from stored paths by wrapping each path in a small adapter that the shared loaders
 * accept. The single and the list form both await the loader's task and return its result.
 */
#include "Work/Scripts/Common/Common/Utils/SpritePath.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSprite.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Platform/Render/Sprite.h"

namespace MyProject {

namespace {
// The row contract the shared picture loaders take.
struct LoadablePath final : ILoadableSprite {
    explicit LoadablePath(std::string p) : path(std::move(p)) {}
    const std::string& SpritePath() const override { return path; }
    std::string path;
};
}  // namespace

Platform::Task<std::shared_ptr<Platform::Sprite>> SpritePath::LoadSpriteAsync(const Platform::Component* owner) const {
    // The adapter is a local of the coroutine, so it stays alive until the awaited load has
    // finished.
    const LoadablePath loadable(m_spritePath);
    auto load = ILoadableSpriteExtensionMethods::LoadSpriteAsync(loadable, owner);
    co_return co_await load;
}

namespace SpritePathExtensionMethods {
Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> LoadSpritesAsync(const std::vector<class SpritePath>& paths,
                                                                              const Platform::Component* owner) {
    // Kept in the coroutine for the whole wait as well; results match the paths by index, so the
    // adapters are added in list order.
    std::vector<LoadablePath> loadables;
    loadables.reserve(paths.size());
    for (const class SpritePath& p : paths) loadables.emplace_back(p.ToString());
    auto all = ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(loadables), owner);
    co_return co_await all;
}
}  // namespace SpritePathExtensionMethods

}  // namespace MyProject
