/*
 * Loads bundle pictures as coroutines and ties each load handle to the life of its owner. Single
 * loads go through the two Load helpers, which start the load, register its disposal on the
 * owner's destroy token and then await the result. List loads gather the tasks first and await
 * them together through WhenAll, and nested lists repeat this one level up.
 */
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/AssetLoader/AssetLoader.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Tasks/WhenAll.h"

namespace MyProject::ILoadableSpriteExtensionMethods {

namespace {

using SpriteHandle = AssetLoader::Handle<Platform::Sprite>;

// The picture stays loaded for as long as its owner lives.
void HoldForOwner(const SpriteHandle& handle, Platform::Node* node) {
    // Without a node there is no destroy token to hook, so nothing here disposes the handle.
    if (node == nullptr) return;
    // The callback captures its own copy of the handle, which keeps it available after the loading
    // coroutine has finished.
    node->DestroyToken().Register([handle] { handle->Dispose(); });
}

// The owner must not be null, as its transform is read here. The path is taken by reference, so
// the string has to outlive the use made of it in this coroutine.
Platform::Task<std::shared_ptr<Platform::Sprite>> Load(const std::string& path, const Platform::Component* owner) {
    SpriteHandle handle = AssetLoader::LoadFromAssetBundleAsync<Platform::Sprite>(owner, path, true);
    // Registered before the await, so an owner destroyed while the load is still running also
    // disposes the handle.
    HoldForOwner(handle, owner->transform());
    co_return co_await handle->Task();
}

// The same for a bare node, which supplies the destroy token itself.
Platform::Task<std::shared_ptr<Platform::Sprite>> Load(const std::string& path, Platform::Node* owner) {
    SpriteHandle handle = AssetLoader::LoadFromAssetBundleAsync<Platform::Sprite>(owner, path, true);
    HoldForOwner(handle, owner);
    co_return co_await handle->Task();
}

}  // namespace

std::string GetSpritePathFromAssets(const ILoadableSprite& self) {
    return std::string(MyProjectConst::ASSET_IN_ASSET_BUNDLE_DIRECTORY_NAME) + "/" + self.SpritePath();
}

Platform::Task<std::shared_ptr<Platform::Sprite>> LoadSpriteAsync(const ILoadableSprite& self, const Platform::Component* owner) {
    // The copy lives in this coroutine's frame, so the reference passed to Load stays valid
    // through the await and does not depend on the row.
    const std::string path = self.SpritePath();
    co_return co_await Load(path, owner);
}

// Takes the path by value so that the coroutine owns it while it waits.
Platform::Task<std::shared_ptr<Platform::Sprite>> LoadSpriteAsync(std::string spritePath, const Platform::Component* owner) {
    co_return co_await Load(spritePath, owner);
}

Platform::Task<std::shared_ptr<Platform::Sprite>> LoadSpriteAsync(const ILoadableSprite& self, Platform::Node* owner) {
    const std::string path = self.SpritePath();
    co_return co_await Load(path, owner);
}

Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> LoadSpritesAsync(std::vector<const ILoadableSprite*> items,
                                                                              const Platform::Component* owner) {
    std::vector<Platform::Task<std::shared_ptr<Platform::Sprite>>> loads;
    loads.reserve(items.size());
    // Items must not be null, since each one is dereferenced. A picture listed twice is requested
    // twice, each request with its own handle.
    for (const ILoadableSprite* item : items) loads.push_back(Load(item->SpritePath(), owner));
    // An empty list finishes here, so WhenAll is not called without tasks.
    if (loads.empty()) co_return std::vector<std::shared_ptr<Platform::Sprite>>{};
    auto all = Platform::WhenAll(std::move(loads));
    co_return co_await all;
}

Platform::Task<std::vector<std::vector<std::shared_ptr<Platform::Sprite>>>> LoadSpritesAsync(
    std::vector<std::vector<const ILoadableSprite*>> items, const Platform::Component* owner) {
    std::vector<Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>>> loads;
    loads.reserve(items.size());
    // The inner lists belong to this coroutine and can be moved out; they hold bare pointers, so
    // the rows themselves are not copied. Inner lists of 2, 0 and 3 items give results of those
    // same sizes.
    for (auto& inner : items) loads.push_back(LoadSpritesAsync(std::move(inner), owner));
    if (loads.empty()) co_return std::vector<std::vector<std::shared_ptr<Platform::Sprite>>>{};
    auto all = Platform::WhenAll(std::move(loads));
    co_return co_await all;
}

}  // namespace MyProject::ILoadableSpriteExtensionMethods

namespace MyProject::ILoadableSpritesExtensionMethods {

Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> LoadSpritesAsync(const ILoadableSprites& self, const Platform::Component* owner) {
    std::vector<Platform::Task<std::shared_ptr<Platform::Sprite>>> loads;
    // This loop makes the requests itself instead of calling Load, because it accepts an owner
    // that is null or has no transform; such a load gets no disposal callback.
    for (const std::string& path : self.SpritePaths()) {
        auto handle = AssetLoader::LoadFromAssetBundleAsync<Platform::Sprite>(owner, path, true);
        if (owner && owner->transform()) {
            owner->transform()->DestroyToken().Register([handle] { handle->Dispose(); });
        }
        // The task is collected, not awaited, so the next path is requested without waiting for
        // this one.
        loads.push_back(handle->Task());
    }
    if (loads.empty()) co_return std::vector<std::shared_ptr<Platform::Sprite>>{};
    auto all = Platform::WhenAll(std::move(loads));
    co_return co_await all;
}

Platform::Task<std::vector<std::vector<std::shared_ptr<Platform::Sprite>>>> LoadSpritesArrayAsync(std::vector<const ILoadableSprites*> items,
                                                                                                const Platform::Component* owner) {
    std::vector<Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>>> loads;
    // Each row becomes one inner list, and a row without paths still takes its place as an empty
    // one.
    for (const ILoadableSprites* item : items) loads.push_back(LoadSpritesAsync(*item, owner));
    if (loads.empty()) co_return std::vector<std::vector<std::shared_ptr<Platform::Sprite>>>{};
    auto all = Platform::WhenAll(std::move(loads));
    co_return co_await all;
}

}  // namespace MyProject::ILoadableSpritesExtensionMethods
