/*
 * Tints and spins a star, then compares the colour of each rocket that enters its trigger with its
 * own and calls the matching callback.
 */
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/SelectColor5/ColorStar.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMasterTable.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/Rocket/RocketTarget.h"
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/SelectColor5/ColorRocket.h"

namespace MyProject::SelectColor5 {

PLATFORM_REGISTER_COMPONENT(ColorStar, ColorStar);

// Both checks come before the first change, so a throw leaves the star's colour, callbacks and
// spin untouched.
void ColorStar::Setup(CommonSpriteColorType colorType, std::function<void()> onCorrect, std::function<void()> onIncorrect) {
    const CommonSpriteColorMaster* color = CommonSpriteColorMasterTable::FindByColorType(colorType);
    if (!color) throw Platform::ArgumentOutOfRangeException("colorType: no colour " + std::to_string(static_cast<int>(colorType)));
    Platform::SpriteRenderer* picture = m_spriteRenderer.Get();
    if (!picture) throw Platform::NullReferenceException();
    picture->SetColor(color->Color());
    m_colorType = colorType;
    m_onCorrect = std::move(onCorrect);
    m_onIncorrect = std::move(onIncorrect);
    // Ends the spin of an earlier Setup, so two tweens never turn the same picture.
    m_rotateTween.Kill();
    m_rotateTween = RocketTarget::Spin(picture->transform(), SPIN_SECONDS, GetNode());
}

void ColorStar::OnTriggerEnter2D(Platform::Collider2D* other) {
    // After a hit the star ignores further contacts, which keeps one star from being counted as
    // two deliveries.
    if (m_isHit || !other) return;
    // The collider may sit on a child node, so the rocket is looked up through the parents.
    const ColorRocket* rocket = other->GetNode()->GetComponentInParent<ColorRocket>();
    if (!rocket) return;
    // Leaves m_isHit false, so the right rocket can still reach the star later.
    if (rocket->ColorType() != m_colorType) {
        if (m_onIncorrect) m_onIncorrect();
        return;
    }
    if (m_onCorrect) m_onCorrect();
    m_isHit = true;
    // The spin stops before the reached effect takes over the picture.
    m_rotateTween.Kill();
    if (Platform::SpriteRenderer* picture = m_spriteRenderer.Get()) RocketTarget::PlayReached(picture, GetNode());
}

}  // namespace MyProject::SelectColor5
