/*
 * Checks a table of hands and throws at the first broken rule. The order matters: the uniqueness
 * and size tests come first, so the later lookups by hand type can each find one row and no other.
 */
#include "Work/Scripts/Common/Core/Janken/JankenHands.h"

#include <algorithm>
#include "Base/Master/ChieMaster/Master/Generated/Scripts/Runtime/JankenTypeMaster.h"
#include "Base/Scripts/Master/ChieMaster/ChieTypes.h"
#include "Platform/Diagnostics/Exceptions.h"

namespace MyProject::Janken {

void CheckHands(const std::string& table, std::span<const JankenTypeMaster> rows) {
    auto find = [&](JankenType type) { return std::find_if(rows.begin(), rows.end(), [&](const auto& h) { return h.GetJankenType() == type; }); };
    // An empty table fails here too, since its count for the first hand is 0.
    for (JankenType type : JankenTypeExtensionMethods::All)
        if (std::count_if(rows.begin(), rows.end(), [&](const auto& h) { return h.GetJankenType() == type; }) != 1)
            throw Platform::InvalidOperationException(table + ": not one row for hand " + std::to_string(static_cast<int>(type)));
    // Each known hand has exactly one row by now, so a surplus row can only carry a type outside
    // All.
    if (rows.size() != JankenTypeExtensionMethods::All.size()) throw Platform::InvalidOperationException(table + ": a row is no hand");
    for (const JankenTypeMaster& hand : rows) {
        const JankenType self = hand.GetJankenType(), win = hand.WinJankenType(), lose = hand.LoseJankenType();
        if (find(win) == rows.end() || find(lose) == rows.end() || win == self || lose == self || win == lose)
            throw Platform::InvalidOperationException(table + ": " + hand.Name() + " does not beat one hand and lose to another");
        // Checking this one direction is enough: two hands beating the same hand would fail, as
        // that hand names a single winner. The lose relation is thus the reverse of the win
        // relation.
        if (find(win)->LoseJankenType() != self)
            throw Platform::InvalidOperationException(table + ": " + hand.Name() + " beats a hand that does not lose to it");
    }
}

}  // namespace MyProject::Janken
