/*
 * Shows one place of the chain in one of two states: a picture with its name and a button, or a
 * question mark with a drop target, whose name pops in later.
 */
#include "Work/Scripts/Pattern/1.Moji/Character/Shiritori/Scripts/Shiritori/TopPanel.h"

#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject::Shiritori {

PLATFORM_REGISTER_COMPONENT(TopPanel, ShiritoriTopPanel);

void TopPanel::Setup(bool isEmpty, const std::string& name, std::shared_ptr<Platform::Sprite> sprite, std::function<void()> onClick) {
    m_isEmpty = isEmpty;
    m_button->SetOnClick(std::move(onClick));
    m_spriteRenderer->SetSprite(std::move(sprite));
    m_nameText->SetText(name);
    // Each node is set in both cases, so a panel can be set up again in the other state.
    m_button->GetNode()->SetActive(!isEmpty);
    m_nameText->GetNode()->SetActive(!isEmpty);
    m_questionText->GetNode()->SetActive(isEmpty);
    if (Platform::Node* drop = m_droppableCollider.Get()) drop->SetActive(isEmpty);
}

const std::string& TopPanel::Name() const { return m_nameText->text(); }

Platform::Task<> TopPanel::PlayNameTextFadeInAsync() {
    Platform::Node* name = m_nameText->GetNode();
    // Setup turned this node off for the hidden place; it must be on before its scaling from 0 to
    // 1 can be seen.
    name->SetActive(true);
    co_await TweenAddToExtensionMethods::AddTo(
        Platform::DOScale(name, 1.0f, NAME_FADE_IN_SECONDS).From(0.0f).SetEase(Platform::Ease::OutBack), this);
}

void TopPanel::PlayCharTweenerJump(float duration) { m_charTweenerJump->Play(duration); }

}  // namespace MyProject::Shiritori
