/*
 * The pure rules behind the water screens: checking task rows, laying out vessels of unequal width
 * and judging amounts. Check runs over the whole table before a task is drawn, so the other
 * functions can count on enough positive amounts. Amounts are compared through Same, so float
 * rounding doesn't part two equal ones. Vessels are named by their left-to-right index, and a list
 * of picks holds such indexes.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberWaterVolume/Scripts/Common/NumberWaterVolumeUtils.h"
#include <algorithm>
#include <cmath>
#include <numeric>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberWaterVolume/Master/Generated/Scripts/Runtime/WorkNumberWaterVolume1Master.h"

namespace MyProject::NumberWaterVolume::NumberWaterVolumeUtils {

namespace {
bool Same(float a, float b) { return std::fabs(a - b) <= kSameAmount; }

// Returns the first fault as the tail of a sentence, or an empty string for a usable row; Check
// puts the table and row in front.
std::string Fault(const WorkNumberWaterVolume1Master& row, Use use) {
    const std::vector<float>& volumes = row.Volumes();
    const int need = use == Use::Sides ? 3 : row.ChoiceCount();
    if (use == Use::Sides && row.ChoiceCount() != 2) return "has ChoiceCount " + std::to_string(row.ChoiceCount()) + ", a side holds two vessels";
    // One vessel is a task too: the first right tap answers it.
    if (use == Use::Row && row.ChoiceCount() < 1) return "has ChoiceCount " + std::to_string(row.ChoiceCount()) + ", no vessel";
    if (static_cast<int>(volumes.size()) < need)
        return "gives " + std::to_string(volumes.size()) + " amounts for " + std::to_string(need) + " vessels";
    // Written as !(v > 0) so that NaN is refused along with zero and negatives.
    if (std::any_of(volumes.begin(), volumes.end(), [](float v) { return !(v > 0.0f); }) || !(row.Width() > 0.0f))
        return "has an amount or width that is not above 0";
    // With one vessel needed, equal amounts are fine, as there is nothing to compare.
    if (need > 1 && std::all_of(volumes.begin(), volumes.end(), [&](float v) { return Same(v, volumes.front()); }))
        return "gives one amount only, where every vessel would be right";
    return {};
}
}  // namespace

std::vector<float> GetPositionXs(std::span<const float> widths, float layoutSpacing) {
    // An empty list is caught here because size() - 1 would wrap round in unsigned arithmetic.
    const float total = std::accumulate(widths.begin(), widths.end(), 0.0f) +
                        static_cast<float>(widths.empty() ? 0 : widths.size() - 1) * layoutSpacing;
    std::vector<float> xs;
    float before = 0.0f;
    for (size_t i = 0; i < widths.size(); ++i) {
        // Half the own width, plus the gaps and widths to the left, minus half the row. Widths 1,
        // 2, 3 with spacing 1 make a total of 8 and centres -3.5, -1 and 2.5.
        xs.push_back(0.5f * widths[i] + static_cast<float>(i) * layoutSpacing + before - 0.5f * total);
        before += widths[i];
    }
    return xs;
}

std::vector<glm::vec2> GetPositions(std::span<const float> widths, float layoutSpacing) {
    std::vector<glm::vec2> out;
    for (float x : GetPositionXs(widths, layoutSpacing)) out.emplace_back(x, 0.0f);
    return out;
}

std::vector<bool> RightAmounts(std::span<const float> amounts, bool isMany) {
    std::vector<bool> out(amounts.size(), false);
    // max_element on an empty span gives end(), which must not be dereferenced.
    if (amounts.empty()) return out;
    const float extreme = isMany ? *std::max_element(amounts.begin(), amounts.end()) : *std::min_element(amounts.begin(), amounts.end());
    // Several can be right: 2, 3, 3 with isMany gives false, true, true.
    for (size_t i = 0; i < amounts.size(); ++i) out[i] = Same(amounts[i], extreme);
    return out;
}

std::vector<int> Order(std::span<const float> amounts, bool isMany) {
    std::vector<int> order(amounts.size());
    std::iota(order.begin(), order.end(), 0);
    // Stable, so equal amounts stay left to right: 3, 1, 3 most first gives 0, 2, 1.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const float x = amounts[static_cast<size_t>(a)], y = amounts[static_cast<size_t>(b)];
        return !Same(x, y) && (isMany ? x > y : x < y);
    });
    return order;
}

bool IsRightPick(std::span<const float> amounts, std::span<const int> order, std::span<const int> picks, int index) {
    // The number of picks is the place being asked, so a full list has no next place to read.
    if (picks.size() >= order.size()) return false;
    const float asked = amounts[static_cast<size_t>(order[picks.size()])];
    // Amounts are compared, not indexes. With 3, 1, 3 and order 0, 2, 1, vessel 2 may be picked
    // first, and vessel 0 is then still right.
    return Same(amounts[static_cast<size_t>(index)], asked) && std::find(picks.begin(), picks.end(), index) == picks.end();
}

void Check(const std::string& table, std::span<const WorkNumberWaterVolume1Master> rows, Use use) {
    for (size_t i = 0; i < rows.size(); ++i)
        if (const std::string fault = Fault(rows[i], use); !fault.empty())
            throw MasterDataException(table + ": row " + std::to_string(i) + " (task id " + std::to_string(rows[i].TaskId()) + ") " + fault);
}

}  // namespace MyProject::NumberWaterVolume::NumberWaterVolumeUtils
