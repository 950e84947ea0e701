/*
 * Hides a hop's number and arrow by alpha once, then reveals them on Play, which writes the number
 * and starts the fades, the jump and the voice in one call.
 */
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberArrow.h"
#include <string>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceNumberTypeExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(NumberArrow, NumberArrow);

void NumberArrow::Initialize() {
    // Play calls this as well as Awake, whichever comes first. Without the flag, an Awake after
    // Play would set the alpha back to 0 on a hop already shown.
    if (m_isInitialized) return;
    m_isInitialized = true;
    if (auto* text = m_numberText.Get()) text->SetAlpha(0.0f);
    if (auto* arrow = m_arrowSpriteRenderer.Get()) {
        Platform::Color c = arrow->color();
        c.a = 0.0f;
        arrow->SetColor(c);
    }
}

void NumberArrow::Play(int number) {
    Initialize();
    if (auto* text = m_numberText.Get()) text->SetText(std::to_string(number));
    for (const auto& fade : m_tweenFadeInOneShots) {
        if (auto* f = fade.Get()) ITweenOneShotExtensionMethods::Play(f);
    }
    if (auto* jump = m_tweenJumpOneShot.Get()) ITweenOneShotExtensionMethods::Play(jump);
    VoiceNumberTypeExtensionMethods::Play(this, number);
}

}  // namespace MyProject
