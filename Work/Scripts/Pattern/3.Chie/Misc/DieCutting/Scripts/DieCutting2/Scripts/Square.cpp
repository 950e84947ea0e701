/*
 * Shows one coloured block, animates its entrance and passes clicks on to an action supplied from
 * outside. Setup supplies the sprite and the action, and until then a click does nothing. The
 * entrance tween is kept in a member so that a replay or the block's destruction can stop it.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/DieCutting/Scripts/DieCutting2/Scripts/Square.h"

#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SpriteRendererExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject::DieCutting::DieCutting2 {

PLATFORM_REGISTER_COMPONENT_SCOPED(Square, DieCutting2Square, "DieCutting2::Square");

// The sprite is looked up before anything is assigned, so a colour that throws leaves the old
// picture and action in place.
void Square::Setup(CommonSpriteColorType colorType, std::function<void()> onClick) {
    const std::shared_ptr<Platform::Sprite>& sprite = m_spriteSetting.GetSharedSprite(colorType);
    if (Platform::SpriteRenderer* picture = m_spriteRenderer.Get()) picture->SetSprite(sprite);
    m_onClick = std::move(onClick);
}

void Square::SetAlpha(float alpha) {
    if (Platform::SpriteRenderer* picture = m_spriteRenderer.Get()) Sorvel::SpriteRendererExtensionMethods::SetAlpha(picture, alpha);
}

// Both tweens are joined and run together, so the sequence lasts as long as the longer one. With
// the node at y 2 and moveInEndValue 3, the block starts at 5 and lands on 2.
Platform::Sequence Square::PlayInTween(float fadeInDuration, float moveInEndValue, float moveInDuration) {
    m_playIn.Kill();
    Platform::SpriteRenderer* picture = m_spriteRenderer.Get();
    Platform::Node* node = picture ? picture->GetNode() : GetNode();
    const float y = node->LocalPosition().y;
    m_playIn = Platform::Sequence::Create()
                   .Join(Platform::DOFade(picture, 1.0f, fadeInDuration).From(0.0f).SetEase(Platform::Ease::OutCubic))
                   .Join(Platform::DOLocalMoveY(node, y, moveInDuration).From(y + moveInEndValue).SetEase(Platform::Ease::OutBounce))
                   .SetLink(GetNode());
    return m_playIn;
}

int Square::SortingOrder() const { return m_spriteRenderer ? m_spriteRenderer->sortingOrder() : 0; }

void Square::SetSortingOrder(int order) {
    if (Platform::SpriteRenderer* picture = m_spriteRenderer.Get()) picture->SetSortingOrder(order);
}

void Square::OnPointerClick(Platform::PointerEventData&) {
    // The block test comes first, so a tap during an app-wide block is dropped, not queued.
    if (TapBlocker::IsBlock() || !m_onClick) return;
    // The action may replace the board and this block with it.
    const std::function<void()> action = m_onClick;
    action();
}

void Square::OnDestroy() { m_playIn.Kill(); }

}  // namespace MyProject::DieCutting::DieCutting2
