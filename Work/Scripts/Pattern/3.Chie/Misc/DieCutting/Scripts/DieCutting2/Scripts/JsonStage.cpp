/*
 * Turns the text of a stage file into a JsonStage, or throws with the source name and the fault.
 * FromJson checks from the outside in: the JSON form, the two sizes, the cell count, each value,
 * and last how the blocks lie together. Each step relies on the ones before it, so their order
 * matters.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/DieCutting/Scripts/DieCutting2/Scripts/JsonStage.h"

#include <limits>
#include <nlohmann/json.hpp>
#include "Platform/Diagnostics/Exceptions.h"

namespace MyProject::DieCutting::DieCutting2 {

namespace {

// A missing key and a value of the wrong kind get the same message. A size written as 3.0 is
// refused too, as it parses as a floating-point number.
int ReadSize(const nlohmann::json& root, const char* key, const std::string& file) {
    const auto it = root.find(key);
    if (it == root.end() || !it->is_number_integer()) throw Platform::FormatException(file + ": \"" + key + "\" is not a whole number");
    // Read as 64 bits so that the range is checked before narrowing; 4294967297 would otherwise
    // pass as 1.
    const auto value = it->get<int64_t>();
    // The grid is small; a size this large is a broken file, not a heap.
    if (value < 1 || value > 64) throw Platform::FormatException(file + ": \"" + key + "\" " + std::to_string(value) + " is not a size from 1 to 64");
    return static_cast<int>(value);
}

// Names a cell by column and row, both from 0: index 5 in a grid of 3 columns is (2, 1).
std::string CellName(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

}  // namespace

JsonStage JsonStage::FromJson(std::string_view json, std::string_view sourceName) {
    const std::string file(sourceName);
    // With exceptions switched off, broken JSON comes back as a discarded value, which the next
    // line turns into a FormatException naming the file.
    const nlohmann::json root = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) throw Platform::FormatException(file + ": not a JSON object");
    const int column = ReadSize(root, "a", file), row = ReadSize(root, "b", file);
    const auto list = root.find("c");
    if (list == root.end() || !list->is_array()) throw Platform::FormatException(file + ": no list of cells \"c\"");
    const size_t count = static_cast<size_t>(column) * static_cast<size_t>(row);
    // Makes every index below count valid in the loops that follow.
    if (list->size() != count)
        throw Platform::FormatException(file + ": " + std::to_string(list->size()) + " cells for a " + std::to_string(column) + " x " +
                                        std::to_string(row) + " grid");
    std::vector<SquareType> cells;
    cells.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const nlohmann::json& value = (*list)[i];
        const int x = static_cast<int>(i) % column, y = static_cast<int>(i) / column;
        // The limits are tested before the cast to int, as a larger number could wrap round to the
        // value of a real shape.
        if (!value.is_number_integer() || value.get<int64_t>() < std::numeric_limits<int>::min() || value.get<int64_t>() > std::numeric_limits<int>::max() ||
            !IsSquareType(static_cast<int>(value.get<int64_t>())))
            throw Platform::InvalidDataException(file + ": cell " + CellName(x, y) + " holds " + value.dump() + ", no block shape");
        cells.push_back(static_cast<SquareType>(value.get<int>()));
    }
    // Every block must lie inside the grid on cells no other block takes, or the heap it builds is not the one drawn.
    std::vector<int> owner(count, -1);
    bool any = false;
    for (size_t i = 0; i < count; ++i) {
        if (cells[i] == SquareType::NONE) continue;
        any = true;
        const int x = static_cast<int>(i) % column, y = static_cast<int>(i) / column;
        for (const glm::ivec2 offset : CoveredOffsets(cells[i])) {
            const int cx = x + offset.x, cy = y + offset.y;
            // Tested on x and y rather than on the index: in a grid of 3 columns, (3, 0) would
            // give index 3, which is the valid cell (0, 1).
            if (cx < 0 || cx >= column || cy < 0 || cy >= row)
                throw Platform::InvalidDataException(file + ": the block at " + CellName(x, y) + " reaches past the grid at " + CellName(cx, cy));
            const size_t at = static_cast<size_t>(cx + cy * column);
            // A cell is taken if an earlier block has claimed it or if it carries another shape,
            // even one the scan has not reached yet. If the block at (0, 0) covers (1, 0) and a
            // shape is written there, this is caught at index 0. The test at != i lets a block
            // cover its own anchor.
            if (owner[at] >= 0 || (at != i && cells[at] != SquareType::NONE)) {
                // The other block is the recorded owner, or the shape written on the cell itself
                // when nobody has claimed it yet.
                const size_t other = owner[at] >= 0 ? static_cast<size_t>(owner[at]) : at;
                throw Platform::InvalidDataException(file + ": the blocks at " + CellName(x, y) + " and " +
                                                     CellName(static_cast<int>(other) % column, static_cast<int>(other) / column) + " both cover " +
                                                     CellName(cx, cy));
            }
            owner[at] = static_cast<int>(i);
        }
    }
    // A grid of nothing but NONE passes all the checks above, yet leaves nothing to tap.
    if (!any) throw Platform::InvalidDataException(file + ": no block to remove");
    return JsonStage(column, row, std::move(cells));
}

}  // namespace MyProject::DieCutting::DieCutting2
