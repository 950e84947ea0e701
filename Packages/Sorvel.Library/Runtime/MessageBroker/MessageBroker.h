#pragma once
#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/BrokerCallbackList.h"
#include "Platform/Core/MainThread.h"

namespace Sorvel {

// The running engine's channel keyed by the signal type named at the call (the static type, not the run-time
// type of the record). Send calls the subscribers at once, newest registration first.
//
// Callbacks are "the same" for Remove when they are the same plain function, or the same member
// function on the same object. A lambda has no such identity: it can only be taken out through the
// handle its Add returned (dispose it, or tie it to a node with AddTo).
//
// Main thread only.
class MessageBroker final {
public:
    MessageBroker() = delete;

    template <class T, class F>
        requires std::invocable<F&, const T&>
    static std::shared_ptr<IDisposable> Add(F&& callback) {
        CallbackKey key = detail::KeyOf(callback);
        return Table<T>::Add(key, std::function<void(const T&)>(std::forward<F>(callback)));
    }
    template <class T>
    static std::shared_ptr<IDisposable> Add(void (*callback)(const T&)) {
        return Add<T, void (*)(const T&)>(std::move(callback));
    }
    // The call is skipped while an engine-object target is destroyed.
    template <class T, class U, class V>
        requires std::derived_from<U, V>
    static std::shared_ptr<IDisposable> Add(U* target, void (V::*method)(const T&)) {
        return Table<T>::Add(CallbackKey::Of(static_cast<const V*>(target), method),
                             detail::BindMember<void, T, V>(static_cast<V*>(target), method));
    }
    template <class T, class U, class V>
        requires std::derived_from<U, V>
    static std::shared_ptr<IDisposable> Add(U* target, void (V::*method)(const T&) const) {
        return Table<T>::Add(CallbackKey::Of(static_cast<const V*>(target), method),
                             detail::BindMember<void, T, const V>(static_cast<const V*>(target), method));
    }

    // Takes out the first registration of the callback; nothing when there is none.
    template <class T>
    static void Remove(void (*callback)(const T&)) {
        Table<T>::Remove(CallbackKey::Of(callback));
    }
    template <class T, class U, class V>
        requires std::derived_from<U, V>
    static void Remove(U* target, void (V::*method)(const T&)) {
        Table<T>::Remove(CallbackKey::Of(static_cast<const V*>(target), method));
    }
    template <class T, class U, class V>
        requires std::derived_from<U, V>
    static void Remove(U* target, void (V::*method)(const T&) const) {
        Table<T>::Remove(CallbackKey::Of(static_cast<const V*>(target), method));
    }

    // Walks the live list downward from its length at the start, without a copy, so a callback may
    // end its own or a later subscription; one added meanwhile is first called by the next send.
    // When callbacks take out entries below the walk, the rest move down: positions past the
    // shortened end are skipped and an entry this send has already called is not called again, so
    // every subscription still present when the walk reaches it is called once. A throwing callback
    // ends the send; the earlier-registered ones are then not called.
    template <class T>
    static void Send(const T& record) {
        PLATFORM_REQUIRE_MAIN_THREAD("MessageBroker.Send");
        const auto list = Table<T>::Find();
        if (!list) return;
        auto& entries = list->entries;
        const uint64_t send = ++detail::g_brokerSendCount;
        for (size_t i = entries.size(); i-- > 0;) {
            if (i >= entries.size()) continue;
            // Held so that the callback may drop its own entry while it runs.
            std::shared_ptr<detail::BrokerEntry<void, std::remove_cv_t<T>>> entry = entries[i];
            if (entry->lastSend == send) continue;
            entry->lastSend = send;
            entry->function(record);
        }
    }

private:
    template <class T>
    using Table = detail::BrokerTable<void, std::remove_cv_t<T>>;
};

}  // namespace Sorvel
