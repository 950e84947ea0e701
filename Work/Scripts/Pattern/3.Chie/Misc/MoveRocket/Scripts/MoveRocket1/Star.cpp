/*
 * Gives a star its colour, spin and hit action, then waits for the physics trigger. The first
 * contact with a node of the rocket's name sets the hit flag, runs the action, ends the spin and
 * plays the reached effect; later contacts return at once.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/MoveRocket/Scripts/MoveRocket1/Star.h"
#include <string>
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMasterTable.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Physics/Collider2D.h"
#include "Work/Scripts/Common/Common/Component/Rocket/RocketTarget.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/MoveRocket/Scripts/MoveRocket1/Rocket.h"

namespace MyProject::WisdomMoveRocket1 {

// "Star" alone is another work's.
PLATFORM_REGISTER_COMPONENT(Star, WisdomMoveRocket1Star);

void Star::Setup(CommonSpriteColorType colorType, std::function<void()> onHit) {
    const CommonSpriteColorMaster* color = CommonSpriteColorMasterTable::FindByColorType(colorType);
    if (!color) throw Platform::ArgumentOutOfRangeException("colorType: no colour " + std::to_string(static_cast<int>(colorType)));
    Platform::SpriteRenderer* picture = m_spriteRenderer.Get();
    if (!picture) throw Platform::NullReferenceException();
    picture->SetColor(color->Color());
    m_onHit = std::move(onHit);
    // The old spin ends before a new one starts, so a repeated Setup does not leave two tweens
    // turning the same picture.
    m_rotateTween.Kill();
    m_rotateTween = RocketTarget::Spin(picture->transform(), SPIN_SECONDS, GetNode());
}

void Star::OnTriggerEnter2D(Platform::Collider2D* other) {
    if (m_isHit || !other || other->GetNode()->Name() != Rocket::NAME) return;
    // Set before the action runs, so a trigger raised from inside it cannot count this star twice.
    m_isHit = true;
    if (m_onHit) m_onHit();
    m_rotateTween.Kill();
    if (Platform::SpriteRenderer* picture = m_spriteRenderer.Get()) RocketTarget::PlayReached(picture, GetNode());
}

}  // namespace MyProject::WisdomMoveRocket1
