#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Base/Scripts/System/ReferenceCounters/ReferenceCounters.h"
#include "Packages/Sorvel.ReferenceCounter/Runtime/ReferenceCounter.h"

namespace TestSupport {

// Watches the app's "Network" counter from the moment it is made; counts are relative to that moment.
class NetworkWatch {
public:
    NetworkWatch() : m_counter(MyProject::ReferenceCounters::Network()), m_start(m_counter.Count()), m_last(m_start) {
        for (auto* h : m_counter.List()) m_before.insert(h);
        m_id = m_counter.OnChange.Subscribe([this](Sorvel::ReferenceCounter& c) {
            ++changes;
            if (c.Count() > m_last) taken.push_back(c.List().back()->Name());
            m_last = c.Count();
            m_events.push_back(c.Count() - m_start);
            if (onChange) onChange();
        });
    }
    ~NetworkWatch() { m_counter.OnChange.Unsubscribe(m_id); }
    NetworkWatch(const NetworkWatch&) = delete;
    NetworkWatch& operator=(const NetworkWatch&) = delete;

    int Count() const { return m_counter.Count() - m_start; }
    // The count seen at each change event.
    const std::vector<int>& Events() const { return m_events; }
    void ClearEvents() { m_events.clear(); }
    // Names of the live handles taken since the watch began, oldest first.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (auto* h : m_counter.List())
            if (!m_before.count(h)) {
                EXPECT_EQ(h->Tag(), "Network");
                names.push_back(h->Name());
            }
        return names;
    }
    // The newest live handle's name, or "" when none was taken since the watch began.
    std::string Newest() const {
        auto names = Names();
        return names.empty() ? std::string() : names.back();
    }

    // Change events seen, and the name of every handle taken, in order (live or given back).
    int changes = 0;
    std::vector<std::string> taken;
    // Runs at every change event, after it was recorded.
    std::function<void()> onChange;

private:
    Sorvel::ReferenceCounter& m_counter;
    int m_start;
    int m_last;
    std::set<const void*> m_before;
    std::vector<int> m_events;
    uint64_t m_id = 0;
};

}  // namespace TestSupport
