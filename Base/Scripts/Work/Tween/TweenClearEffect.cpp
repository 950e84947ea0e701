/*
 * Runs the clear effect from its hidden start to the tap that ends it. TweenClearEffect::PlayAsync
 * resets the pieces, starts the fade, waits for the centre to rise, then sets off the cheer, the
 * confetti and the animal and waits for the button. The centre's rise and the tap are the only
 * things awaited; the other tweens run on by themselves, linked to their nodes. Since the node can
 * be destroyed during either wait, state is held through Ref objects and checked again afterwards.
 */
#include "Base/Scripts/Work/Tween/TweenClearEffect.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/AgingTest/WorkAgingTest.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/GlobalInstance/Neighbours/TweenClearEffectHooks.h"
#include "Base/Scripts/System/Utils/MyProjectUtils.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Platform/Tasks/WhenAll.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(TweenClearCenter, TweenClearCenter);
PLATFORM_REGISTER_COMPONENT(TweenClearAnimal, TweenClearAnimal);
PLATFORM_REGISTER_COMPONENT(TweenClearConfetti, TweenClearConfetti);
PLATFORM_REGISTER_COMPONENT(TweenClearEffectButton, TweenClearEffectButton);

void TweenClearRise::Ready() { SetPosition(glm::vec3(0.0f, m_from, 0.0f)); }

// Moves from m_from to height 0: with m_from at -5 the piece climbs from -5 to 0. Ready also puts
// x and z at 0, so a piece placed elsewhere is centred.
Platform::Tween TweenClearRise::Rise() {
    Ready();
    return Platform::DOMoveY(transform(), 0.0f, m_duration).From(m_from).SetEase(m_ease).SetLink(GetNode());
}

Platform::Task<> TweenClearCenter::PlayAsync() {
    Platform::Tween rise = Rise();
    co_await Platform::ToTask(rise);
}

void TweenClearAnimal::Play() { Rise(); }

// The copy lets the alpha change without touching the shared source material. With no source there
// is no copy; the particles still play, but SetCloneAlpha does nothing.
void TweenClearConfetti::Awake() {
    auto* source = m_materialSource.Get();
    if (!source) return;
    m_materialClone = Platform::Material::Copy(*source);
    m_materialClone->SetName(source->Name() + " (Clone)");
    if (auto* renderer = m_particleSystemRenderer.Get()) renderer->SetMaterial(m_materialClone);
}

void TweenClearConfetti::OnDestroy() {
    // Generation 0 is taken to mean that no tween was ever started.
    if (m_tween.Handle().generation != 0) m_tween.Kill();
    // A material that someone else has set on the renderer since Awake is left in place.
    if (auto* renderer = m_particleSystemRenderer.Get(); renderer && renderer->sharedMaterial() == m_materialClone) renderer->SetMaterial(nullptr);
    m_materialClone.reset();
}

void TweenClearConfetti::SetCloneAlpha(float alpha) {
    if (!m_materialClone) return;
    m_materialClone->SetColor("_Color", Platform::Color(1, 1, 1, alpha));
}

void TweenClearConfetti::Ready() {
    if (m_tween.Handle().generation != 0) m_tween.Kill();
    for (auto* particles : GetNode()->GetComponentsInChildren<Platform::ParticleSystem>(true)) {
        particles->Stop(Platform::ParticleSystemStopBehavior::StopEmittingAndClear);
        particles->Clear();
    }
    // Handled apart from the loop because nothing here requires the referenced system to sit under
    // this node.
    if (auto* particles = m_particleSystem.Get()) {
        particles->Stop(Platform::ParticleSystemStopBehavior::StopEmittingAndClear);
        particles->Clear();
    }
    SetCloneAlpha(0);
}

void TweenClearConfetti::Play() {
    // Kills the tween of an earlier run, which would otherwise write the same alpha as the new
    // one.
    Ready();
    if (auto* particles = m_particleSystem.Get()) particles->Play();
    // The callback holds a Ref instead of this, so a tick after the component is gone does
    // nothing.
    Platform::Ref<TweenClearConfetti> self(this);
    m_tween = Platform::Virtual::Float(0.0f, 1.0f, m_duration, [self](float alpha) {
                  if (auto* s = self.Get()) s->SetCloneAlpha(alpha);
              })
                  .SetEase(m_ease)
                  .SetLink(GetNode());
}

void TweenClearEffectButton::SetDown(bool isDown) {
    m_isDown = isDown;
    if (auto* renderer = m_spriteRenderer.Get()) renderer->SetSprite(isDown ? m_spriteOn.Shared() : m_spriteOff.Shared());
    auto* face = m_child.Get();
    if (!face) return;
    // The rest position is taken once, before the first move, and both states are worked out from
    // it, so presses do not add up: at rest y 10 and distance 4, down gives 6, up gives 10, and
    // down again gives 6.
    if (!m_defaultLocalPosition) m_defaultLocalPosition = face->LocalPosition();
    glm::vec3 p = *m_defaultLocalPosition;
    if (isDown) p.y -= m_distance;
    face->SetLocalPosition(p);
}

void TweenClearEffectButton::ResetToDefault() {
    // Leaving the button and then releasing calls this twice; the second call changes nothing.
    if (m_isDown) SetDown(false);
}

void TweenClearEffectButton::OnPointerDown(Platform::PointerEventData&) {
    if (!m_isDown) SetDown(true);
}

void TweenClearEffectButton::OnPointerUp(Platform::PointerEventData&) { ResetToDefault(); }

void TweenClearEffectButton::OnPointerExit(Platform::PointerEventData&) { ResetToDefault(); }

// Keeps a button that is disabled while held from coming back pressed.
void TweenClearEffectButton::OnDisable() { ResetToDefault(); }

}  // namespace MyProject

namespace MyProject::WorkCommon {

PLATFORM_REGISTER_COMPONENT(TweenClearFade, WorkCommonTweenClearFade);
PLATFORM_REGISTER_COMPONENT(TweenClearEffect, WorkCommonTweenClearEffect);

void TweenClearFade::Ready() {
    if (auto* renderer = m_spriteRenderer.Get()) renderer->SetColor(renderer->color().WithAlpha(0));
}

void TweenClearFade::Play() {
    auto* renderer = m_spriteRenderer.Get();
    if (!renderer) return;
    Platform::DOFade(renderer, m_to, m_duration).From(0.0f).SetEase(m_ease).SetLink(GetNode());
}

void TweenClearEffect::Ready() {
    if (auto* fade = m_tweenClearFade.Get()) fade->Ready();
    if (auto* center = m_tweenClearCenter.Get()) center->Ready();
    if (auto* animal = m_tweenClearAnimal.Get()) animal->Ready();
    if (auto* confetti = m_tweenClearConfetti.Get()) confetti->Ready();
    // Taps stay off until PlayAsync turns the collider on, after the cheer has started.
    if (auto* button = m_clearButton.Get()) button->SetCollider2DEnabled(false);
    GetNode()->SetActive(false);
}

Platform::Task<> TweenClearEffect::PlayAsync() {
    // Leaves before Ready, so the effect's node keeps whatever active state it had.
    if (WorkAgingTest::IsEnable()) co_return;
    Ready();
    GetNode()->SetActive(true);
    Platform::Ref<TweenClearEffect> self(this);
    // Taken before the first wait, while the node is certain to exist.
    auto token = GetNode()->DestroyToken();

    if (auto* fade = m_tweenClearFade.Get()) fade->Play();
    // Without a centre piece there is no wait, and the cheer follows at once.
    if (auto* center = m_tweenClearCenter.Get()) {
        Platform::Task<> rise = center->PlayAsync();
        co_await std::move(rise);
    }
    // The effect may have been destroyed during the rise; cancelling here keeps the members below
    // from being touched.
    if (!self) throw Platform::OperationCanceledException();
    SeTypeExtensionMethods::Play(SeTypeExtensionMethods::SeType::CHEERS);
    if (const auto& playVoice = TweenClearEffectHooks::OnPlayVoice.Get()) playVoice();
    if (auto* confetti = m_tweenClearConfetti.Get()) confetti->Play();
    if (auto* animal = m_tweenClearAnimal.Get()) animal->Play();

    // This exit and the next one come after the cheer, so automatic runs still show the effect but
    // need no tap. The button's collider stays off.
    if (const auto& isAgingTest = TweenClearEffectHooks::OnIsAgingTest.Get(); isAgingTest && isAgingTest()) co_return;
    if (MyProjectUtils::IsEditorAndSpeedUp()) co_return;

    ButtonEvent* button = m_clearButton.Get();
    if (!button) co_return;
    button->SetCollider2DEnabled(true);
    // Shared by this coroutine and the click handler, so it outlives whichever ends first.
    // TrySetResult lets a second click pass without an error.
    auto clicked = std::make_shared<Platform::TaskCompletionSource<void>>();
    button->SetOnClick([clicked] { clicked->TrySetResult(); });
    auto backKey = AndroidBackKey::Add(this, button);
    Platform::Ref<ButtonEvent> buttonRef(button);
    try {
        // Destroying the node cancels the wait, which otherwise ends only with a click. The back
        // key entry is then removed before the exception goes on, as it is after a normal tap.
        auto wait = Platform::AttachExternalCancellation(clicked->GetTask(), token);
        co_await std::move(wait);
    } catch (...) {
        if (backKey) backKey->Dispose();
        throw;
    }
    // The button may have gone during the wait, hence the Ref. Turning it off and dropping the
    // handler keeps later taps from reaching a finished wait.
    if (auto* b = buttonRef.Get()) {
        b->SetCollider2DEnabled(false);
        b->SetOnClick(nullptr);
    }
    if (backKey) backKey->Dispose();
}

}  // namespace MyProject::WorkCommon
