/*
 * Fills a group with one shared picture and makes it hop, leaving the pace of the count to the
 * caller's interval.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCountByTwo/Scripts/NumberCountByTwo2/SpritePanel.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberCountByTwo {

PLATFORM_REGISTER_COMPONENT(SpritePanel, NumberCountByTwoSpritePanel);

void SpritePanel::Setup(const std::shared_ptr<Platform::Sprite>& sprite) {
    for (const auto& renderer : m_spriteRenderers)
        if (auto* r = renderer.Get()) r->SetSprite(sprite);
}

// Without a jump target nothing hops, but the interval is still waited, so the count keeps its
// rhythm.
Platform::Task<> SpritePanel::PlayJumpAsync(float interval) {
    if (auto* target = m_tweenJumpTarget.Get()) m_tweenJumpSetting.PlayAsync(target).Forget();
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, interval);
}

}  // namespace MyProject::NumberCountByTwo
