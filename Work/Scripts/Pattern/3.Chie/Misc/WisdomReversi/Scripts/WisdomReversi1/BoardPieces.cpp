/*
 * Colours the board's pieces and turns a found star over. PlayCorrect runs a tween from 0 to -180
 * degrees whose steps go through SetAngle, which turns the base and picks the face to show.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomReversi/Scripts/WisdomReversi1/BoardPieces.h"

#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject::WisdomReversi1 {

PLATFORM_REGISTER_COMPONENT(BoardUnit, WisdomReversi1BoardUnit);
PLATFORM_REGISTER_COMPONENT(BlackStone, WisdomReversi1BlackStone);
PLATFORM_REGISTER_COMPONENT(WhiteStone, WisdomReversi1WhiteStone);

void BlackStone::Setup(const Platform::Color& color) { m_spriteRenderer->SetColor(color); }

void WhiteStone::Setup(const Platform::Color& defaultColor, const Platform::Color& correctColor, std::function<void()> onClick) {
    m_defaultSpriteRenderer->SetColor(defaultColor);
    m_correctSpriteRenderer->SetColor(correctColor);
    m_defaultSpriteRenderer->GetNode()->SetActive(true);
    m_correctSpriteRenderer->GetNode()->SetActive(false);
    m_button->SetOnClick(std::move(onClick));
}

void WhiteStone::SetAngle(float angle) {
    m_angle = angle;
    m_rotateBase->SetLocalEulerAngles({0.0f, angle, 0.0f});
    // At -90 the star is edge-on, so the change of face isn't seen: -89 still shows the first
    // face, -91 the answer.
    const bool isDefault = angle >= -90.0f;
    m_defaultSpriteRenderer->GetNode()->SetActive(isDefault);
    m_correctSpriteRenderer->GetNode()->SetActive(!isDefault);
}

void WhiteStone::PlayCorrect() {
    // The callback holds a bare this; SetLink ties the tween to the star's node.
    Platform::Virtual::Float(0.0f, -180.0f, FLIP_DURATION, [this](float angle) { SetAngle(angle); })
        .SetEase(Platform::Ease::OutCubic)
        .SetLink(GetNode());
}

}  // namespace MyProject::WisdomReversi1
