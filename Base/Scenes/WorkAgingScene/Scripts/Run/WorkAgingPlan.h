#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/Random/RandomSource.h"

namespace MyProject {

// One thing an automatic-play run opens from its scene.
struct WorkAgingItem {
    enum class Kind { WORK, THEME_WORK, COMPREHENSION_TEST, ACHIEVEMENT };
    Kind kind = Kind::WORK;
    // The work, theme work or test level id; empty for the achievement screen.
    std::string id;
    // The mission a work opens at (1 to 10); 0 for the other kinds.
    int mission = 0;
    // The host scene a work opens in (from its row).
    std::string sceneName;

    bool operator==(const WorkAgingItem&) const = default;
    // "work W-01 mission 3", "achievement".
    std::string Describe() const;
    // The marker tag the item's screens enable.
    std::string_view Tag() const;
};

// The run's order, from its seed alone: each item once in a shuffled order (works at mission 1), then
// random items, a work at a random mission, never the same item twice in a row while there are two.
class WorkAgingPlan {
public:
    WorkAgingPlan(std::vector<WorkAgingItem> items, uint64_t seed);
    size_t Size() const { return m_items.size(); }
    // The next item; the first round first. An empty plan has none (IndexOutOfRangeException).
    WorkAgingItem Next();
    // Draws for the run's own picks (markers, live buttons, forced results), on the same seed.
    Sorvel::RandomSource& Random() { return m_random; }

private:
    std::vector<WorkAgingItem> m_items;
    std::vector<WorkAgingItem> m_firstRound;
    size_t m_taken = 0;
    size_t m_last = SIZE_MAX;
    Sorvel::RandomSource m_random;
};

}  // namespace MyProject
