#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Platform {

// A multicast callback list. Subscriptions are ids; raising walks a copy so handlers may subscribe or leave.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    uint64_t Subscribe(Handler h) {
        uint64_t id = ++m_nextId;
        m_handlers.emplace_back(id, std::move(h));
        return id;
    }
    void Unsubscribe(uint64_t id) {
        for (auto it = m_handlers.begin(); it != m_handlers.end(); ++it) {
            if (it->first == id) { m_handlers.erase(it); return; }
        }
    }
    void Invoke(Args... args) const {
        auto copy = m_handlers;
        for (auto& [id, h] : copy) h(args...);
    }
    bool Empty() const { return m_handlers.empty(); }
    size_t Count() const { return m_handlers.size(); }
    void Clear() { m_handlers.clear(); }

private:
    std::vector<std::pair<uint64_t, Handler>> m_handlers;
    uint64_t m_nextId = 0;
};

}  // namespace Platform
