#pragma once
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/Disposable/CallbackKey.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/Disposable.h"
#include "Platform/Core/EngineLocal.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/Ref.h"

namespace Sorvel::detail {

// One registration on a broker. Entries are shared so that a send keeps the one it is calling alive
// while the callback changes the list.
template <class R, class T>
struct BrokerEntry {
    CallbackKey key;
    std::function<R(const T&)> function;
    bool removed = false;   // left the list; a send that took it earlier skips it
    uint64_t lastSend = 0;  // the last send that called it, so no send calls it twice
};

// Numbers the sends, to tell which entries a send has already called.
inline uint64_t g_brokerSendCount = 0;

// The callbacks of one signal type, in registration order.
template <class R, class T>
struct BrokerList {
    std::vector<std::shared_ptr<BrokerEntry<R, T>>> entries;

    void Append(CallbackKey key, std::function<R(const T&)> function) {
        auto e = std::make_shared<BrokerEntry<R, T>>();
        e->key = key;
        e->function = std::move(function);
        entries.push_back(std::move(e));
    }
    void RemoveFirst(const CallbackKey& key) {
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if (!((*it)->key == key)) continue;
            (*it)->removed = true;
            entries.erase(it);
            return;
        }
    }
};

// The table: one list per signal type in each running engine, made on its first Add there and gone
// with the engine, so every engine (every test) starts with no subscriber. With no engine a send finds
// no list and an Add throws.
template <class R, class T>
struct BrokerTable {
    static inline Platform::EngineLocal<std::shared_ptr<BrokerList<R, T>>> list;

    // The running engine's list, or null. A send holds it, so a callback may end the engine's value.
    static std::shared_ptr<BrokerList<R, T>> Find() { return list.Get(); }

    static std::shared_ptr<IDisposable> Add(CallbackKey key, std::function<R(const T&)> function) {
        std::shared_ptr<BrokerList<R, T>>& slot = list.Mutable();
        if (!slot) slot = std::make_shared<BrokerList<R, T>>();
        slot->Append(key, std::move(function));
        // The handle holds the list itself, not the table slot.
        return Disposable::Create([l = slot, key] { l->RemoveFirst(key); });
    }
    static void Remove(const CallbackKey& key) {
        if (std::shared_ptr<BrokerList<R, T>> l = Find()) l->RemoveFirst(key);
    }
};

template <class F>
constexpr bool IsFunctionPointer = std::is_pointer_v<std::decay_t<F>> &&
                                   std::is_function_v<std::remove_pointer_t<std::decay_t<F>>>;

// Identity of a callback given as a function object: a plain function keeps its identity.
template <class F>
CallbackKey KeyOf(const F& callback) {
    if constexpr (IsFunctionPointer<F>) return CallbackKey::Of(static_cast<std::decay_t<F>>(callback));
    else return CallbackKey::Unique();
}

// A member function bound to its target. When the target is an engine object, the call is skipped
// once it is destroyed instead of reaching freed memory; the result is then R's default.
template <class R, class T, class V, class M>
std::function<R(const T&)> BindMember(V* target, M method) {
    if constexpr (std::is_base_of_v<Platform::Object, V>) {
        return [ref = Platform::Ref<V>(target), method](const T& record) -> R {
            if (V* t = ref.Get()) return (t->*method)(record);
            return R();
        };
    } else {
        return [target, method](const T& record) -> R { return (target->*method)(record); };
    }
}

}  // namespace Sorvel::detail
