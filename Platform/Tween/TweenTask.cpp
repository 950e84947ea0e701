#include "Platform/Tween/TweenTask.h"

#include <memory>
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Platform/Tween/TweenManager.h"

namespace Platform {

namespace {
struct AwaitState {
    TaskCompletionSource<> source;
    bool cancelAwait = false;  // the tween's end, when it comes, ends the await as canceled
    bool tokenFired = false;   // the registration has run: the await may be resuming inside it
};
}  // namespace

Task<> ToTask(TweenBase tween, CancellationToken ct, TweenCancelBehaviour behaviour) {
    auto state = std::make_shared<AwaitState>();
    TweenManager* manager = TweenManager::Find();
    bool waiting = manager && manager->AddWaiter(tween.Handle(), [state](bool shutdown) {
        if (shutdown || state->cancelAwait) state->source.TrySetCanceled();
        else state->source.TrySetResult();
    });
    if (!waiting) {
        if (ct.IsCancellationRequested() && behaviour != TweenCancelBehaviour::Kill &&
            behaviour != TweenCancelBehaviour::KillWithCompleteCallback && behaviour != TweenCancelBehaviour::Complete)
            throw OperationCanceledException();
        co_return;
    }
    CancellationTokenRegistration registration;
    if (ct.CanBeCanceled()) {
        registration = ct.Register([state, tween, behaviour] {
            state->tokenFired = true;
            switch (behaviour) {
                case TweenCancelBehaviour::Kill: tween.Kill(); break;
                case TweenCancelBehaviour::KillAndCancelAwait:
                    state->cancelAwait = true;
                    tween.Kill();
                    break;
                case TweenCancelBehaviour::KillWithCompleteCallback: tween.Kill(true); break;
                case TweenCancelBehaviour::Complete: tween.Complete(); break;
                case TweenCancelBehaviour::CompleteAndCancelAwait:
                    state->cancelAwait = true;
                    tween.Complete();
                    break;
                case TweenCancelBehaviour::CancelAwait: break;
            }
            // Behaviours that leave the tween alive (or could not reach it) still end the await now.
            if (state->cancelAwait || behaviour == TweenCancelBehaviour::CancelAwait) state->source.TrySetCanceled();
            else state->source.TrySetResult();
        });
    }
    // A fired registration is spent; disposing it from inside its own callback is left alone.
    try {
        co_await state->source.GetTask();
    } catch (...) {
        if (!state->tokenFired) registration.Dispose();
        throw;
    }
    if (!state->tokenFired) registration.Dispose();
}

}  // namespace Platform
