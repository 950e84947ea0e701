/*
 * Puts a drawing surface at the service of a canvas by forwarding to its paint manager and adding
 * two things of its own: the rule for when drawing is allowed and the opacity fades. Setup hands
 * the manager its camera and work area and then installs the rule, which the manager asks on touch
 * events. Without a manager the calls do nothing and the queries give false, 0 or an empty list.
 */
#include "Work/Scripts/Common/DrawCharacterComponent/PaintCharacterComponent.h"

#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkArea.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintCore.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintManager.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintWarningDialog.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(PaintCharacterComponent, PaintCharacterComponent);

void PaintCharacterComponent::Setup(IWorkMixScene& workMixScene, std::function<Platform::Rect()>, std::function<bool()> isAnswer) {
    if (auto* manager = m_paintManager.Get()) manager->SetData(workMixScene.WorkArea());
    InstallDrawingRule(std::move(isAnswer));
}

void PaintCharacterComponent::Setup(Platform::Camera* workCamera, std::function<Platform::Rect()> getWorkArea, std::function<bool()> isAnswer) {
    if (auto* manager = m_paintManager.Get()) manager->SetData(workCamera, std::move(getWorkArea));
    InstallDrawingRule(std::move(isAnswer));
}

// Replaces whatever rule the manager had, so a second Setup takes over with its own isAnswer.
void PaintCharacterComponent::InstallDrawingRule(std::function<bool()> isAnswer) {
    auto* manager = m_paintManager.Get();
    if (!manager) return;
    // The rule captures the dialog reference and isAnswer by value and not this component, because
    // the manager keeps it and may call it after this component is gone.
    manager->CanDraw = [dialog = m_paintWarningDialog, isAnswer = std::move(isAnswer)] {
        if (TapBlocker::IsBlock()) return false;
        // A missing dialog counts as closed.
        if (auto* d = dialog.Get(); d && d->IsOpen()) return false;
        // An empty isAnswer counts as not answered yet, so drawing stays allowed.
        return !(isAnswer && isAnswer());
    };
}

bool PaintCharacterComponent::IsDraw() const {
    auto* manager = m_paintManager.Get();
    return manager && manager->IsDraw();
}

// The returned id is what RemoveOnDraw needs to unsubscribe; 0 is returned when there is no
// manager and nothing was subscribed.
uint64_t PaintCharacterComponent::AddOnDraw(std::function<void()> handler) {
    auto* manager = m_paintManager.Get();
    return manager ? manager->OnDraw().Subscribe(std::move(handler)) : 0;
}

void PaintCharacterComponent::RemoveOnDraw(uint64_t id) {
    if (auto* manager = m_paintManager.Get()) manager->OnDraw().Unsubscribe(id);
}

uint64_t PaintCharacterComponent::AddOnUp(std::function<void()> handler) {
    auto* manager = m_paintManager.Get();
    return manager ? manager->OnUp().Subscribe(std::move(handler)) : 0;
}

void PaintCharacterComponent::RemoveOnUp(uint64_t id) {
    if (auto* manager = m_paintManager.Get()) manager->OnUp().Unsubscribe(id);
}

void PaintCharacterComponent::ResetPaint() {
    if (auto* manager = m_paintManager.Get()) manager->ResetPaint();
}

std::vector<MojiDevTool::StrokePoint> PaintCharacterComponent::CreateStrokeData() const {
    auto* manager = m_paintManager.Get();
    return manager ? manager->CreateStrokeData() : std::vector<MojiDevTool::StrokePoint>{};
}

// Changes the opacity alone: the painted mask and the records stay, so PlayInAsync brings the same
// drawing back unless ResetPaint is called in between.
Platform::Task<> PaintCharacterComponent::PlayOutAsync(float duration) { return FadeAsync(1.0f, 0.0f, duration); }

Platform::Task<> PaintCharacterComponent::PlayInAsync(float duration) { return FadeAsync(0.0f, 1.0f, duration); }

Platform::Task<> PaintCharacterComponent::FadeAsync(float from, float to, float duration) {
    auto* manager = m_paintManager.Get();
    // Held as a Ref and not a raw pointer because the tween's callbacks run over later frames,
    // when the painter may already be destroyed; they test it on each call.
    Platform::Ref<PaintCore> core = manager ? manager->Core() : nullptr;
    if (!core) co_return;
    // A zero or negative duration jumps to the end value without a tween, so the caller still gets
    // the final opacity.
    if (duration <= 0.0f) {
        core->SetAlpha(to);
        co_return;
    }
    // Sets the start value first, since the tween's getter reads the current alpha. A fade out
    // begun at alpha 0.4 therefore jumps to 1 before it falls.
    core->SetAlpha(from);
    auto tween = Platform::To([core] { return core ? core->Alpha() : 0.0f; },
                                      [core](float a) {
                                          if (core) core->SetAlpha(a);
                                      },
                                      to, duration)
                     .SetEase(Platform::Ease::OutSine);
    co_await TweenAddToExtensionMethods::AddTo(tween, this);
}

}  // namespace MyProject
