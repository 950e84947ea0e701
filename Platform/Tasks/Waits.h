#pragma once
#include <chrono>
#include <functional>
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/TaskScheduler.h"

namespace Platform {

namespace detail {
// Frame clock readings, kept out of this header's includes.
int FrameCount();
double DeltaTime(bool unscaled);

// Common shape of a polled wait: throws at once on a fired token, cancellation on resume.
template <class Derived>
struct PolledAwaiter : WaitNode {
    PlayerLoopTiming timing = PlayerLoopTiming::Update;
    bool await_ready() {
        token.ThrowIfCancellationRequested();
        return static_cast<Derived*>(this)->Ready();
    }
    void await_suspend(std::coroutine_handle<> h) {
        handle = h;
        TaskScheduler::Current().Add(timing, this);
    }
    void await_resume() const {
        if (canceled) throw OperationCanceledException();
    }
    bool Ready() const { return false; }
};

struct NextFrameAwaiter : PolledAwaiter<NextFrameAwaiter> {
    int startFrame = FrameCount();
    bool Poll() override { return FrameCount() > startFrame; }
};

struct DelayAwaiter : PolledAwaiter<DelayAwaiter> {
    double seconds = 0;
    bool unscaled = false;
    double elapsed = 0;
    int startFrame = FrameCount();
    bool Poll() override {
        if (FrameCount() == startFrame) return false;  // the frame of the call does not count
        elapsed += DeltaTime(unscaled);
        return elapsed + 1e-9 >= seconds;
    }
};

struct DelayFrameAwaiter : PolledAwaiter<DelayFrameAwaiter> {
    int frames = 1;
    int startFrame = FrameCount();
    bool Ready() const { return frames <= 0; }
    bool Poll() override { return FrameCount() - startFrame >= frames; }
};

struct WaitUntilAwaiter : PolledAwaiter<WaitUntilAwaiter> {
    std::function<bool()> predicate;
    bool Poll() override { return predicate(); }
};
}  // namespace detail

// Completes at the next frame's pass of the loop step.
inline detail::NextFrameAwaiter NextFrame(CancellationToken ct = {}, PlayerLoopTiming timing = PlayerLoopTiming::Update) {
    detail::NextFrameAwaiter a;
    a.token = ct;
    a.timing = timing;
    return a;
}
inline detail::NextFrameAwaiter Yield(PlayerLoopTiming timing = PlayerLoopTiming::Update, CancellationToken ct = {}) {
    return NextFrame(ct, timing);
}

// Waits the given game time (scaled unless ignoreTimeScale), counted from the next frame on.
inline detail::DelayAwaiter DelaySeconds(double seconds, bool ignoreTimeScale = false,
                                         PlayerLoopTiming timing = PlayerLoopTiming::Update, CancellationToken ct = {}) {
    detail::DelayAwaiter a;
    a.seconds = seconds;
    a.unscaled = ignoreTimeScale;
    a.timing = timing;
    a.token = ct;
    return a;
}
inline detail::DelayAwaiter Delay(int milliseconds, bool ignoreTimeScale = false,
                                  PlayerLoopTiming timing = PlayerLoopTiming::Update, CancellationToken ct = {}) {
    return DelaySeconds(milliseconds / 1000.0, ignoreTimeScale, timing, ct);
}
inline detail::DelayAwaiter Delay(int milliseconds, CancellationToken ct) {
    return Delay(milliseconds, false, PlayerLoopTiming::Update, ct);
}

inline detail::DelayFrameAwaiter DelayFrame(int frames, PlayerLoopTiming timing = PlayerLoopTiming::Update,
                                            CancellationToken ct = {}) {
    detail::DelayFrameAwaiter a;
    a.frames = frames;
    a.timing = timing;
    a.token = ct;
    return a;
}

// Completes once the predicate holds at a pass of the loop step.
inline detail::WaitUntilAwaiter WaitUntil(std::function<bool()> predicate, PlayerLoopTiming timing = PlayerLoopTiming::Update,
                                          CancellationToken ct = {}) {
    detail::WaitUntilAwaiter a;
    a.predicate = std::move(predicate);
    a.timing = timing;
    a.token = ct;
    return a;
}
inline detail::WaitUntilAwaiter WaitWhile(std::function<bool()> predicate, PlayerLoopTiming timing = PlayerLoopTiming::Update,
                                          CancellationToken ct = {}) {
    return WaitUntil([p = std::move(predicate)] { return !p(); }, timing, ct);
}

// Hops: the rest of the coroutine runs on a worker thread, or back on the main thread.
struct SwitchToThreadPoolAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) { TaskScheduler::Current().RunOnWorker([h] { h.resume(); }); }
    void await_resume() const noexcept {}
};
struct SwitchToMainThreadAwaiter {
    TaskScheduler* scheduler;
    bool await_ready() const noexcept { return scheduler->IsMainThread(); }
    void await_suspend(std::coroutine_handle<> h) { scheduler->Post([h] { h.resume(); }); }
    void await_resume() const noexcept {}
};
inline SwitchToThreadPoolAwaiter SwitchToThreadPool() { return {}; }
// Goes on at once when already on the main thread. Off it, this finds the running engine's
// scheduler; `auto main = SwitchToMainThread();` before leaving pins the one of the call.
inline SwitchToMainThreadAwaiter SwitchToMainThread() { return {&TaskScheduler::Current()}; }

}  // namespace Platform
