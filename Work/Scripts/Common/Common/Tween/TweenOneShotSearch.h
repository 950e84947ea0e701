#pragma once
#include <vector>
#include "Base/Scripts/UI/OneShotTween/ITweenOneShot.h"
#include "Base/Scripts/UI/TweenExtensions/TweenResetHandler.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/Tween.h"
#include "Work/Scripts/Common/Common/Tween/TweenSearch.h"

// The operations every one-shot widget family shares: its first active widget under a target (the
// call fails without one), or all active ones (none is fine).
namespace MyProject::TweenOneShotSearch {

// Dies with the owner's node; a new one-shot on the node first completes the one registered before.
inline Platform::Tween LinkAndReset(Platform::Tween tween, const Platform::Component* owner) {
    tween.SetLink(owner->GetNode());
    return TweenResetHandlerExtensionMethods::SetReset(tween, owner);
}

template <class T>
void Play(const Platform::Component* target) {
    ITweenOneShotExtensionMethods::Play(TweenSearch::First<T>(target, false));
}
template <class T>
Platform::Task<> PlayAsync(const Platform::Component* target) {
    return ITweenOneShotExtensionMethods::PlayAsync(TweenSearch::First<T>(target, false));
}
template <class T>
std::vector<ITweenOneShot*> AllOf(const Platform::Component* target) {
    std::vector<ITweenOneShot*> out;
    for (T* t : TweenSearch::All<T>(target, false)) out.push_back(t);
    return out;
}
template <class T>
void PlayAll(const Platform::Component* target) {
    ITweenOneShotExtensionMethods::Play(AllOf<T>(target));
}
template <class T>
Platform::Task<> PlayAllAsync(const Platform::Component* target) {
    return ITweenOneShotExtensionMethods::PlayAsync(AllOf<T>(target));
}
// The first of each target, all started in the same frame; ends when every one has ended.
template <class T, class C>
Platform::Task<> PlayEachAsync(const std::vector<C*>& targets) {
    std::vector<ITweenOneShot*> found;
    for (C* c : targets) found.push_back(TweenSearch::First<T>(c, false));
    return ITweenOneShotExtensionMethods::PlayAsync(found);
}

}  // namespace MyProject::TweenOneShotSearch
