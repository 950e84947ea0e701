#pragma once
#include "Platform/Core/Ref.h"
#include "Platform/Tween/Tween.h"

namespace MyProject::TweenLoopStop {

// Lets a running loop finish its current step, then calls the owner's Stop2 (kill and reset); nothing
// when no loop runs. The owner may be gone by then.
template <class T>
void AfterStep(const Platform::Tween& tween, T* owner) {
    if (!tween.IsActive()) return;
    Platform::Ref<T> self(owner);
    tween.OnStepComplete([self] {
        if (auto* live = self.Get()) live->Stop2();
    });
}

}  // namespace MyProject::TweenLoopStop
