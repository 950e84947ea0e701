/*
 * Plays the hop of a widget found under a component: alone, alongside a voice, or as a row of hops
 * spread over a time. The single-target calls find the widget with TweenSearch::First, which
 * passes over inactive nodes and throws when nothing is left. The calls that take a list leave the
 * spreading to the UI functions and give them either a length in time or the voice player with
 * what it should play.
 */
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Work/Scripts/Common/Common/Tween/TweenSearch.h"

namespace MyProject::TweenJumpOneShotExtensionMethods {

namespace Ui = UITweenJumpOneShotExtensionMethods;

Platform::Tween PlayJumpOneShotTween(const Component* target) { return TweenSearch::First<TweenJumpOneShot>(target, false)->PlayTween(); }

Platform::Task<> PlayJumpOneShotAsync(const Component* target) {
    // The hop is started and not awaited; the task ends with the wait below, whatever state the
    // hop is in by then.
    PlayJumpOneShotTween(target);
    co_await WorkMixConst::DelayCorrectSecondsShort(target);
}

Platform::Task<> PlayJumpOneShotAsync(const Component* target, std::string voiceFileName) {
    // The result is dropped on purpose: the lookup serves as a check, so a target without an
    // active hop throws to the caller before the UI call begins.
    TweenSearch::First<TweenJumpOneShot>(target, false);
    return Ui::PlayUITweenJumpOneShotAsync(target, std::move(voiceFileName));
}

Platform::Task<> PlayJumpOneShotAsync(const Component* target, int number) {
    TweenSearch::First<TweenJumpOneShot>(target, false);
    return Ui::PlayUITweenJumpOneShotAsync(target, number);
}

Platform::Task<> PlayJumpOneShotAsync(const Component* target, IWorkVoicePlayer* workVoicePlayer, std::string voiceFileName) {
    if (!workVoicePlayer) throw Platform::NullReferenceException();
    PlayJumpOneShotTween(target);
    // The voice can outlast the target, so the last wait gets a reference taken before the first
    // suspension instead of the raw pointer.
    Platform::Ref<const Component> owner(target);
    co_await workVoicePlayer->PlayAsync(std::move(voiceFileName), false);
    // PlayAsync covers the start of the voice and this second wait its end; without it the closing
    // delay would run while the voice still plays.
    co_await workVoicePlayer->Task();
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(owner, 0.125);
}

Platform::Task<> PlayJumpOneShotAsync(std::vector<const Component*> targets, float duration, bool isIgnoreTimeScale) {
    return Ui::PlayUITweenJumpOneShotAsync(std::move(targets), duration, isIgnoreTimeScale);
}

Platform::Task<> PlayJumpOneShotAsync(std::vector<const Component*> targets, IWorkVoicePlayer* workVoicePlayer, bool isIgnoreTimeScale) {
    if (!workVoicePlayer) throw Platform::NullReferenceException();
    // The length is read once, at the call, so the caller must have started the voice beforehand.
    return Ui::PlayUITweenJumpOneShotAsync(std::move(targets), workVoicePlayer->Length(), isIgnoreTimeScale);
}

Platform::Task<> PlayJumpOneShotAsync(std::vector<const Component*> targets, IWorkVoicePlayer* workVoicePlayer, std::string voiceFileName,
                                      bool isIgnoreTimeScale) {
    return Ui::PlayUITweenJumpOneShotAsync(std::move(targets), workVoicePlayer, std::move(voiceFileName), isIgnoreTimeScale);
}

Platform::Task<> PlayJumpOneShotAsync(std::vector<const Component*> targets, IWorkVoicePlayer* workVoicePlayer,
                                      std::vector<std::string> voiceFileNames, bool isIgnoreTimeScale) {
    if (!workVoicePlayer) throw Platform::NullReferenceException();
    // This has to come before Length() is read, so that the hops are spread over the new list and
    // not over what the player held earlier.
    co_await workVoicePlayer->PlayAsync(std::move(voiceFileNames), isIgnoreTimeScale);
    co_await Ui::PlayUITweenJumpOneShotAsync(std::move(targets), workVoicePlayer->Length(), isIgnoreTimeScale);
}

Platform::Task<> PlayJumpOneShotAsync(std::vector<const Component*> targets, IWorkVoicePlayer* workVoicePlayer, const IHasVoiceFileName& row,
                                      bool isIgnoreTimeScale) {
    return Ui::PlayUITweenJumpOneShotAsync(std::move(targets), workVoicePlayer, row, isIgnoreTimeScale);
}

void PlayJumpOneShot(std::vector<const Component*> targets, IWorkVoicePlayer* workVoicePlayer, const IHasVoiceFileName& row,
                     bool isIgnoreTimeScale) {
    PlayJumpOneShotAsync(std::move(targets), workVoicePlayer, row, isIgnoreTimeScale).Forget();
}

Platform::Task<> PlayJumpOneShotSequenceAsync(const Component* target, IWorkVoicePlayer* workVoicePlayer) {
    std::vector<const Component*> hops;
    // The hop components themselves become the targets. With no active hop the list is simply
    // empty; unlike First, All does not throw for that.
    for (auto* hop : TweenSearch::All<TweenJumpOneShot>(target, false)) hops.push_back(hop);
    return PlayJumpOneShotAsync(std::move(hops), workVoicePlayer, false);
}

// The lookup sees active nodes only, so stop a hop before switching its node off; afterwards this
// throws or reaches another hop further down.
void StopJumpOneShot(const Component* target) { TweenSearch::First<TweenJumpOneShot>(target, false)->Stop(); }

}  // namespace MyProject::TweenJumpOneShotExtensionMethods
