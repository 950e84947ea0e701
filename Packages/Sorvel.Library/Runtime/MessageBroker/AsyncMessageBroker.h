#pragma once
#include <concepts>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/BrokerCallbackList.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/WhenAll.h"

namespace Sorvel {

// The running engine's awaitable channel, independent of MessageBroker even for the same signal type.
// SendAsync starts every subscriber, oldest first, and completes when all their tasks have.
// Callback identity for Remove is as on MessageBroker: plain functions and member functions on a
// target compare equal; a lambda is taken out only through its handle.
//
// The record is passed by reference: it must outlive the returned task, as it does when the send is
// awaited in the statement that makes it (co_await AsyncMessageBroker::SendAsync(Signal{...})).
//
// Main thread only.
class AsyncMessageBroker final {
public:
    AsyncMessageBroker() = delete;

    template <class T, class F>
        requires std::invocable<F&, const T&>
    static std::shared_ptr<IDisposable> Add(F&& callback) {
        CallbackKey key = detail::KeyOf(callback);
        return Table<T>::Add(key, std::function<Platform::Task<>(const T&)>(std::forward<F>(callback)));
    }
    template <class T>
    static std::shared_ptr<IDisposable> Add(Platform::Task<> (*callback)(const T&)) {
        return Add<T, Platform::Task<> (*)(const T&)>(std::move(callback));
    }
    // A destroyed engine-object target is skipped (its part counts as completed).
    template <class T, class U, class V>
        requires std::derived_from<U, V>
    static std::shared_ptr<IDisposable> Add(U* target, Platform::Task<> (V::*method)(const T&)) {
        return Table<T>::Add(CallbackKey::Of(static_cast<const V*>(target), method),
                             detail::BindMember<Platform::Task<>, T, V>(static_cast<V*>(target), method));
    }

    template <class T>
    static void Remove(Platform::Task<> (*callback)(const T&)) {
        Table<T>::Remove(CallbackKey::Of(callback));
    }
    template <class T, class U, class V>
        requires std::derived_from<U, V>
    static void Remove(U* target, Platform::Task<> (V::*method)(const T&)) {
        Table<T>::Remove(CallbackKey::Of(static_cast<const V*>(target), method));
    }

    // The subscribers are those registered when the send starts: one added by a callback is not
    // called in this send, one taken out by an earlier callback is skipped. A callback that throws
    // before returning its task counts as a failed task; the rest are still started, and the
    // returned task fails once all have completed.
    template <class T>
    static Platform::Task<> SendAsync(const T& record) {
        PLATFORM_REQUIRE_MAIN_THREAD("AsyncMessageBroker.SendAsync");
        const auto list = Table<T>::Find();
        if (!list || list->entries.empty()) return Platform::Tasks::CompletedTask();
        auto started = list->entries;
        std::vector<Platform::Task<>> tasks;
        tasks.reserve(started.size());
        for (auto& entry : started) {
            if (entry->removed) continue;
            try {
                tasks.push_back(entry->function(record));
            } catch (...) {
                tasks.push_back(Platform::Tasks::FromException(std::current_exception()));
            }
        }
        return Platform::WhenAll(std::move(tasks));
    }

private:
    template <class T>
    using Table = detail::BrokerTable<Platform::Task<>, std::remove_cv_t<T>>;
};

}  // namespace Sorvel
