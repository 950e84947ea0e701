/*
 * A press saves the current picture and the label's position, then swaps in the values of the
 * matching table row. Release, exit and disabling go through one reset that puts the saved values
 * back. The held flag ties the two halves together: it lets one press save once and one reset
 * restore once.
 */
#include "Base/Scripts/UI/Button/ButtonPressedSprite.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/UI/Image.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ButtonPressedSprite, ButtonPressedSprite);

Platform::UI::Image* ButtonPressedSprite::ImageCache() {
    if (!m_image) m_image = GetNode()->GetComponent<Platform::UI::Image>();
    return m_image.Get();
}

void ButtonPressedSprite::OnPointerDown(Platform::PointerEventData&) {
    auto* image = ImageCache();
    // A second press while held must stop here, or the pressed picture would be saved as the
    // default one.
    if (!image || !m_setting || m_isDown) return;
    m_isDown = true;
    m_defaultSprite = image->sprite();
    const ButtonPressedSpriteSettingData* row = m_setting->Get(m_defaultSprite.get());
    if (row) image->SetSprite(row->PressedSpriteShared());

    Platform::Node* node = GetNode();
    if (node->ChildCount() == 0) return;
    m_child = node->GetChild(0)->Rect();
    auto* child = m_child.Get();
    if (!child) return;
    m_defaultChildAnchoredPosition = child->anchoredPosition();
    if (!row) return;
    // A label at y = 10 with a row offset of 4 moves to y = 6.
    child->SetAnchoredPosition({m_defaultChildAnchoredPosition.x, m_defaultChildAnchoredPosition.y - row->Offset()});
    if (OnChange) OnChange(true);
}

// OnChange(false) is raised even if no press came before, so listeners must accept repeats.
void ButtonPressedSprite::Release() {
    ResetToDefault();
    if (OnChange) OnChange(false);
}

void ButtonPressedSprite::OnPointerUp(Platform::PointerEventData&) { Release(); }
void ButtonPressedSprite::OnPointerExit(Platform::PointerEventData&) { Release(); }

void ButtonPressedSprite::ResetToDefault() {
    if (!m_isDown) return;
    m_isDown = false;
    if (auto* image = ImageCache()) image->SetSprite(m_defaultSprite);
    if (auto* child = m_child.Get()) child->SetAnchoredPosition(m_defaultChildAnchoredPosition);
}

}  // namespace MyProject
