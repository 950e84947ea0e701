/*
 * Turns one bool into a knob position and a background colour, either written at once or tweened
 * together. The knob's distance from the centre is measured once by Initialize and every later
 * position is plus or minus that distance. At most one tween is held, and each new change ends the
 * held one first.
 */
#include "Base/Scripts/UI/Toggle/SlideToggle.h"
#include <cmath>
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/UI/PointerEventData.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SlideToggle, SlideToggle);

void SlideToggle::Initialize() {
    // Measuring again in mid-slide would shrink the travel: a knob laid out at x -24 gives 24, but
    // caught at x 5 it would give 5.
    if (m_isInitialized) return;
    m_isInitialized = true;
    if (auto* handle = m_handle.Get()) m_distance = std::fabs(handle->anchoredPosition().x);
}

void SlideToggle::KillTween() {
    if (m_hasTween) m_tween.Kill();
    m_hasTween = false;
    m_tween = {};
}

// Needs Initialize first: while m_distance is 0, both values put the knob at x 0.
void SlideToggle::Setup(bool value) {
    KillTween();
    m_value = value;
    if (auto* image = m_backgroundImage.Get()) image->SetColor(BackgroundColor());
    if (auto* handle = m_handle.Get()) handle->SetAnchoredPosition({AnchorPositionX(), handle->anchoredPosition().y});
}

void SlideToggle::SetupAndPlay(bool value) {
    KillTween();
    m_value = value;
    Play();
}

void SlideToggle::SetupAndPlay(bool value, bool isPlay) {
    if (isPlay) SetupAndPlay(value);
    else Setup(value);
}

void SlideToggle::Play() {
    // Reached with a live tween after a tap or a direct Play. The old slide jumps to its end, so
    // the new one starts from a resting position.
    if (m_hasTween && m_tween.IsActive()) m_tween.Complete();
    auto sequence = Platform::Sequence::Create();
    if (auto* image = m_backgroundImage.Get()) sequence.Join(Platform::DOColor(image, BackgroundColor(), m_fadeDuration));
    if (auto* handle = m_handle.Get()) sequence.Join(Platform::DOAnchorPosX(handle, AnchorPositionX(), m_moveDuration));
    sequence.SetLink(GetNode());
    m_tween = sequence;
    m_hasTween = true;
}

void SlideToggle::OnPointerClick(Platform::PointerEventData& eventData) {
    if (eventData.dragging) return;
    // Flipped before the callback, so the handler already reads the new value.
    m_value = !m_value;
    if (m_onChange) {
        // A copy is run, so a handler that reassigns OnChange does not destroy the function it is
        // executing.
        auto action = m_onChange;
        action();
    }
    // Runs after the handler, so a handler that calls SetValue decides which way the knob slides.
    Play();
}

void SlideToggle::OnDestroy() {
    KillTween();
    m_onChange = nullptr;
}

}  // namespace MyProject
