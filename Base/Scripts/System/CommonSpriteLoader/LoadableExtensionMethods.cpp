#include "Base/Scripts/System/CommonSpriteLoader/LoadableExtensionMethods.h"

#include <exception>
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Render/Sprite.h"

namespace MyProject::LoadableExtensionMethods {

Platform::Task<std::shared_ptr<Platform::Sprite>> LoadSpriteAndAudioClipAsync(const ILoadableSprite& sprite, const IHasVoiceFileName& voice,
                                                                             const Platform::Component* component) {
    auto picture = ILoadableSpriteExtensionMethods::LoadSpriteAsync(sprite, component);
    auto clip = VoicePlayer::LoadAsync(component, voice);
    // Both are awaited before either failure is passed on, so neither is left unobserved.
    std::exception_ptr failure;
    std::shared_ptr<Platform::Sprite> result;
    try {
        result = co_await picture;
    } catch (...) {
        failure = std::current_exception();
    }
    try {
        co_await clip;
    } catch (...) {
        if (!failure) failure = std::current_exception();
    }
    if (failure) std::rethrow_exception(failure);
    co_return result;
}

}  // namespace MyProject::LoadableExtensionMethods
