#pragma once
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"

namespace Platform {
class Node;
}
namespace MyProject {
class HowToCountTypeNumberMaster;
namespace NumberLength {
class NumberLengthTable;
}
}  // namespace MyProject

// What the length works of both families share beside their rows.
namespace MyProject::NumberLengthSteps {

// Places over the centres of unit cells after + 1 to after + count (cell k lies between marks k - 1 and
// k), left to right, for copies of `source`: the centres' x in its parent's space, its own local y.
std::vector<glm::vec2> CellCentres(const NumberLength::NumberLengthTable& ruler, int after, int count, Platform::Node* source);

// Moves `parent` (of the counted numbers and arrows) to the height of a ribbon's row, keeping its x.
void MoveToRow(Platform::Node* parent, Platform::Node* ribbon);

// The counter reading of a length ("3 つ" and its voice); InvalidOperationException when it has none.
const HowToCountTypeNumberMaster& CounterRow(int length);
// The title value `name` that shows a length with its counter and reads it.
WorkTitleValue LengthValue(const std::string& name, int length);
// The title value `name` that shows the row's mark in a ribbon's colour and says the colour.
WorkTitleValue ColorValue(const std::string& name, const std::string& mark, CommonSpriteColorType type);

}  // namespace MyProject::NumberLengthSteps
