#pragma once
#include <span>
#include <string>
#include <vector>
#include <glm/vec2.hpp>

namespace MyProject {
class WorkNumberWaterVolume1Master;
}

namespace MyProject::NumberWaterVolume::NumberWaterVolumeUtils {

// Amounts this close count as the same amount.
inline constexpr float kSameAmount = 0.00001f;

// Vessels of these widths side by side in list order, `layoutSpacing` between neighbouring edges, the
// row centred on x = 0: the centre x of each.
std::vector<float> GetPositionXs(std::span<const float> widths, float layoutSpacing);
// The same as points (x, 0).
std::vector<glm::vec2> GetPositions(std::span<const float> widths, float layoutSpacing);

// Which amounts are right: every one equal to the largest (isMany) or the smallest.
std::vector<bool> RightAmounts(std::span<const float> amounts, bool isMany);

// The vessels a row of amounts is picked in, most first (isMany) or least first; equal amounts keep
// their left-to-right order.
std::vector<int> Order(std::span<const float> amounts, bool isMany);
// Whether vessel `index` is a right next pick after the vessels `picks`: one not picked yet that holds the
// amount the order asks at that place.
bool IsRightPick(std::span<const float> amounts, std::span<const int> order, std::span<const int> picks, int index);

// How a screen draws its vessels from a task row.
enum class Use {
    // ChoiceCount vessels, one amount each.
    Row,
    // Two sides of two vessels sharing one amount: ChoiceCount 2, three amounts.
    Sides,
};
// MasterDataException naming the table, the row and its task id for the first row that cannot give a task.
void Check(const std::string& table, std::span<const WorkNumberWaterVolume1Master> rows, Use use);

}  // namespace MyProject::NumberWaterVolume::NumberWaterVolumeUtils
