#pragma once
#include <exception>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Platform/Tasks/TaskScheduler.h"

namespace Platform {

namespace detail {
// Keeps the first failure; a real failure outranks a cancellation.
struct FirstFailure {
    std::exception_ptr failure;
    bool failureIsCancel = false;
    void Note(std::exception_ptr e) {
        bool cancel = IsCancellation(e);
        if (!failure || (failureIsCancel && !cancel)) {
            failure = e;
            failureIsCancel = cancel;
        }
    }
    void Rethrow() const {
        if (failure) std::rethrow_exception(failure);
    }
};
}  // namespace detail

// Completes when every task has completed; then fails with the first failure, if any.
inline Task<> WhenAll(std::vector<Task<>> tasks) {
    detail::FirstFailure f;
    for (auto& t : tasks) {
        try {
            co_await t;
        } catch (...) {
            f.Note(std::current_exception());
        }
    }
    f.Rethrow();
}

// The results in the order of the input.
template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    detail::FirstFailure f;
    std::vector<std::optional<T>> results(tasks.size());
    for (size_t i = 0; i < tasks.size(); ++i) {
        try {
            results[i].emplace(co_await tasks[i]);
        } catch (...) {
            f.Note(std::current_exception());
        }
    }
    f.Rethrow();
    std::vector<T> out;
    out.reserve(results.size());
    for (auto& r : results) out.push_back(std::move(*r));
    co_return out;
}

template <class... Ts>
    requires(sizeof...(Ts) > 1 && (std::is_same_v<Ts, Task<>> && ...))
Task<> WhenAll(Ts... tasks) {
    std::vector<Task<>> list;
    (list.push_back(std::move(tasks)), ...);
    co_await WhenAll(std::move(list));
}

namespace detail {
inline Task<> ForwardFirst(Task<> task, std::shared_ptr<TaskCompletionSource<int>> first, int index) {
    try {
        co_await task;
        first->TrySetResult(index);
    } catch (...) {
        first->TrySetException(std::current_exception());
    }
}
}  // namespace detail

// Completes with the index of the first task to complete (its failure, if it failed). The others run on.
inline Task<int> WhenAny(std::vector<Task<>> tasks) {
    if (tasks.empty()) throw ArgumentException("WhenAny needs at least one task.");
    auto first = std::make_shared<TaskCompletionSource<int>>();
    int i = 0;
    for (auto& t : tasks) detail::ForwardFirst(std::move(t), first, i++).Forget();
    co_return co_await first->GetTask();
}

template <class... Ts>
    requires(sizeof...(Ts) > 1 && (std::is_same_v<Ts, Task<>> && ...))
Task<int> WhenAny(Ts... tasks) {
    std::vector<Task<>> list;
    (list.push_back(std::move(tasks)), ...);
    co_return co_await WhenAny(std::move(list));
}

// Ends as canceled when the token fires, even while the wrapped task still runs (it runs on detached).
template <class T>
Task<T> AttachExternalCancellation(Task<T> task, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    if (!token.CanBeCanceled()) co_return co_await task;
    auto done = std::make_shared<TaskCompletionSource<T>>();
    auto reg = token.Register([done] {
        // Resume the waiter from the frame loop, not from inside whatever fired the token. The
        // scheduler is looked up now: the token may outlive the engine that was running at the call.
        if (auto* scheduler = TaskScheduler::CurrentOrNull()) scheduler->Post([done] { done->TrySetCanceled(); });
        else done->TrySetCanceled();
    });
    [](Task<T> inner, std::shared_ptr<TaskCompletionSource<T>> out) -> Task<> {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await inner;
                out->TrySetResult();
            } else {
                out->TrySetResult(co_await inner);
            }
        } catch (...) {
            out->TrySetException(std::current_exception());
        }
    }(std::move(task), done).Forget();
    struct Unregister {
        CancellationTokenRegistration r;
        ~Unregister() { r.Dispose(); }
    } unregister{reg};
    co_return co_await done->GetTask();
}

}  // namespace Platform
