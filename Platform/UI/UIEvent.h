#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Platform {

// A control's event (a button's click, a slider's value): listeners added by code, which
// RemoveAllListeners clears, and persistent ones wired by templates, which stay.
template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    // An id for RemoveListener.
    uint64_t AddListener(Listener listener) { return Add(m_listeners, std::move(listener)); }
    void RemoveListener(uint64_t id) { std::erase_if(m_listeners, [&](auto& p) { return p.first == id; }); }
    void RemoveAllListeners() { m_listeners.clear(); }
    uint64_t AddPersistentListener(Listener listener) { return Add(m_persistent, std::move(listener)); }
    void RemovePersistentListener(uint64_t id) { std::erase_if(m_persistent, [&](auto& p) { return p.first == id; }); }
    int GetListenerCount() const { return static_cast<int>(m_listeners.size()); }
    int GetPersistentEventCount() const { return static_cast<int>(m_persistent.size()); }

    // Persistent listeners first, then code listeners in the order added. Listeners may add or remove
    // listeners while it runs; the change counts from the next call.
    void Invoke(Args... args) const {
        auto persistent = m_persistent;
        auto listeners = m_listeners;
        for (auto& [id, l] : persistent) l(args...);
        for (auto& [id, l] : listeners) l(args...);
    }

private:
    using List = std::vector<std::pair<uint64_t, Listener>>;
    uint64_t Add(List& list, Listener listener) {
        const uint64_t id = ++m_nextId;
        list.emplace_back(id, std::move(listener));
        return id;
    }
    List m_persistent;
    List m_listeners;
    uint64_t m_nextId = 0;
};

}  // namespace Platform
