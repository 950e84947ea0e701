/*
 * Plays what the stage map shows after a clear: the view scrolls on while a line is drawn from the
 * cleared stage, then the next button or the page's stamp appears. TweenClearEffect and
 * TweenClearStampEffect run the sequence, and the line and scroll classes each do one part of it.
 * Ready must come before PlayAsync: it picks the parts for the cleared index, empties the line and
 * puts the view at its start. Both effects block taps while they play, apart from the full-screen
 * stamp.
 */
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/Tween/TweenClearEffect.h"

#include <algorithm>

#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/UI/TweenExtensions/TweenResetHandler.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/UIScrollRectExtension.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/Waits.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject::ThemeWorkStageSelect {

PLATFORM_REGISTER_COMPONENT(TweenThemeWorkStageButtonLine, ThemeWorkStageSelectTweenThemeWorkStageButtonLine);
PLATFORM_REGISTER_COMPONENT(TweenThemeWorkStageScrollRect, ThemeWorkStageSelectTweenThemeWorkStageScrollRect);
PLATFORM_REGISTER_COMPONENT(TweenClearEffect, ThemeWorkStageSelectTweenClearEffect);
PLATFORM_REGISTER_COMPONENT(TweenClearStampEffect, ThemeWorkStageSelectTweenClearStampEffect);

// Reads the full line just once. Show overwrites the renderer's points, so a second read would
// take a shortened line for the whole.
void TweenThemeWorkStageButtonLine::Initialize() {
    if (m_isInitialize) return;
    if (auto* line = m_lineRenderer.Get()) m_positions = line->points();
    m_isInitialize = true;
}

void TweenThemeWorkStageButtonLine::Show(int count) {
    auto* line = m_lineRenderer.Get();
    if (!line) return;
    // The clamp keeps the copy below within m_positions, also when an ease overshoots its end
    // value.
    count = std::clamp(count, 0, static_cast<int>(m_positions.size()));
    // The shown points are always the first ones of the line, so an equal count means an equal
    // line, and frames that add no point skip the copy.
    if (static_cast<int>(line->points().size()) == count) return;
    line->SetPoints(std::vector<glm::vec2>(m_positions.begin(), m_positions.begin() + count));
}

void TweenThemeWorkStageButtonLine::Ready() {
    Initialize();
    Show(0);
}

int TweenThemeWorkStageButtonLine::ShownCount() const {
    const auto* line = m_lineRenderer.Get();
    return line ? static_cast<int>(line->points().size()) : 0;
}

Platform::Task<> TweenThemeWorkStageButtonLine::PlayAsync() {
    Initialize();
    Show(0);
    const auto* s = m_setting.Get();
    const int count = static_cast<int>(m_positions.size());
    // Without settings there is no duration to draw with, so the whole line appears at once.
    if (!s) {
        Show(count);
        co_return;
    }
    Platform::Ref<TweenThemeWorkStageButtonLine> self(this);
    // The running value is cut to a whole number of points: on a line of 12, 6.9 shows 6, and the
    // last point appears when the value reaches 12.
    auto tween = Platform::Virtual::Float(0.0f, static_cast<float>(count), s->LineDuration(), [self](float v) {
                     if (auto* line = self.Get()) line->Show(static_cast<int>(v));
                 }).SetEase(s->LineEase());
    TweenResetHandlerExtensionMethods::Register(tween, this);
    co_await TweenAddToExtensionMethods::AddTo(tween, this);
}

// Puts the view on the start at once, so the later scroll begins from the cleared stage.
void TweenThemeWorkStageScrollRect::Ready(const Platform::Component* startComponent, const Platform::Component* endComponent) {
    m_startComponent = Platform::Ref<Platform::Component>(const_cast<Platform::Component*>(startComponent));
    m_endComponent = Platform::Ref<Platform::Component>(const_cast<Platform::Component*>(endComponent));
    auto* scroll = m_scrollRect.Get();
    if (scroll && startComponent) scroll->SetHorizontalNormalizedPosition(Sorvel::ScrollRectExtension::GetHorizontalNormalizedPosition(scroll, startComponent));
}

void TweenThemeWorkStageScrollRect::Play() {
    auto* scroll = m_scrollRect.Get();
    const auto* s = m_setting.Get();
    auto* start = m_startComponent.Get();
    auto* end = m_endComponent.Get();
    if (!scroll || !s || !start || !end) return;
    // Both positions are worked out again here, so a layout that changed since Ready is taken into
    // account.
    const float from = Sorvel::ScrollRectExtension::GetHorizontalNormalizedPosition(scroll, start);
    const float to = Sorvel::ScrollRectExtension::GetHorizontalNormalizedPosition(scroll, end);
    Platform::Ref<Platform::ScrollRect> target(scroll);
    Platform::Virtual::Float(from, to, s->ScrollDuration(), [target](float v) {
        if (auto* view = target.Get()) view->SetHorizontalNormalizedPosition(v);
    })
        .SetEase(s->ScrollEase())
        .SetLink(GetNode());
}

void TweenClearEffect::Ready(int clearedStageButtonIndex) {
    const int count = static_cast<int>(std::min(m_themeWorkStageButtons.size(), m_themeWorkStageButtonLines.size()));
    // The tenth stage has no next button on its page: the stamp effect serves it.
    if (clearedStageButtonIndex < 0 || clearedStageButtonIndex + 1 >= count)
        throw Platform::ArgumentOutOfRangeException("clearedStageButtonIndex");
    m_stageButtonLine = m_themeWorkStageButtonLines[clearedStageButtonIndex];
    m_nextStageButton = m_themeWorkStageButtons[clearedStageButtonIndex + 1];
    if (auto* line = m_stageButtonLine.Get()) line->Ready();
    if (auto* next = m_nextStageButton.Get()) next->Ready();
    if (auto* scroll = m_scrollRect.Get()) scroll->Ready(m_themeWorkStageButtons[clearedStageButtonIndex].Get(), m_nextStageButton.Get());
}

Platform::Task<> TweenClearEffect::PlayAsync() {
    // Held in the coroutine until it ends, so taps stay blocked through the delays and the
    // button's scale-in.
    auto block = TapBlocker::Block("TweenClearEffect");
    const auto* s = m_setting.Get();
    if (!s) co_return;
    // Ties the delays to the node, so destroying it cancels the wait.
    Platform::CancellationToken ct = GetNode()->DestroyToken();
    co_await Platform::DelaySeconds(s->Delay(), false, Platform::PlayerLoopTiming::Update, ct);
    if (auto* scroll = m_scrollRect.Get()) scroll->Play();
    s->PlayLineAudioClip();
    // Not awaited: the button's delay counts from the start of the line, not its end. With a line
    // of 0.5 seconds and a delay of 0.3, the button starts 0.2 seconds before the line is
    // complete.
    if (auto* line = m_stageButtonLine.Get()) line->PlayAsync().Forget();
    co_await Platform::DelaySeconds(s->StageButtonDelay(), false, Platform::PlayerLoopTiming::Update, ct);
    s->PlayButtonAudioClip();
    if (auto* next = m_nextStageButton.Get()) co_await next->PlayScaleInAsync();
}

void TweenClearStampEffect::Ready(int clearedStageButtonIndex) {
    // No next button is needed here, so the last index of the page passes: with ten of each, 9 is
    // accepted.
    if (clearedStageButtonIndex < 0 || clearedStageButtonIndex >= static_cast<int>(m_themeWorkStageButtonLines.size()) ||
        clearedStageButtonIndex >= static_cast<int>(m_themeWorkStageButtons.size()))
        throw Platform::ArgumentOutOfRangeException("clearedStageButtonIndex");
    m_stageButtonLine = m_themeWorkStageButtonLines[clearedStageButtonIndex];
    if (auto* line = m_stageButtonLine.Get()) line->Ready();
    // The view travels from the cleared button to the stamp instead of to another button.
    if (auto* scroll = m_scrollRect.Get()) scroll->Ready(m_themeWorkStageButtons[clearedStageButtonIndex].Get(), m_stamp.Get());
    if (auto* stampIn = m_tweenStampIn.Get()) stampIn->Ready();
}

Platform::Task<> TweenClearStampEffect::PlayAsync() {
    const auto* s = m_setting.Get();
    if (!s) co_return;
    Platform::CancellationToken ct = GetNode()->DestroyToken();
    {
        // The inner scope ends this block before the full-screen stamp, which could not receive
        // its tap otherwise.
        auto block = TapBlocker::Block("TweenClearStampEffect");
        co_await Platform::DelaySeconds(s->Delay(), false, Platform::PlayerLoopTiming::Update, ct);
        if (auto* scroll = m_scrollRect.Get()) scroll->Play();
        s->PlayLineAudioClip();
        if (auto* line = m_stageButtonLine.Get()) {
            line->GetNode()->SetActive(true);
            line->PlayAsync().Forget();
        }
        co_await Platform::DelaySeconds(s->StageButtonDelay(), false, Platform::PlayerLoopTiming::Update, ct);
    }
    // The full-screen stamp waits for the child's own tap.
    if (auto* effect = m_stampEffect.Get()) co_await effect->PlayAsync();
    // Blocks again for the stamp on the page and holds through the closing pause, so whoever
    // awaits this effect goes on only after m_interval seconds.
    auto block = TapBlocker::Block("TweenClearStampEffect");
    if (auto* stamp = m_stamp.Get()) stamp->Show();
    if (auto* stampIn = m_tweenStampIn.Get()) co_await stampIn->PlayAsync();
    co_await Platform::DelaySeconds(m_interval, false, Platform::PlayerLoopTiming::Update, ct);
}

}  // namespace MyProject::ThemeWorkStageSelect
