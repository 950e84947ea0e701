#pragma once
#include <span>
#include <string>

namespace MyProject {
class WorkNumberArea1Master;
}

namespace MyProject::NumberArea::NumberAreaRows {

// What a work asks of its task rows beyond a grid and sizes that fit it.
enum class Use {
    OneShape,
    // Two shapes of different sizes.
    TwoShapes,
    // The shape and the rest of the grid.
    TwoColours,
    // The two colour areas compared by how much one exceeds the other: never equal.
    TwoColoursDifference,
};

// Why the row gives the work no task (empty when it is fine).
std::string Fault(const WorkNumberArea1Master& row, Use use);
// MasterDataException naming the table, the row and its task id for the first faulty row.
void Check(const std::string& table, std::span<const WorkNumberArea1Master> rows, Use use);

}  // namespace MyProject::NumberArea::NumberAreaRows
