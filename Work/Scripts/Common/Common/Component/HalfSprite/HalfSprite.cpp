/*
 * Shows a picture whose second half scales in or out, with a number effect on top. Setup puts
 * everything in a starting pose without animation, and Play then animates changes of m_isOn. Both
 * complete m_tween before touching the half, so two scale animations kept there do not overlap.
 * The number methods load the effect with a number and then start it through PlayEffect.
 */
#include "Work/Scripts/Common/Common/Component/HalfSprite/HalfSprite.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/CorrectNumberEffect.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot1To0/TweenScaleOneShot1To0.h"
#include "Work/Scripts/Common/Common/Utils/KanjiNumeral.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(HalfSprite, HalfSprite);

void HalfSprite::Setup(const std::shared_ptr<Platform::Sprite>& sprite, bool isOn) {
    m_spriteButton->SpriteRenderer()->SetSprite(sprite);
    if (auto* off = m_offSpriteRenderer.Get()) off->SetSprite(sprite);
    // Completed before the scale is written; a tween still running would overwrite the snapped
    // pose on later frames.
    m_tween.Complete();
    m_isOn = isOn;
    Platform::Node* half = m_tweenScaleOneShot0To1->GetNode();
    const float s = isOn ? 1.0f : 0.0f;
    // Only x and y change, 1 for shown and 0 for hidden; z keeps its value.
    half->SetLocalScale({s, s, half->LocalScale().z});
    m_correctNumberEffect->Ready();
}

void HalfSprite::Play(bool isOn) {
    // Compares with the last requested state, not the current scale, so repeating a request during
    // its animation does not restart it.
    if (m_isOn == isOn) return;
    m_isOn = isOn;
    m_tween.Complete();
    m_tween = isOn ? m_tweenScaleOneShot0To1->PlayTween() : m_tweenScaleOneShot1To0->PlayTween();
}

void HalfSprite::Ready() { m_correctNumberEffect->Ready(); }

// Starts the fade-in and the jump together and waits for neither; without a jump base only the
// number appears.
void HalfSprite::PlayEffect() {
    m_correctNumberEffect->PlayFadeInAsync().Forget();
    if (auto* jumpBase = m_jumpBase.Get()) m_tweenJumpSetting.PlayAsync(jumpBase).Forget();
}

void HalfSprite::PlayNumberWithoutVoice(int number) {
    m_correctNumberEffect->Setup(number);
    PlayEffect();
}

void HalfSprite::PlayKanjiNumberWithoutVoice(int number) {
    // Differs from the plain number only in passing the effect the result of KanjiNumeral::Of.
    m_correctNumberEffect->Setup(KanjiNumeral::Of(number));
    PlayEffect();
}

}  // namespace MyProject
