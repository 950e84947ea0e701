/*
 * Turns one sound's end, given as a task, into an end that many callers can await. The constructor
 * starts a relay that copies the task's outcome into a shared completion source, and Task() and
 * IsEnded() read that source alone. Dispose leaves the source untouched and only runs the stop
 * callback.
 */
#include "Packages/Sorvel.StoppableAudioPlayer/Runtime/StoppableAudioHandle.h"
#include <exception>
#include <utility>
#include "Platform/Tasks/TaskCompletionSource.h"

namespace Sorvel {

struct StoppableAudioHandle::State {
    Platform::TaskCompletionSource<void> end;
};

namespace {
// Both parameters are taken by value, so the coroutine owns them after the constructor has
// returned.
Platform::Task<void> Relay(Platform::Task<void> task, std::shared_ptr<Platform::TaskCompletionSource<void>> end) {
    try {
        co_await task;
        end->TrySetResult();
    } catch (...) {
        // A cancelled wait also arrives here as an exception, so awaiters are not left pending.
        end->TrySetException(std::current_exception());
    }
}
}  // namespace

StoppableAudioHandle::StoppableAudioHandle() : m_state(std::make_shared<State>()) { m_state->end.TrySetResult(); }

StoppableAudioHandle::StoppableAudioHandle(float length, Platform::Task<void> end, std::function<void()> onStop)
    : m_length(length), m_state(std::make_shared<State>()), m_onStop(std::move(onStop)) {
    // The relay holds the state alive by itself, so a dropped handle still lets its end arrive.
    std::shared_ptr<Platform::TaskCompletionSource<void>> tcs(m_state, &m_state->end);
    Relay(std::move(end), std::move(tcs)).Forget();
}

StoppableAudioHandle::~StoppableAudioHandle() = default;

std::shared_ptr<StoppableAudioHandle> StoppableAudioHandle::Empty() { return std::make_shared<StoppableAudioHandle>(); }

Platform::Task<void> StoppableAudioHandle::Task() const { return m_state->end.GetTask(); }

bool StoppableAudioHandle::IsEnded() const { return m_state->end.Status() != Platform::TaskStatus::Pending; }

void StoppableAudioHandle::Dispose() {
    if (m_isDisposed) return;
    // Set before the callback, so a Dispose made from inside it returns at once.
    m_isDisposed = true;
    if (m_onStop) m_onStop();
}

}  // namespace Sorvel
