/*
 * Colours and spins a star in Setup, then swaps the spin for the hit animation on the first Play.
 */
#include "Work/Scripts/Pattern/1.Moji/TraceLine/Scripts/TraceLine2/Star.h"

#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/Rocket/RocketTarget.h"

namespace MyProject::TraceLine2 {

// Another work has a star of its own: this one goes by its qualified name.
PLATFORM_REGISTER_COMPONENT_SCOPED(Star, TraceLine2Star, "TraceLine2::Star");

void Star::Setup(CommonSpriteColorType colorType) {
    Platform::SpriteRenderer* picture = m_spriteRenderer.Get();
    if (!picture) throw Platform::NullReferenceException("TraceLine2::Star has no sprite renderer");
    CommonSpriteColorTypeExtensionMethods::SetColor(*picture, colorType);
    // Ends the spin of an earlier Setup, so a repeated call doesn't leave two tweens turning the
    // same star.
    m_rotateTween.Kill();
    m_rotateTween = RocketTarget::Spin(picture->transform(), SPIN_SECONDS, GetNode());
}

void Star::Play() {
    Platform::SpriteRenderer* picture = m_spriteRenderer.Get();
    if (!picture || m_isPlayed) return;
    // Set once and not reset by Setup, so further calls return early; the last star relies on
    // this, as both its step and the task's completion may play it.
    m_isPlayed = true;
    m_rotateTween.Kill(false);
    m_rotateTween = {};
    RocketTarget::PlayReached(picture, GetNode());
}

}  // namespace MyProject::TraceLine2
