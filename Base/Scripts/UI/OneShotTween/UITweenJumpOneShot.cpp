/*
 * Makes nodes hop once, alone, along with a voice, or in a row timed to a duration. PlayTween on
 * the component owns the single running hop in m_tween; the free functions look up that component
 * under whatever they are given and call it. The overloads that take a work voice player start the
 * voice first and then spread the hops over its length.
 */
#include "Base/Scripts/UI/OneShotTween/UITweenJumpOneShot.h"
#include <algorithm>
#include <memory>
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Packages/Sorvel.StoppableAudioPlayer/Runtime/StoppableAudioHandle.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(UITweenJumpOneShot, UITweenJumpOneShot);

Platform::Tween UITweenJumpOneShot::PlayTween(bool isIgnoreTimeScale) {
    // The new hop is relative to the current position, so the old one must land first. Its two
    // yoyo legs end where they began, which makes Complete a return to rest. Generation 0 means no
    // tween was ever stored.
    if (m_tween.Handle().generation != 0) m_tween.Complete();
    // By default 0.2 s up by 0.25 and 0.2 s down, 0.4 s in all.
    m_tween = Platform::DOLocalMoveY(transform(), m_setting.MoveEndValue(), m_setting.MoveDuration())
                  .SetRelative(true)
                  .SetEase(m_setting.MoveEase())
                  .SetLoops(2, Platform::LoopType::Yoyo)
                  .SetUpdate(isIgnoreTimeScale)
                  .SetLink(GetNode());
    return m_tween;
}

void UITweenJumpOneShot::Stop() {
    if (m_tween.Handle().generation != 0) m_tween.Complete();
    m_tween = Platform::Tween();
}

void UITweenJumpOneShot::OnDestroy() {
    // Killed rather than completed: the node is going away, so it need not be put back at rest.
    if (m_tween.Handle().generation != 0) m_tween.Kill();
    m_tween = Platform::Tween();
}

namespace UITweenJumpOneShotExtensionMethods {

namespace {
UITweenJumpOneShot* Find(const Component* component) {
    if (Platform::IsNull(component)) return nullptr;
    return component->GetNode()->GetComponentInChildren<UITweenJumpOneShot>();
}
}  // namespace

Platform::Tween PlayUITweenJumpOneShot(const Component* component) {
    if (auto* hop = Find(component)) return hop->PlayTween();
    // Without a hop the caller gets an empty tween, with generation 0.
    return Platform::Tween();
}

Platform::Task<> PlayUITweenJumpOneShotAsync(const Component* component, std::string voiceFileName) {
    PlayUITweenJumpOneShot(component);
    // Taken before the first wait, as the component may be gone by the time the voice ends.
    Platform::Ref<const Component> owner(component);
    auto handle = co_await VoicePlayer::PlayAsync(component, std::move(voiceFileName));
    // With no handle there is no voice to wait for, and only the closing 0.125 s remains.
    if (handle) co_await handle->Task();
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(owner, 0.125);
}

Platform::Task<> PlayUITweenJumpOneShotAsync(const Component* component, int number) {
    return PlayUITweenJumpOneShotAsync(component, VoiceUtils::GetVoiceFileName(number));
}

Platform::Task<> PlayUITweenJumpOneShotAsync(std::vector<const Component*> components, float duration, bool isIgnoreTimeScale) {
    // Any of them may be destroyed during a wait.
    std::vector<Platform::Ref<const Component>> refs(components.begin(), components.end());
    size_t n = refs.size();
    if (n == 0) co_return;
    // Reached only with n above 0. Four components over 2 s give a gap of 0.5 s, with hops at 0,
    // 0.5, 1.0 and 1.5 s.
    double gap = static_cast<double>(duration) / static_cast<double>(n);
    for (size_t i = 0; i < n; ++i) {
        // A component that is gone or has no hop is skipped but keeps its time slot, so the others
        // stay on schedule.
        if (auto* hop = Find(refs[i].Get())) hop->PlayTween(isIgnoreTimeScale);
        co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySecondsIf(refs[i], i + 1 < n, gap, isIgnoreTimeScale);
    }
}

Platform::Task<> PlayUITweenJumpOneShotAsync(std::vector<const Component*> components, IWorkVoicePlayer* workVoicePlayer,
                                             std::string voiceFileName, bool isIgnoreTimeScale) {
    if (!workVoicePlayer) throw Platform::NullReferenceException();
    // The texts may go while the voice loads (the child leaves the work), and the work's voice player
    // with them: handles to the texts are taken first, and the player is read only while they stand.
    const std::vector<Platform::Ref<const Component>> refs(components.begin(), components.end());
    co_await workVoicePlayer->PlayAsync(std::move(voiceFileName), isIgnoreTimeScale);
    // One lost text is enough to end here, which also keeps the raw pointers passed on below from
    // being stale. An empty list gets through and ends in the next call.
    if (std::any_of(refs.begin(), refs.end(), [](const Platform::Ref<const Component>& r) { return !r.Get(); })) co_return;
    // Sets the gap between hops: a 3 s voice over six texts gives one every 0.5 s.
    const float duration = workVoicePlayer->Length();
    co_await PlayUITweenJumpOneShotAsync(std::move(components), duration, isIgnoreTimeScale);
}

Platform::Task<> PlayUITweenJumpOneShotAsync(std::vector<const Component*> components, IWorkVoicePlayer* workVoicePlayer,
                                             const IHasVoiceFileName& voiceFileName, bool isIgnoreTimeScale) {
    // The name is read during this call, so the object behind the reference need not outlive it.
    return PlayUITweenJumpOneShotAsync(std::move(components), workVoicePlayer, voiceFileName.VoiceFileName(), isIgnoreTimeScale);
}

}  // namespace UITweenJumpOneShotExtensionMethods

}  // namespace MyProject
