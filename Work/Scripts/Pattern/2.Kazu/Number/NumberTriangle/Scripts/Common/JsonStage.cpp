/*
 * Reads a triangle-tile shape from JSON, turns it by quarter turns and checks that its numbers
 * agree. Reading and checking are separate steps: FromJson refuses text of the wrong form but
 * keeps the cells and the written count as they stand, and Check then compares them with the grid
 * and with a count taken from the cells. Turning builds new cell lists and leaves the stage as it
 * was.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTriangle/Scripts/Common/JsonStage.h"

#include <array>
#include <nlohmann/json.hpp>
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/IReadOnlyListListExtensionMethods.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::NumberTriangle {

namespace {

int CountOf(const std::vector<int>& cells) {
    int count = 0;
    for (int code : cells) count += JsonStage::GetTriangleCount(code);
    return count;
}

int ReadInt(const nlohmann::json& json, const char* key) {
    auto it = json.find(key);
    // A missing key and a number written as 3.0 fail alike, since the library holds 3.0 as a float
    // and not as an integer.
    if (it == json.end() || !it->is_number_integer()) throw Platform::FormatException(std::string("stage: \"") + key + "\" is not a whole number");
    return MasterJson::ReadValue<int>(*it, std::string("stage: \"") + key + "\"");
}

}  // namespace

// The count is taken from m_cells, not from the moved-from parameter, so m_cells has to stay
// declared before m_triangleCount in the class. A code outside 0 to 5 throws here; the grid size
// is not compared with the cells until Check.
JsonStage::JsonStage(int width, int height, std::vector<int> cells)
    : m_width(width), m_height(height), m_cells(std::move(cells)), m_triangleCount(CountOf(m_cells)) {}

JsonStage JsonStage::FromJson(std::string_view text) {
    const nlohmann::json json = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) throw Platform::FormatException("stage: not a JSON object");
    JsonStage stage;
    stage.m_width = ReadInt(json, "a");
    stage.m_height = ReadInt(json, "b");
    auto cells = json.find("c");
    if (cells == json.end() || !cells->is_array()) throw Platform::FormatException("stage: \"c\" is not a list");
    for (const auto& code : *cells) {
        if (!code.is_number_integer()) throw Platform::FormatException("stage: a cell of \"c\" is not a whole number");
        stage.m_cells.push_back(MasterJson::ReadValue<int>(code, "stage: a cell of \"c\""));
    }
    stage.m_triangleCount = ReadInt(json, "d");
    return stage;
}

int JsonStage::GetTriangleCount(int code) {
    if (code < 0 || code > 5) throw Platform::ArgumentOutOfRangeException("index");
    return code == 0 ? 0 : code == 5 ? 2 : 1;
}

std::vector<int> JsonStage::RotateCells(std::vector<int> cells, int rotateCount) {
    if (rotateCount == 0) return cells;
    if (rotateCount < 0 || rotateCount > 3) throw Platform::ArgumentOutOfRangeException("rotateCount");
    // Codes 1 to 4 after one, two and three quarter turns.
    static constexpr std::array<std::array<int, 4>, 3> kTurned{{{2, 4, 1, 3}, {4, 3, 2, 1}, {3, 1, 4, 2}}};
    for (int& code : cells) {
        if (code < 0 || code > 5) throw Platform::ArgumentOutOfRangeException("cells");
        // Empty cells and full squares look the same after a quarter turn, so 0 and 5 stay. Code 3
        // after one turn reads kTurned[0][2] and becomes 1.
        if (code >= 1 && code <= 4) code = kTurned[static_cast<size_t>(rotateCount - 1)][static_cast<size_t>(code - 1)];
    }
    return cells;
}

JsonStage::Rotated JsonStage::Rotate(int rotateCount) const {
    // RotateCells leaves positions alone, so the grid helper moves the cells first and the codes
    // are turned afterwards by the same rotateCount.
    auto grid = Sorvel::IReadOnlyListListExtensionMethods::RotateClockwise(m_cells, m_width, m_height, rotateCount);
    return {RotateCells(std::move(grid.cells), rotateCount), grid.column, grid.row};
}

void JsonStage::Check(const std::string& name) const {
    // The sizes are tested before the casts, since a negative width would become a huge size_t;
    // multiplying as size_t avoids an int overflow.
    if (m_width < 1 || m_height < 1 || m_cells.size() != static_cast<size_t>(m_width) * static_cast<size_t>(m_height))
        throw Platform::FormatException(name + " has " + std::to_string(m_cells.size()) + " cells for a grid of " + std::to_string(m_width) +
                                        " x " + std::to_string(m_height));
    // The codes are checked before the count, because CountOf throws on a bad code without naming
    // the stage.
    for (size_t i = 0; i < m_cells.size(); ++i)
        if (m_cells[i] < 0 || m_cells[i] > 5)
            throw Platform::FormatException(name + " has the cell code " + std::to_string(m_cells[i]) + " at cell " + std::to_string(i) +
                                            "; codes run from 0 to 5");
    const int counted = CountOf(m_cells);
    if (counted != m_triangleCount)
        throw Platform::FormatException(name + " says " + std::to_string(m_triangleCount) + " triangles, but its cells hold " + std::to_string(counted));
    if (counted < 1 || counted > kMaxTriangleCount)
        throw Platform::FormatException(name + " holds " + std::to_string(counted) + " triangles; a shape has 1 to " +
                                        std::to_string(kMaxTriangleCount));
}

}  // namespace MyProject::NumberTriangle
