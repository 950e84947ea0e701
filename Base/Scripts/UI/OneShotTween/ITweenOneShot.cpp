#include "Base/Scripts/UI/OneShotTween/ITweenOneShot.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/WhenAll.h"

namespace MyProject::ITweenOneShotExtensionMethods {

Platform::Task<> PlayAsync(ITweenOneShot* target) {
    if (!target) throw Platform::NullReferenceException();
    auto* owner = dynamic_cast<Platform::Component*>(target);
    Platform::Tween tween = target->PlayTween();
    // A one-shot whose node has nothing for it to move (a fade on a node that draws nothing) is done at once.
    if (tween.Handle().generation == 0) co_return;
    co_await TweenAddToExtensionMethods::AddTo(tween, owner);
}

void Play(ITweenOneShot* target) { PlayAsync(target).Forget(); }

Platform::Task<> PlayAsync(const std::vector<ITweenOneShot*>& targets) {
    std::vector<Platform::Task<>> tasks;
    tasks.reserve(targets.size());
    for (ITweenOneShot* t : targets) tasks.push_back(PlayAsync(t));
    co_await Platform::WhenAll(std::move(tasks));
}

void Play(const std::vector<ITweenOneShot*>& targets) {
    for (ITweenOneShot* t : targets) Play(t);
}

}  // namespace MyProject::ITweenOneShotExtensionMethods
