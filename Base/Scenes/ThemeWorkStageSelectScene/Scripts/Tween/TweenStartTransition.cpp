/*
 * Scrolls the map from its left end to the given stage, over a time that the index picks. The tap
 * block is a local of the coroutine, so it lasts until the scroll is over and goes at once on an
 * early return. Nothing moves the view before the checks have passed.
 */
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/Tween/TweenStartTransition.h"

#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/UIScrollRectExtension.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject::ThemeWorkStageSelect {

PLATFORM_REGISTER_COMPONENT(TweenStartTransition, ThemeWorkStageSelectTweenStartTransition);

Platform::Task<> TweenStartTransition::PlayAsync(int index, const Platform::Component* component) {
    auto block = TapBlocker::Block("TweenStartTransition");
    auto* scroll = m_scrollRect.Get();
    if (!scroll || !component) co_return;
    const float to = Sorvel::ScrollRectExtension::GetHorizontalNormalizedPosition(scroll, component);
    if (to <= 0.0001f) co_return;
    // The index counts only when there is something to scroll to; with the ten default durations,
    // 9 gives 1.1 seconds and 10 throws.
    if (index < 0 || index >= static_cast<int>(m_durations.size())) throw Platform::ArgumentOutOfRangeException("index");
    const float duration = m_durations[static_cast<size_t>(index)];
    // A zero duration, the default for index 0, leaves the view where it is instead of jumping.
    if (duration <= 0.0001f) co_return;
    Platform::Ref<Platform::ScrollRect> target(scroll);
    scroll->SetHorizontalNormalizedPosition(0.0f);
    auto tween = Platform::Virtual::Float(0.0f, to, duration, [target](float v) {
                     if (auto* view = target.Get()) view->SetHorizontalNormalizedPosition(v);
                 }).SetEase(m_ease);
    co_await TweenAddToExtensionMethods::AddTo(tween, this);
}

}  // namespace MyProject::ThemeWorkStageSelect
