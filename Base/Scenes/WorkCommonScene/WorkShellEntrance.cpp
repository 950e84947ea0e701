/*
 * Drives the four entrance tweens of a work's shell as a unit, passing Ready and Complete on to
 * those present and playing them in a fixed sequence.
 */
#include "Base/Scenes/WorkCommonScene/WorkShellEntrance.h"
#include "Platform/Tasks/Waits.h"

namespace MyProject::WorkCommon {

void WorkShellEntrance::Ready() const {
    for (const auto* tween : {&background, &headerSide, &workArea, &headerCenter})
        if (TweenControllerBase* t = tween->Get()) t->Ready();
}

void WorkShellEntrance::Complete() const {
    for (const auto* tween : {&background, &headerSide, &workArea, &headerCenter})
        if (TweenControllerBase* t = tween->Get()) t->Complete();
}

namespace {

// Both parameters are taken by value so that the coroutine frame keeps them across the wait. The
// token is tested once the tween has ended, so a cancel during one piece keeps the next from
// starting; an absent tween returns at once without the test.
Platform::Task<> PlayIfAsync(Platform::Ref<TweenControllerBase> tween, Platform::CancellationToken token) {
    if (TweenControllerBase* t = tween.Get()) {
        Platform::Task<> playing = t->PlayAsync();
        co_await std::move(playing);
        token.ThrowIfCancellationRequested();
    }
}

}  // namespace

Platform::Task<> WorkShellEntrance::PlayAsync(float delaySeconds, Platform::CancellationToken token) const {
    // Copied: the caller's record may go while the entrance plays.
    WorkShellEntrance self = *this;
    auto delay = Platform::DelaySeconds(delaySeconds, false, Platform::PlayerLoopTiming::Update, token);
    co_await delay;
    Platform::Task<> background = PlayIfAsync(self.background, token);
    co_await std::move(background);
    // Started without a wait, so the side header moves while the work area comes in.
    if (TweenControllerBase* side = self.headerSide.Get()) side->Play();
    Platform::Task<> workArea = PlayIfAsync(self.workArea, token);
    co_await std::move(workArea);
    Platform::Task<> headerCenter = PlayIfAsync(self.headerCenter, token);
    co_await std::move(headerCenter);
}

}  // namespace MyProject::WorkCommon
