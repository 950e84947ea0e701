#pragma once
#include <string>
#include <vector>
#include "Base/Master/TrumpMaster/Master/Generated/Scripts/Runtime/WorkTrumpSpriteMaster.h"

namespace MyProject::TrumpCardTest {

// A card table of every suit from low to high (1 to 13, as the shipped table has them).
struct CardTable {
    std::vector<WorkTrumpSpriteMaster> rows;
    std::vector<const WorkTrumpSpriteMaster*> cards;
    explicit CardTable(int low = 1, int high = 13) {
        rows.reserve(64);
        for (TrumpType suit : TrumpTypeUtils::All)
            for (int n = low; n <= high; ++n) rows.emplace_back(suit, n, "card_" + std::to_string(n), Platform::Color{});
        for (const WorkTrumpSpriteMaster& row : rows) cards.push_back(&row);
    }
};

}  // namespace MyProject::TrumpCardTest
