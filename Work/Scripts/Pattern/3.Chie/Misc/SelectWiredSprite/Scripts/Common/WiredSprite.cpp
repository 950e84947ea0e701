/*
 * Holds one picture in two renderers, as a line drawing and as the full picture, and crossfades
 * from the first to the second. Setup has to come before PlayInAsync, as it gives both renderers
 * their sprite.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectWiredSprite/Scripts/Common/WiredSprite.h"

#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject::SelectWiredSprite {

PLATFORM_REGISTER_COMPONENT(WiredSprite, WiredSprite);

void WiredSprite::Setup(std::shared_ptr<Platform::Material> material, const std::shared_ptr<Platform::Sprite>& sprite, float scale,
                        const Platform::Color& color) {
    m_shadowRenderer->SetMaterial(std::move(material));
    m_shadowRenderer->SetSprite(sprite);
    m_shadowRenderer->SetColor(color);
    m_spriteRenderer->SetSprite(sprite);
    // Scales x and y alike and keeps the z the node already had.
    const glm::vec3 was = m_scaleBase->LocalScale();
    m_scaleBase->SetLocalScale({scale, scale, was.z});
}

Platform::Task<> WiredSprite::PlayInAsync(int sortingOrder) {
    m_spriteRenderer->SetSortingOrder(sortingOrder);
    // Join runs both fades at the same time, and From fixes their starting alphas at 1 and 0,
    // whatever the renderers had before.
    Platform::Sequence fade = Platform::Sequence::Create()
                                  .Join(Platform::DOFade(m_shadowRenderer.Get(), 0.0f, PLAY_IN_SECONDS).From(1.0f).SetEase(Platform::Ease::OutCubic))
                                  .Join(Platform::DOFade(m_spriteRenderer.Get(), 1.0f, PLAY_IN_SECONDS).From(0.0f).SetEase(Platform::Ease::OutCubic));
    co_await TweenAddToExtensionMethods::AddTo(fade, this);
}

}  // namespace MyProject::SelectWiredSprite
