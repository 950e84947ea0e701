/*
 * Plays a panel that slides in, counts up by one with a bounce of the number, and slides out.
 * PlayAsync measures the hidden and shown positions, builds one sequence from them and waits for
 * it. The running tween is kept in m_tween so that a new play or the panel's destruction can stop
 * it.
 */
#include "Base/Scripts/UI/WorkDetail/WorkPlayCountPanel.h"
#include <algorithm>
#include <string>
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WorkPlayCountPanel, WorkPlayCountPanel);

void WorkPlayCountPanel::Awake() { Initialize(); }

void WorkPlayCountPanel::Initialize() {
    // Awake and PlayAsync both come here; the flag keeps an Awake that runs after the first play
    // began from making the panel transparent again.
    if (m_isInitialized) return;
    m_isInitialized = true;
    if (auto* group = m_canvasGroup.Get()) group->SetAlpha(0.0f);
}

void WorkPlayCountPanel::OnDestroy() {
    if (m_tween.IsActive()) m_tween.Kill();
}

float WorkPlayCountPanel::HiddenY() {
    auto* move = m_moveBase.Get();
    auto* screen = m_screenRectTransform.Get();
    if (!move || !screen) return 0.0f;
    // With a height of 100 and a bottom edge of -800 this gives 100 - 400 = -300.
    return move->rect().height + 0.5f * screen->BottomEdge();
}

float WorkPlayCountPanel::ShownY() {
    auto* move = m_moveBase.Get();
    auto* screen = m_screenRectTransform.Get();
    auto* safe = m_safeAreaRectTransform.Get();
    if (!move || !screen || !safe) return m_offsetY;
    const float h = move->rect().height;
    // Continuing that example with a screen height of 1600 and a safe area of 1500: 200 - 400 +
    // 100 = -100, which wins over an m_offsetY of -150 but loses to one of -50.
    return std::max(m_offsetY, 2.0f * h + 0.5f * screen->BottomEdge() + screen->Height() - safe->Height());
}

Platform::Task<void> WorkPlayCountPanel::PlayAsync(int currentCount) {
    Initialize();
    if (m_tween.IsActive()) m_tween.Kill();
    auto* move = m_moveBase.Get();
    auto* text = m_countText.Get();
    auto* group = m_canvasGroup.Get();
    if (!move || !text || !group) co_return;
    const float hiddenY = HiddenY();
    const float shownY = ShownY();
    group->SetAlpha(1.0f);
    // Placed at the hidden position first, since the slide in starts from wherever the panel
    // stands.
    move->SetAnchoredPosition({move->anchoredPosition().x, hiddenY});
    // For a count of 5 the panel arrives showing 4, and the callback changes it to 5.
    text->SetText(std::to_string(currentCount - 1));

    // The callback runs later, so it holds a Ref and checks it rather than the raw pointer.
    Platform::Ref<Platform::Text> countText(text);
    auto sequence = Platform::Sequence::Create();
    sequence.AppendInterval(m_delay);
    sequence.Append(Platform::DOAnchorPosY(move, shownY, m_moveDuration).SetEase(Platform::Ease::OutCubic));
    sequence.AppendInterval(m_beforeInterval);
    sequence.AppendCallback([countText, currentCount] {
        if (auto* t = countText.Get()) t->SetText(std::to_string(currentCount));
    });
    // Two yoyo loops scale the number to the end value and back again.
    sequence.Append(Platform::DOScale(text->GetNode(), glm::vec3(m_scaleEndValue, m_scaleEndValue, 0.0f), m_scaleDuration)
                        .SetEase(Platform::Ease::OutCubic)
                        .SetLoops(2, Platform::LoopType::Yoyo));
    sequence.AppendInterval(m_afterInterval);
    sequence.Append(Platform::DOAnchorPosY(move, hiddenY, m_moveDuration).SetEase(Platform::Ease::OutCubic));
    sequence.SetLink(GetNode());
    m_tween = sequence;
    // Taken before the wait, because the raw group pointer may no longer be valid when the
    // coroutine resumes.
    Platform::Ref<Platform::CanvasGroup> panel(group);
    co_await Platform::ToTask(sequence, GetNode()->DestroyToken());
    if (auto* g = panel.Get()) g->SetAlpha(0.0f);
}

}  // namespace MyProject
