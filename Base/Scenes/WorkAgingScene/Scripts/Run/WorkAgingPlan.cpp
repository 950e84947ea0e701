/*
 * Draws the order of play from one seeded generator. The constructor shuffles a copy of the items
 * for the first round; Next hands that copy out and then draws at random from the list itself,
 * with m_last carried over so that the change between the two does not repeat an item. Callers of
 * Random() share the generator, so what they draw shifts the later picks.
 */
#include "Base/Scenes/WorkAgingScene/Scripts/Run/WorkAgingPlan.h"
#include <utility>
#include "Base/Scripts/System/AgingTest/WorkAgingTest.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

namespace {
constexpr uint32_t kMissions = 10;
}

std::string WorkAgingItem::Describe() const {
    switch (kind) {
        case Kind::WORK: return "work " + id + " mission " + std::to_string(mission);
        case Kind::THEME_WORK: return "theme work " + id;
        case Kind::COMPREHENSION_TEST: return "test level " + id;
        case Kind::ACHIEVEMENT: return "achievement";
    }
    return id;
}

std::string_view WorkAgingItem::Tag() const {
    switch (kind) {
        case Kind::WORK: return WorkAgingTest::WORK_TAG;
        case Kind::THEME_WORK: return WorkAgingTest::THEME_WORK_TAG;
        case Kind::COMPREHENSION_TEST: return WorkAgingTest::COMPREHENSION_TEST_TAG;
        case Kind::ACHIEVEMENT: return WorkAgingTest::ACHIEVEMENT_TAG;
    }
    return {};
}

WorkAgingPlan::WorkAgingPlan(std::vector<WorkAgingItem> items, uint64_t seed) : m_items(std::move(items)), m_random(seed) {
    for (WorkAgingItem& item : m_items) item.mission = item.kind == WorkAgingItem::Kind::WORK ? 1 : 0;
    m_firstRound = m_items;
    // Fisher-Yates from the back: position n - 1 gets a random one of the first n items and is
    // then settled. With one item or none nothing is drawn.
    for (size_t n = m_firstRound.size(); n > 1; --n) std::swap(m_firstRound[m_random.Below(static_cast<uint32_t>(n))], m_firstRound[n - 1]);
}

WorkAgingItem WorkAgingPlan::Next() {
    if (m_items.empty()) throw Platform::IndexOutOfRangeException("WorkAgingPlan: nothing to play.");
    if (m_taken < m_firstRound.size()) {
        WorkAgingItem item = m_firstRound[m_taken++];
        // m_last indexes m_items, not the shuffled copy, so the item is looked up there by kind
        // and id.
        for (size_t k = 0; k < m_items.size(); ++k)
            if (m_items[k].kind == item.kind && m_items[k].id == item.id) m_last = k;
        return item;
    }
    size_t index = m_random.Below(static_cast<uint32_t>(m_items.size()));
    // A repeat is moved on by 1 to size - 1 places, which cannot land on itself: with 4 items and
    // index 2 again, a draw of 0, 1 or 2 gives 3, 0 or 1.
    if (m_items.size() > 1 && index == m_last) index = (index + 1 + m_random.Below(static_cast<uint32_t>(m_items.size() - 1))) % m_items.size();
    m_last = index;
    WorkAgingItem item = m_items[index];
    if (item.kind == WorkAgingItem::Kind::WORK) item.mission = 1 + static_cast<int>(m_random.Below(kMissions));
    return item;
}

}  // namespace MyProject
