#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLength/Scripts/Common/NumberLengthRows.h"

#include <algorithm>
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMastersExtras.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"

namespace MyProject::NumberLengthRows {

bool NamesLength(Family, int variant) { return variant == 3 || variant == 4; }

namespace {

// The most units a difference of three number buttons can be (the choices stop at 9).
constexpr int kLargestDifference = 9;

void Require(bool ok, const std::string& name, const std::string& what) {
    if (!ok) throw MasterDataException(name + " " + what);
}

std::string Range(int low, int high) { return std::to_string(low) + " to " + std::to_string(high); }

}  // namespace

void Check(const std::string& work, const std::string& table, Family family, int variant, std::span<const Task> tasks, int colorCount,
           std::span<const HowToCountTypeNumberMaster> counters) {
    const bool shiftable = family == Family::Shiftable;
    for (size_t i = 0; i < tasks.size(); ++i) {
        const Task& t = tasks[i];
        const std::string name = work + " (" + table + "): row " + std::to_string(i) + " (task id " + std::to_string(t.taskId) + ")";
        const int n = t.units;
        // Two-end drags work in whole slider units of 100 / n, so their marks meet the ruler's only when n divides 100.
        const bool twoEndDrag = shiftable && (variant == 1 || variant == 3);
        Require(n >= (shiftable ? 3 : 1), name, "has a ruler of " + std::to_string(n) + " units");
        Require(!twoEndDrag || 100 % n == 0, name, "has a ruler of " + std::to_string(n) + " units, which does not divide 100 slider units");
        Require(!t.correctValues.empty(), name, "gives no answer");
        // Differences: a longer ribbon must exist below the ruler's end (shiftable: one unit short of it, so the ribbons can stagger).
        const int lowest = 1;
        const int highest = variant == 5 ? std::min(kLargestDifference, n - (shiftable ? 2 : 1)) : n;
        for (int v : t.correctValues)
            Require(v >= lowest && v <= highest, name,
                    (variant == 5 ? "has the difference " : "has the length ") + std::to_string(v) + ", outside " + Range(lowest, highest));
        const int ribbons = variant == 2 || variant == 4 ? t.sliderCount : variant == 3 ? 1 : 2;
        Require(ribbons <= colorCount, name, "needs " + std::to_string(ribbons) + " ribbon colours; the screen has " + std::to_string(colorCount));
        if (variant == 2) {
            Require(t.sliderCount >= 2 && t.sliderCount <= static_cast<int>(t.correctValues.size()), name,
                    "shows " + std::to_string(t.sliderCount) + " ribbons from " + std::to_string(t.correctValues.size()) + " lengths");
        }
        if (variant == 4) {
            for (int answer : t.correctValues) {
                // Fixed: the other ribbons are other lengths of the ruler; shiftable: other entries of the list.
                const int others = shiftable ? static_cast<int>(std::count_if(t.correctValues.begin(), t.correctValues.end(),
                                                                              [answer](int v) { return v != answer; }))
                                             : n - 1;
                Require(t.sliderCount >= 2 && t.sliderCount <= others + 1, name,
                        "shows " + std::to_string(t.sliderCount) + " ribbons, but for the length " + std::to_string(answer) + " has " +
                            std::to_string(others) + " other lengths");
            }
        }
        if (NamesLength(family, variant))
            for (int v : t.correctValues)
                Require(HowToCountTypeMasterExtensionMethods::FindBy(counters, HowToCountType::TU, v) != nullptr, name,
                        "names the length " + std::to_string(v) + ", which has no reading with the counter TU");
    }
}

}  // namespace MyProject::NumberLengthRows
