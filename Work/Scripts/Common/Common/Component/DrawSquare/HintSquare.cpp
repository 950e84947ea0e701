/*
 * Runs a hint through two phases, a cancellable wait with the node hidden and then an endless
 * blink. Stop ends either phase and readies the object for the next hint; PlayAsync calls it
 * first, so one hint at most is pending or shown.
 */
#include "Work/Scripts/Common/Common/Component/DrawSquare/HintSquare.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject::WisdomDrawSquare1 {

PLATFORM_REGISTER_COMPONENT(HintSquare, HintSquare);

// Called from both Awake and Stop, so a hint used before Awake is still set up; the flag keeps a
// later Awake from hiding a running blink.
void HintSquare::Initialize() {
    if (m_isInitialized) return;
    m_isInitialized = true;
    if (!m_spriteRenderer) m_spriteRenderer = Platform::Ref<Platform::SpriteRenderer>(GetNode()->GetComponent<Platform::SpriteRenderer>());
    GetNode()->SetActive(false);
}

bool HintSquare::IsBlinking() const { return m_tween.Handle().generation != 0 && m_tween.IsActive(); }

void HintSquare::Stop() {
    Initialize();
    if (IsBlinking()) m_tween.Kill();
    m_tween = Platform::Sequence();
    m_cts.Cancel();
    // A cancelled source stays cancelled, so the next wait needs a fresh one.
    m_cts = Platform::CancellationTokenSource();
    m_isWaiting = false;
    GetNode()->SetActive(false);
}

Platform::Task<> HintSquare::PlayAsync(glm::vec3 localPosition, Platform::Color color, double delay) {
    Stop();
    // Taken after Stop, which replaces the source; an earlier token would already be cancelled.
    const Platform::CancellationToken token = m_cts.Token();
    // Stop clears this on cancellation. The catch below leaves it alone, as a newer hint may have
    // set it again.
    m_isWaiting = true;
    try {
        auto wait = Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, delay, true, Platform::PlayerLoopTiming::Update, token);
        co_await wait;
    } catch (const Platform::OperationCanceledException&) {
        // Stopped, replaced by the next hint, or destroyed: nothing to show.
        co_return;
    }
    m_isWaiting = false;
    Platform::Node* node = GetNode();
    SetLocalPosition(localPosition);
    node->SetActive(true);
    Platform::SpriteRenderer* sprite = m_spriteRenderer.Get();
    if (sprite) sprite->SetColor(Platform::Color(color.r, color.g, color.b, FADE_FROM_ALPHA_VALUE));
    m_tween = Platform::Sequence::Create().SetLink(node).SetUpdate(true).SetLoops(-1);
    if (sprite) m_tween.Append(Platform::DOFade(sprite, 0.0f, DURATION).From(FADE_FROM_ALPHA_VALUE, false).SetEase(FADE_EASE));
    m_tween.Join(Platform::DOScale(node, SCALE_END_VALUE, DURATION).SetEase(SCALE_EASE));
    auto blink = Platform::ToTask(m_tween);
    co_await blink;
}

}  // namespace MyProject::WisdomDrawSquare1
