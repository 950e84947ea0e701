/*
 * Turns catalogue rows into sprites whose lifetime follows an owner node. The id and component
 * overloads only resolve their argument and pass it on to the node overload, which creates one
 * loader per picture. The batch call runs that path for each row and gathers the results. The
 * variants with audio start the sprite and voice loads first and then join them through AwaitBoth,
 * so a voice failure fails the whole call.
 */
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"

#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/CommonSpriteLoader/AwaitBoth.h"
#include "Base/Scripts/System/ReusableAssetLoader/ReusableAssetLoaderFromAssetBundle.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Tasks/WhenAll.h"

namespace MyProject {

namespace {
using Loader = ReusableAssetLoaderFromAssetBundle<Platform::Sprite>;

// Throws within the calling coroutine, so a missing or destroyed component shows up as a cancelled
// task and not as an exception at the call itself.
Platform::Node* NodeOf(const Platform::Component* component) {
    if (!component || !component->IsAlive()) throw Platform::OperationCanceledException();
    return component->transform();
}

// A missing row and a name made only of whitespace both count as having no voice.
bool HasVoice(const CommonSpriteMaster* master) {
    return master && master->VoiceFileName().find_first_not_of(" \t\r\n") != std::string::npos;
}

// Rows without a voice file stand as gaps, so nothing tries to load an empty name.
std::vector<const IHasVoiceFileName*> VoiceHolders(const std::vector<const CommonSpriteMaster*>& masters) {
    std::vector<const IHasVoiceFileName*> out;
    out.reserve(masters.size());
    // Pushing nullptr keeps the indices aligned with the rows: a row with a voice, one without and
    // another with a voice become holder, nullptr, holder.
    for (const auto* m : masters) out.push_back(HasVoice(m) ? m : nullptr);
    return out;
}
}  // namespace

Platform::Task<CommonSpriteLoader::SpritePtr> CommonSpriteLoader::LoadAsyncFromSpriteId(Platform::Node* node, const std::string& commonSpriteId) {
    // An unknown id gives a null row, which the node overload answers with a null sprite.
    const CommonSpriteMaster* master = CommonSpriteMasterTable::FindByCommonSpriteId(commonSpriteId);
    co_return co_await LoadAsyncFromMaster(node, master);
}

Platform::Task<CommonSpriteLoader::SpritePtr> CommonSpriteLoader::LoadAsyncFromMaster(Platform::Node* node, const CommonSpriteMaster* master) {
    // The row is checked before the owner, so a missing row yields nullptr even when the node is
    // already destroyed.
    if (!master) co_return nullptr;
    if (!node || !node->IsAlive()) throw Platform::OperationCanceledException();
    // A loader of its own for this one picture, kept alive by the node: the node's destruction
    // releases the picture (the loader is bound to the node's destroy token when it loads).
    auto loader = std::make_shared<Loader>();
    // The callback body is empty on purpose: its captured shared_ptr is what keeps the loader
    // alive after this coroutine has finished.
    node->DestroyToken().Register([loader] {});
    auto load = loader->LoadAsync(node, master->SpritePath());
    co_return co_await load;
}

Platform::Task<CommonSpriteLoader::SpritePtr> CommonSpriteLoader::LoadAsyncFromMaster(const Platform::Component* component,
                                                                                       const CommonSpriteMaster* master) {
    if (!master) co_return nullptr;
    co_return co_await LoadAsyncFromMaster(NodeOf(component), master);
}

// The vector is taken by value because a coroutine may resume after the caller's own vector is
// gone; the rows are still borrowed pointers.
Platform::Task<std::vector<CommonSpriteLoader::SpritePtr>> CommonSpriteLoader::LoadAsyncFromMasters(const Platform::Component* component,
                                                                                                   std::vector<const CommonSpriteMaster*> masters) {
    if (masters.empty()) co_return std::vector<SpritePtr>{};
    std::vector<Platform::Task<SpritePtr>> loads;
    loads.reserve(masters.size());
    // All loads are created before the first await, so they overlap. A null row contributes a null
    // sprite in its own place, and a row listed twice is loaded twice, each time with its own
    // loader.
    for (const auto* master : masters) loads.push_back(LoadAsyncFromMaster(component, master));
    auto all = Platform::WhenAll(std::move(loads));
    co_return co_await all;
}

Platform::Task<CommonSpriteLoader::SpritePtr> CommonSpriteLoader::LoadSpriteAndAudioClipAsync(const Platform::Component* component,
                                                                                              const CommonSpriteMaster* master) {
    auto sprite = LoadAsyncFromMaster(component, master);
    // HasVoice also rules out a null master, which makes the dereference valid. Without a voice, a
    // finished null task stands in so that AwaitBoth still has two tasks to await.
    auto voice = HasVoice(master) ? VoicePlayer::LoadAsync(component, *master) : Platform::Tasks::FromResult<VoicePlayer::ClipPtr>(nullptr);
    co_return co_await AwaitBoth(std::move(sprite), std::move(voice));
}

Platform::Task<std::vector<CommonSpriteLoader::SpritePtr>> CommonSpriteLoader::LoadSpritesAndAudioClipsAsync(
    const Platform::Component* component, std::vector<const CommonSpriteMaster*> masters) {
    if (masters.empty()) co_return std::vector<SpritePtr>{};
    // The voice list must be built before the next statement moves masters away; in the other
    // order it would read a moved-from vector.
    auto voices = VoicePlayer::LoadAsync(component, VoiceHolders(masters));
    auto sprites = LoadAsyncFromMasters(component, std::move(masters));
    co_return co_await AwaitBoth(std::move(sprites), std::move(voices));
}

}  // namespace MyProject
