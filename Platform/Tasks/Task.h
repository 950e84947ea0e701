#pragma once
#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>
#include "Platform/Core/Exceptions.h"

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

struct PromiseBase {
    std::coroutine_handle<> continuation;
    std::exception_ptr exception;
    TaskStatus status = TaskStatus::Pending;
    bool detached = false;  // no Task object refers to the frame any more
    bool observed = false;  // someone read the outcome

    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
            PromiseBase& p = h.promise();
            if (p.continuation) return p.continuation;
            if (p.detached) {
                if (p.exception && !p.observed) TaskFailures::Report(p.exception);
                h.destroy();
            }
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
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

// Never `co_await Aggregate{...}` on a brace-initialised temporary: g++ 12 destroys such an awaiter
// twice once the coroutine has suspended on it. Name the awaiter first, or give it a constructor.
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
    bool IsCompleted() const { return !m_handle || m_handle.done(); }
    TaskStatus Status() const { return m_handle ? m_handle.promise().status : TaskStatus::Succeeded; }

    // Lets the task run on unobserved; its failure reaches TaskFailures.
    void Forget() { Release(); }

    // The outcome of a completed task (rethrows its failure). Only for completed tasks.
    decltype(auto) GetResult() {
        auto& p = m_handle.promise();
        if (!m_handle.done()) throw InvalidOperationException("The task has not completed.");
        p.observed = true;
        if (p.exception) std::rethrow_exception(p.exception);
        if constexpr (!std::is_void_v<T>) return std::move(*p.value);
    }

    struct Awaiter {
        Handle handle;
        bool await_ready() const noexcept { return !handle || handle.done(); }
        void await_suspend(std::coroutine_handle<> h) noexcept { handle.promise().continuation = h; }
        decltype(auto) await_resume() {
            if constexpr (std::is_void_v<T>) {
                if (!handle) return;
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
        if (h.done()) {
            if (p.exception && !p.observed) TaskFailures::Report(p.exception);
            h.destroy();
        } else {
            p.detached = true;
        }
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
