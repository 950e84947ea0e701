#pragma once
#include <span>
#include <vector>
#include <glm/vec2.hpp>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {

class ColumnRowData;
class MoneyMaster;

// Pieces of money laid out on a screen of the money works.
namespace MoneyPieces {

// A task with a note lays out every piece in the note spacing and limits.
bool HasBill(std::span<const int> values);

// The positions of the pieces (a layout for their count within the limits, scaled by the spacing),
// loaded together with the pieces' voice clips. Throws when no stored layout fits.
Platform::Task<std::vector<glm::vec2>> LoadAsync(const Platform::Component* owner, std::vector<const MoneyMaster*> pieces, glm::vec2 spacing,
                                                 ColumnRowData limits);

}  // namespace MoneyPieces
}  // namespace MyProject
