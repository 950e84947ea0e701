#pragma once
#include <atomic>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include "Platform/Diagnostics/Exceptions.h"

namespace Platform {

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

// Where failures of tasks that nobody awaits go (forgotten or dropped tasks).
namespace TaskFailures {
void Report(std::exception_ptr e);
// Replaces the handler; the default writes to the engine log. Returns the previous one.
using Handler = void (*)(std::exception_ptr);
Handler SetHandler(Handler h);
// Cancellations of forgotten tasks are not failures unless this is on.
void SetPropagateCancellation(bool on);
}  // namespace TaskFailures

template <class T = void>
class Task;

namespace detail {

inline bool IsCancellation(const std::exception_ptr& e) {
    try {
        std::rethrow_exception(e);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

// True on a thread other than the running engine's main thread.
bool OffMainThread();
// Runs fn on the main thread at the next pass of the frame loop.
void PostToMainThread(std::function<void()> fn);

struct PromiseBase {
    // Who has come by, set once each; the last to arrive acts, whichever thread it is on.
    enum : uint8_t { kAwaited = 1, kDetached = 2, kFinished = 4 };
    std::atomic<uint8_t> state{0};
    std::coroutine_handle<> continuation;
    std::exception_ptr exception;
    TaskStatus status = TaskStatus::Pending;
    bool observed = false;  // someone read the outcome

    bool Finished() const noexcept { return state.load(std::memory_order_acquire) & kFinished; }

    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
            PromiseBase& p = h.promise();
            uint8_t before = p.state.fetch_or(kFinished, std::memory_order_acq_rel);
            if (!(before & (kAwaited | kDetached))) return std::noop_coroutine();
            // Awaiters and the failure handler belong to the main thread: hand over a worker's ending.
            if (OffMainThread()) {
                PostToMainThread([h, before] { AfterFinish(h, before).resume(); });
                return std::noop_coroutine();
            }
            return AfterFinish(h, before);
        }
        void await_resume() noexcept {}

        template <class P>
        static std::coroutine_handle<> AfterFinish(std::coroutine_handle<P> h, uint8_t before) noexcept {
            PromiseBase& p = h.promise();
            if (before & kAwaited) return p.continuation;
            if (p.exception && !p.observed) TaskFailures::Report(p.exception);
            h.destroy();
            return std::noop_coroutine();
        }
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

    void unhandled_exception() {
        exception = std::current_exception();
        status = IsCancellation(exception) ? TaskStatus::Canceled : TaskStatus::Faulted;
    }
};

template <class T>
struct Promise : PromiseBase {
    std::optional<T> value;
    Task<T> get_return_object() noexcept;
    template <class U>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
        status = TaskStatus::Succeeded;
    }
};

template <>
struct Promise<void> : PromiseBase {
    Task<void> get_return_object() noexcept;
    void return_void() { status = TaskStatus::Succeeded; }
};

}  // namespace detail

// The rules for coroutines and the compiler workarounds they need: Platform/Tasks/README.md.
//
// An eagerly started coroutine task. Await it once, or drop it with Forget(): a failure of a
// dropped task goes to TaskFailures. Destroying an unfinished Task detaches it; it runs on.
template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : m_handle(h) {}
    Task(Task&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            Release();
            m_handle = std::exchange(o.m_handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    bool Valid() const { return static_cast<bool>(m_handle); }
    bool IsCompleted() const { return !m_handle || m_handle.promise().Finished(); }
    TaskStatus Status() const {
        if (!m_handle) return TaskStatus::Succeeded;
        return m_handle.promise().Finished() ? m_handle.promise().status : TaskStatus::Pending;
    }

    // Lets the task run on unobserved; its failure reaches TaskFailures.
    void Forget() { Release(); }

    // The outcome of a completed task (rethrows its failure). Only for completed tasks.
    decltype(auto) GetResult() {
        if (!m_handle) {
            if constexpr (std::is_void_v<T>) return;
            else throw InvalidOperationException("The task is empty.");
        }
        auto& p = m_handle.promise();
        if (!p.Finished()) throw InvalidOperationException("The task has not completed.");
        p.observed = true;
        if (p.exception) std::rethrow_exception(p.exception);
        if constexpr (!std::is_void_v<T>) return std::move(*p.value);
    }

    struct Awaiter {
        Handle handle;
        bool await_ready() const noexcept { return !handle || handle.promise().Finished(); }
        bool await_suspend(std::coroutine_handle<> h) noexcept {
            auto& p = handle.promise();
            p.continuation = h;
            // It may have finished on a worker since await_ready: then go on at once.
            return !(p.state.fetch_or(detail::PromiseBase::kAwaited, std::memory_order_acq_rel) &
                     detail::PromiseBase::kFinished);
        }
        decltype(auto) await_resume() {
            if (!handle) {
                if constexpr (std::is_void_v<T>) return;
                else throw InvalidOperationException("Awaited an empty task.");
            }
            auto& p = handle.promise();
            p.continuation = {};
            p.observed = true;
            if (p.exception) std::rethrow_exception(p.exception);
            if constexpr (!std::is_void_v<T>) return std::move(*p.value);
        }
    };
    Awaiter operator co_await() const& noexcept { return Awaiter{m_handle}; }

private:
    void Release() {
        if (!m_handle) return;
        auto h = std::exchange(m_handle, {});
        auto& p = h.promise();
        // Unfinished: it runs on and frees itself at its end.
        if (!(p.state.fetch_or(detail::PromiseBase::kDetached, std::memory_order_acq_rel) & detail::PromiseBase::kFinished))
            return;
        if (p.exception && !p.observed) TaskFailures::Report(p.exception);
        h.destroy();
    }
    Handle m_handle;
};

namespace detail {
template <class T>
Task<T> Promise<T>::get_return_object() noexcept {
    return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}
inline Task<void> Promise<void>::get_return_object() noexcept {
    return Task<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}
}  // namespace detail

namespace Tasks {
inline Task<> CompletedTask() { co_return; }
template <class T>
Task<T> FromResult(T value) { co_return value; }
inline Task<> FromCanceled() {
    throw OperationCanceledException();
    co_return;
}
template <class T>
Task<T> FromCanceled() {
    throw OperationCanceledException();
    co_return T{};
}
inline Task<> FromException(std::exception_ptr e) {
    std::rethrow_exception(e);
    co_return;
}
}  // namespace Tasks

}  // namespace Platform
