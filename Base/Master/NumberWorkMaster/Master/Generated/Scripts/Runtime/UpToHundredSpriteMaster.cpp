/*
 * Builds the sprite paths of a row and loads the pictures behind them, one at a time, as a (ten,
 * one) pair, or for a whole list of rows. Import must have filled the paths before a load is asked
 * for. The list loaders call the row loaders, which end in LoadPath, and the results are gathered
 * with WhenAll.
 */
#include "Base/Master/NumberWorkMaster/Master/Generated/Scripts/Runtime/UpToHundredSpriteMaster.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Tasks/WhenAll.h"

namespace MyProject {

namespace {
const char* const FOLDER = "Sprites/up_to_hundred_sprite/";

// The shared picture loader takes a row with one path; the path is read before the first wait.
struct PathSprite final : ILoadableSprite {
    explicit PathSprite(const std::string& p) : path(p) {}
    const std::string& SpritePath() const override { return path; }
    // A reference, not a copy: the string must outlive this object.
    const std::string& path;
};

// Takes the path by value so that the coroutine frame owns it. The row it came from may then go
// away while the load is still waiting.
Platform::Task<std::shared_ptr<Platform::Sprite>> LoadPath(std::string path, const Platform::Component* owner) {
    const PathSprite sprite(path);
    co_return co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(sprite, owner);
}

Platform::Task<UpToHundredSpriteMaster::SpritePair> Pair(Platform::Task<std::shared_ptr<Platform::Sprite>> ten,
                                                         Platform::Task<std::shared_ptr<Platform::Sprite>> one) {
    std::vector<Platform::Task<std::shared_ptr<Platform::Sprite>>> both;
    // Ten goes in before one; the indices 0 and 1 below rely on this order.
    both.push_back(std::move(ten));
    both.push_back(std::move(one));
    auto all = Platform::WhenAll(std::move(both));
    std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await all;
    co_return UpToHundredSpriteMaster::SpritePair{sprites[0], sprites[1]};
}
}  // namespace

void UpToHundredSpriteMaster::Import() {
    // The master stores the bare file name: "x" becomes "Sprites/up_to_hundred_sprite/x.png".
    a1 = FOLDER + c + ".png";
    b1 = FOLDER + d + ".png";
}

Platform::Task<std::shared_ptr<Platform::Sprite>> UpToHundredSpriteMaster::LoadTenSpriteAsync(const Platform::Component* owner) const {
    return LoadPath(a1, owner);
}
Platform::Task<std::shared_ptr<Platform::Sprite>> UpToHundredSpriteMaster::LoadOneSpriteAsync(const Platform::Component* owner) const {
    return LoadPath(b1, owner);
}
Platform::Task<UpToHundredSpriteMaster::SpritePair> UpToHundredSpriteMaster::LoadSpritesAsync(const Platform::Component* owner) const {
    // Not a coroutine itself, so both paths are copied out of the row before this returns.
    return Pair(LoadTenSpriteAsync(owner), LoadOneSpriteAsync(owner));
}

// The pointer list is held by value in the coroutine frame, but the rows are not copied. The
// pointers are dereferenced unchecked, so none may be null.
Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> UpToHundredSpriteMasterExtensionMethods::LoadTenSpritesAsync(
    std::vector<const UpToHundredSpriteMaster*> rows, const Platform::Component* owner) {
    std::vector<Platform::Task<std::shared_ptr<Platform::Sprite>>> loads;
    loads.reserve(rows.size());
    for (const UpToHundredSpriteMaster* row : rows) loads.push_back(row->LoadTenSpriteAsync(owner));
    // No rows give an empty list without reaching WhenAll.
    if (loads.empty()) co_return std::vector<std::shared_ptr<Platform::Sprite>>{};
    auto all = Platform::WhenAll(std::move(loads));
    co_return co_await all;
}

Platform::Task<std::vector<UpToHundredSpriteMaster::SpritePair>> UpToHundredSpriteMasterExtensionMethods::LoadSpritesAllAsync(
    std::vector<const UpToHundredSpriteMaster*> rows, const Platform::Component* owner) {
    std::vector<Platform::Task<UpToHundredSpriteMaster::SpritePair>> loads;
    loads.reserve(rows.size());
    // One task per row, and each of them waits for two pictures.
    for (const UpToHundredSpriteMaster* row : rows) loads.push_back(row->LoadSpritesAsync(owner));
    if (loads.empty()) co_return std::vector<UpToHundredSpriteMaster::SpritePair>{};
    auto all = Platform::WhenAll(std::move(loads));
    co_return co_await all;
}

}  // namespace MyProject
