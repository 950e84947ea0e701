/*
 * Tracks outstanding references as raw pointers to handles that callers own, and raises OnChange
 * when references are taken or cleared. Since the list owns nothing, a handle must leave it before
 * it is destroyed. ChangeEvent never edits a published handler list: it changes a copy and swaps
 * the pointer under its mutex.
 */
#include "Packages/Sorvel.ReferenceCounter/Runtime/ReferenceCounter.h"

#include <algorithm>

namespace Sorvel {

uint64_t ReferenceCounter::ChangeEvent::Subscribe(Handler handler) {
    std::lock_guard lock(m_mutex);
    auto next = m_list ? std::make_shared<List>(*m_list) : std::make_shared<List>();
    uint64_t id = ++m_nextId;
    next->emplace_back(id, std::move(handler));
    m_list = std::move(next);
    return id;
}

void ReferenceCounter::ChangeEvent::Unsubscribe(uint64_t id) {
    std::lock_guard lock(m_mutex);
    if (!m_list) return;
    auto next = std::make_shared<List>(*m_list);
    auto it = std::find_if(next->begin(), next->end(), [id](const auto& e) { return e.first == id; });
    // An unknown id, or one already unsubscribed, changes nothing.
    if (it == next->end()) return;
    next->erase(it);
    m_list = std::move(next);
}

size_t ReferenceCounter::ChangeEvent::Count() const {
    std::lock_guard lock(m_mutex);
    return m_list ? m_list->size() : 0;
}

void ReferenceCounter::ChangeEvent::Raise(ReferenceCounter& counter) const {
    std::shared_ptr<const List> list;
    {
        std::lock_guard lock(m_mutex);
        list = m_list;
    }
    if (!list) return;
    // Handlers run outside the lock, so they may subscribe or unsubscribe without deadlock. The
    // walk keeps to its snapshot: a handler removed meanwhile can still be called in this round,
    // and one added waits for the next.
    for (const auto& [id, handler] : *list) {
        if (handler) handler(counter);
    }
}

ReferenceCounter::ReferenceCounter(std::string tag) : m_tag(std::move(tag)) {}

ReferenceCounter::~ReferenceCounter() {
    // Handles that outlive the counter give back to nothing.
    for (IReferenceCounterHandle* h : m_list) static_cast<ReferenceCounterHandle*>(h)->m_referenceCounter = nullptr;
}

std::shared_ptr<ReferenceCounterHandle> ReferenceCounter::Refer(std::string name) {
    auto handle = std::make_shared<ReferenceCounterHandle>(this, m_tag, std::move(name));
    // Listed before the event, so handlers already see the new reference.
    m_list.push_back(handle.get());
    OnChange.Raise(*this);
    return handle;
}

void ReferenceCounter::Clear(bool callEvent) {
    // The loop below ends only because GiveBack takes the handle off the list; keep that when
    // changing it.
    if (m_list.empty()) return;
    while (!m_list.empty()) static_cast<ReferenceCounterHandle*>(m_list.back())->GiveBack(false);
    // Raised once the list is empty, so handlers see the final state.
    if (callEvent) OnChange.Raise(*this);
}

void ReferenceCounter::Remove(ReferenceCounterHandle* handle) {
    auto it = std::find(m_list.begin(), m_list.end(), static_cast<IReferenceCounterHandle*>(handle));
    if (it != m_list.end()) m_list.erase(it);
}

}  // namespace Sorvel
