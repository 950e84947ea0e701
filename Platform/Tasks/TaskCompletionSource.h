/*
 * Lets plain code finish a coroutine's wait through a shared state that holds the outcome and the
 * handles of suspended waiters. GetTask starts a coroutine that runs at once up to its co_await,
 * so it is either queued as a waiter when the call returns or already complete. The first TrySet
 * call stores the outcome, then the status, and then resumes the waiters; later calls return false
 * and change nothing.
 */
#pragma once
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <vector>
#include "Platform/Tasks/Task.h"

namespace Platform {

namespace detail {
template <class T>
struct CompletionState {
    TaskStatus status = TaskStatus::Pending;
    std::exception_ptr exception;
    // optional<void> is ill-formed, so a void task carries an unused char instead.
    std::conditional_t<std::is_void_v<T>, char, std::optional<T>> value{};
    std::vector<std::coroutine_handle<>> waiters;

    void ResumeAll() {
        // The handles move to a local list first, so the loop does not depend on what resumed
        // coroutines do to the member. They resume in the order they began to wait.
        auto now = std::move(waiters);
        waiters.clear();
        for (auto h : now) h.resume();
    }
};

template <class T>
struct CompletionAwaiter {
    std::shared_ptr<CompletionState<T>> state;
    bool await_ready() const noexcept { return state->status != TaskStatus::Pending; }
    void await_suspend(std::coroutine_handle<> h) { state->waiters.push_back(h); }
    T await_resume() {
        if (state->exception) std::rethrow_exception(state->exception);
        // Copied rather than moved out, because several waiters may read the same value.
        if constexpr (!std::is_void_v<T>) return *state->value;
    }
};
}  // namespace detail

// A task completed by hand. Awaiters resume synchronously inside SetResult / SetException / SetCanceled.
// Copies share the task; when the last copy goes while it is still pending, its waiters end as canceled
// (nobody can complete it any more, and their scopes should unwind). Main thread only.
template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource()
        : m_state(std::make_shared<detail::CompletionState<T>>()), m_owner(std::make_shared<Owner>(m_state)) {}

    // A new task over this source; any number may wait.
    Task<T> GetTask() const { return Wait(m_state); }
    TaskStatus Status() const { return m_state->status; }

    template <class U = T, class = std::enable_if_t<!std::is_void_v<U>>>
    bool TrySetResult(U value) {
        if (m_state->status != TaskStatus::Pending) return false;
        m_state->value.emplace(std::move(value));
        m_state->status = TaskStatus::Succeeded;
        // A resumed waiter may drop the last copy of this source. The temporary from Keep holds
        // the state until the statement ends, and no member may be read after it.
        Keep(m_state)->ResumeAll();
        return true;
    }
    template <class U = T, class = std::enable_if_t<std::is_void_v<U>>>
    bool TrySetResult() {
        if (m_state->status != TaskStatus::Pending) return false;
        m_state->status = TaskStatus::Succeeded;
        Keep(m_state)->ResumeAll();
        return true;
    }
    bool TrySetException(std::exception_ptr e) {
        if (m_state->status != TaskStatus::Pending) return false;
        m_state->exception = e;
        // A cancellation exception ends as Canceled, which is how TrySetCanceled gets its status.
        m_state->status = detail::IsCancellation(e) ? TaskStatus::Canceled : TaskStatus::Faulted;
        Keep(m_state)->ResumeAll();
        return true;
    }
    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceledException())); }

private:
    // Shared by copies of the source only. Waiting coroutines hold the state but not the Owner, so
    // they do not delay this destructor.
    struct Owner {
        std::shared_ptr<detail::CompletionState<T>> state;
        explicit Owner(std::shared_ptr<detail::CompletionState<T>> s) : state(std::move(s)) {}
        Owner(const Owner&) = delete;
        Owner& operator=(const Owner&) = delete;
        ~Owner() {
            if (state->status != TaskStatus::Pending || state->waiters.empty()) return;
            state->exception = std::make_exception_ptr(
                OperationCanceledException("The task's completion source was dropped before it completed."));
            state->status = TaskStatus::Canceled;
            Keep(state)->ResumeAll();
        }
    };
    static std::shared_ptr<detail::CompletionState<T>> Keep(const std::shared_ptr<detail::CompletionState<T>>& s) { return s; }
    static Task<T> Wait(std::shared_ptr<detail::CompletionState<T>> state) {
        // A named awaiter (Platform/Tasks/README.md, compiler workarounds).
        detail::CompletionAwaiter<T> awaiter{std::move(state)};
        co_return co_await awaiter;
    }
    // Declared before m_owner, because the constructor builds the Owner from it.
    std::shared_ptr<detail::CompletionState<T>> m_state;
    std::shared_ptr<Owner> m_owner;
};

}  // namespace Platform
