#pragma once
#include <coroutine>
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/Tween.h"

namespace Platform {

// What ToTask does when its token fires: to the tween (kill it, kill it with its complete
// callback, complete it, or leave it), and to the await (completes, or ends as canceled).
enum class TweenCancelBehaviour {
    Kill,
    KillAndCancelAwait,
    KillWithCompleteCallback,
    Complete,
    CompleteAndCancelAwait,
    CancelAwait,
};

// Completes when the tween completes or is killed (a dead or completed one: at once). When the
// manager shuts down first, the task ends as canceled.
Task<> ToTask(TweenBase tween, CancellationToken ct = {}, TweenCancelBehaviour behaviour = TweenCancelBehaviour::Kill);

namespace detail {
// Lets `co_await tween` read as waiting for the tween.
struct TweenAwaiter {
    Task<> task;
    Task<>::Awaiter inner;
    explicit TweenAwaiter(Task<> t) : task(std::move(t)), inner(task.operator co_await()) {}
    bool await_ready() const noexcept { return inner.await_ready(); }
    void await_suspend(std::coroutine_handle<> h) noexcept { inner.await_suspend(h); }
    void await_resume() { inner.await_resume(); }
};
}  // namespace detail

inline detail::TweenAwaiter operator co_await(const TweenBase& tween) { return detail::TweenAwaiter(ToTask(tween)); }

}  // namespace Platform
