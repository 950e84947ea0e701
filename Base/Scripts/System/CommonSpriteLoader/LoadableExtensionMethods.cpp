/*
 * Loads a row's picture and its voice for one owner component at the same time, and returns the
 * picture once both loads have ended.
 */
#include "Base/Scripts/System/CommonSpriteLoader/LoadableExtensionMethods.h"

#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/CommonSpriteLoader/AwaitBoth.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Render/Sprite.h"

namespace MyProject::LoadableExtensionMethods {

Platform::Task<std::shared_ptr<Platform::Sprite>> LoadSpriteAndAudioClipAsync(const ILoadableSprite& sprite, const IHasVoiceFileName& voice,
                                                                             const Platform::Component* component) {
    auto picture = ILoadableSpriteExtensionMethods::LoadSpriteAsync(sprite, component);
    auto clip = VoicePlayer::LoadAsync(component, voice);
    // The clip itself is dropped from the result. If the picture fails, the voice is still awaited
    // before the failure is rethrown.
    co_return co_await AwaitBoth(std::move(picture), std::move(clip));
}

}  // namespace MyProject::LoadableExtensionMethods
