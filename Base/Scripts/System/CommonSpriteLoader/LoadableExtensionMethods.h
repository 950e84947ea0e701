#pragma once
#include <concepts>
#include <memory>
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSprite.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class Sprite;
}  // namespace Platform

namespace MyProject::LoadableExtensionMethods {

// The row's picture through the asset loader with the component as owner, and its voice loaded into
// the voice player at the same time. Either failure fails the call.
Platform::Task<std::shared_ptr<Platform::Sprite>> LoadSpriteAndAudioClipAsync(const ILoadableSprite& sprite, const IHasVoiceFileName& voice,
                                                                             const Platform::Component* component);

template <class Row>
    requires std::derived_from<Row, ILoadableSprite> && std::derived_from<Row, IHasVoiceFileName>
Platform::Task<std::shared_ptr<Platform::Sprite>> LoadSpriteAndAudioClipAsync(const Row& row, const Platform::Component* component) {
    return LoadSpriteAndAudioClipAsync(static_cast<const ILoadableSprite&>(row), static_cast<const IHasVoiceFileName&>(row), component);
}

}  // namespace MyProject::LoadableExtensionMethods
