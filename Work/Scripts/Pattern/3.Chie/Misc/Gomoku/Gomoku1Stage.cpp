/*
 * Turns the JSON text of a board into a checked JsonStage and does the grid arithmetic for rows of
 * three. Parse reads the sizes first, then the cells, then the two line arrays, because each step
 * relies on what the earlier ones proved. StepOf gives a direction, RowCells builds three cell
 * indexes from it, and both Parse and CompletedRows rest on RowCells. A cell index is x + y *
 * width throughout.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/Gomoku/Gomoku1Stage.h"
#include <algorithm>
#include <nlohmann/json.hpp>
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Platform/Diagnostics/Exceptions.h"

namespace MyProject::Gomoku::Gomoku1 {

namespace {

struct Step {
    int dx, dy;
};

// Rows grow downward, so "left top to right bottom" steps (1, 1).
Step StepOf(LineType type) {
    switch (type) {
        case LineType::HORIZONTAL: return {1, 0};
        case LineType::LEFT_TOP_TO_RIGHT_BOTTOM: return {1, 1};
        case LineType::VERTICAL: return {0, 1};
        case LineType::LEFT_BOTTOM_TO_RIGHT_TOP: return {1, -1};
        default: return {0, 0};
    }
}

// Relies on the four row kinds having consecutive values, 4 to 7.
bool IsLine(int value) { return value >= static_cast<int>(LineType::HORIZONTAL) && value <= static_cast<int>(LineType::LEFT_BOTTOM_TO_RIGHT_TOP); }

int ReadSize(const nlohmann::json& json, const char* key, const std::string& where) {
    const auto it = json.find(key);
    // The checks run left to right, so the value is read only once the key is known to exist and
    // hold an integer; 2.5 and 2.0 are both refused.
    if (it == json.end() || !it->is_number_integer() || MasterJson::ReadValue<int>(*it, where + ": \"" + key + "\"") < 1)
        throw Platform::FormatException(where + ": \"" + key + "\" is not a size of at least 1");
    return it->get<int>();
}

std::vector<int> ReadCells(const nlohmann::json& json, const char* key, size_t count, const std::string& where) {
    const auto it = json.find(key);
    // The exact length lets later code index these arrays by cell without a bounds check: a 3 x 4
    // board needs 12 entries.
    if (it == json.end() || !it->is_array() || it->size() != count)
        throw Platform::FormatException(where + ": \"" + key + "\" is not an array of " + std::to_string(count) + " cells");
    std::vector<int> out;
    for (const auto& v : *it) {
        if (!v.is_number_integer()) throw Platform::FormatException(where + ": \"" + key + "\" holds a value that is not a whole number");
        out.push_back(MasterJson::ReadValue<int>(v, where + ": a cell of \"" + key + "\""));
    }
    return out;
}

std::vector<LineType> ReadLines(const nlohmann::json& json, const char* key, size_t count, const std::string& where) {
    std::vector<LineType> out;
    int lines = 0;
    for (int v : ReadCells(json, key, count, where)) {
        // Values of 3 or less, even 0 or negative ones, become NONE, while 8 and above are
        // refused. So 1, 0, 5, 3 gives one diagonal at index 2 and NONE elsewhere.
        if (v > 3 && !IsLine(v)) throw Platform::FormatException(where + ": \"" + key + "\" holds the unknown row kind " + std::to_string(v));
        lines += IsLine(v);
        out.push_back(IsLine(v) ? static_cast<LineType>(v) : LineType::NONE);
    }
    // Exactly one mark means LineIndex cannot return -1 for an array that passed, which Parse
    // needs before it indexes with the result.
    if (lines != 1) throw Platform::FormatException(where + ": \"" + key + "\" marks " + std::to_string(lines) + " rows, not one");
    return out;
}

}  // namespace

LineFrame FrameOf(LineType type) {
    switch (type) {
        case LineType::HORIZONTAL: return {0.0f, 6.915f};
        case LineType::LEFT_TOP_TO_RIGHT_BOTTOM: return {135.0f, 8.905f};
        case LineType::VERTICAL: return {90.0f, 6.915f};
        case LineType::LEFT_BOTTOM_TO_RIGHT_TOP: return {45.0f, 8.905f};
        // StepOf answers NONE with a zero step, but here there is no usable angle or width to
        // return, so it throws.
        default: throw Platform::ArgumentOutOfRangeException("LineType");
    }
}

std::vector<int> RowCells(int middle, LineType type, int width, int height) {
    const Step s = StepOf(type);
    // A zero step would otherwise give the middle cell three times and look like a row.
    if (s.dx == 0 && s.dy == 0) return {};
    const int x = middle % width, y = middle / width;
    std::vector<int> out;
    for (int k = -1; k <= 1; ++k) {
        const int cx = x + k * s.dx, cy = y + k * s.dy;
        // Column and row are tested apart because an index alone would wrap. On a 5 x 5 board
        // middle 7 going down-right gives 1, 7, 13; middle 5 going sideways starts at column -1,
        // which would become cell 4 of the row above.
        if (cx < 0 || cx >= width || cy < 0 || cy >= height) return {};
        out.push_back(cx + cy * width);
    }
    return out;
}

int CompletedRows(const std::vector<ObjectType>& cells, int width, int height, int index) {
    int rows = 0;
    for (LineType type : {LineType::HORIZONTAL, LineType::LEFT_TOP_TO_RIGHT_BOTTOM, LineType::VERTICAL, LineType::LEFT_BOTTOM_TO_RIGHT_TOP}) {
        const Step s = StepOf(type);
        // The three that hold the cell at their start, middle or end.
        for (int k = -1; k <= 1; ++k) {
            // This is the middle of the candidate three: k = -1 puts the tested cell at its end, 0
            // at its middle and 1 at its start.
            const int x = index % width + k * s.dx, y = index / width + k * s.dy;
            if (x < 0 || x >= width || y < 0 || y >= height) continue;
            const std::vector<int> row = RowCells(x + y * width, type, width, height);
            if (row.empty()) continue;
            // The tested cell counts as filled whatever it holds. Overlapping threes count
            // separately: with circles at 0, 1 and 3 on a width of 5, cell 2 completes two
            // horizontal rows, 0-1-2 and 1-2-3.
            rows += std::all_of(row.begin(), row.end(), [&](int c) { return c == index || cells[static_cast<size_t>(c)] == ObjectType::CIRCLE; });
        }
    }
    return rows;
}

JsonStage JsonStage::Parse(std::string_view text, const std::string& name) {
    const std::string where = "rows-of-three stage " + name;
    // Exceptions are off and comments in the text are allowed; malformed text gives a discarded
    // value, which the object check below turns into a FormatException.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false, true);
    if (!json.is_object()) throw Platform::FormatException(where + ": not a JSON object");
    JsonStage stage;
    stage.m_width = ReadSize(json, "a", where);
    stage.m_height = ReadSize(json, "b", where);
    // Both sizes are widened before multiplying, so the product is not formed in int.
    const size_t count = static_cast<size_t>(stage.m_width) * static_cast<size_t>(stage.m_height);
    for (int v : ReadCells(json, "c", count, where)) {
        if (v < static_cast<int>(ObjectType::NONE) || v > static_cast<int>(ObjectType::CORRECT_CIRCLE))
            throw Platform::FormatException(where + ": \"c\" holds the unknown cell " + std::to_string(v));
        stage.m_objectTypes.push_back(static_cast<ObjectType>(v));
    }
    const auto corrects = std::count(stage.m_objectTypes.begin(), stage.m_objectTypes.end(), ObjectType::CORRECT_CIRCLE);
    if (corrects != 1) throw Platform::FormatException(where + ": " + std::to_string(corrects) + " right cells, not one");
    stage.m_lineTypes1 = ReadLines(json, "d", count, where);
    stage.m_lineTypes2 = ReadLines(json, "e", count, where);

    // Safe to use as an index only because the count above found exactly one right cell.
    const int correct = stage.CorrectIndex();
    for (const auto* lines : {&stage.m_lineTypes1, &stage.m_lineTypes2}) {
        const int middle = LineIndex(*lines);
        const std::vector<int> row = RowCells(middle, (*lines)[static_cast<size_t>(middle)], stage.m_width, stage.m_height);
        const std::string at = where + ": the row at cell " + std::to_string(middle);
        if (row.empty()) throw Platform::FormatException(at + " leaves the board");
        if (std::find(row.begin(), row.end(), correct) == row.end()) throw Platform::FormatException(at + " does not pass the right cell");
        // The right cell is exempt since it is the gap the player fills; the other two must
        // already hold circles.
        for (int c : row)
            if (c != correct && stage.m_objectTypes[static_cast<size_t>(c)] != ObjectType::CIRCLE)
                throw Platform::FormatException(at + " has an empty cell " + std::to_string(c));
    }
    // Only the same middle with the same kind is a duplicate. Two rows may cross at one middle, or
    // share a direction with different middles.
    if (LineIndex(stage.m_lineTypes1) == LineIndex(stage.m_lineTypes2) &&
        stage.m_lineTypes1[static_cast<size_t>(LineIndex(stage.m_lineTypes1))] == stage.m_lineTypes2[static_cast<size_t>(LineIndex(stage.m_lineTypes2))])
        throw Platform::FormatException(where + ": both rows are the same");
    return stage;
}

// Without a right cell this returns the cell count, one past the last index; Parse never returns
// such a stage.
int JsonStage::CorrectIndex() const {
    return static_cast<int>(std::find(m_objectTypes.begin(), m_objectTypes.end(), ObjectType::CORRECT_CIRCLE) - m_objectTypes.begin());
}

int JsonStage::LineIndex(const std::vector<LineType>& lines) {
    const auto it = std::find_if(lines.begin(), lines.end(), [](LineType t) { return static_cast<int>(t) > 3; });
    return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
}

}  // namespace MyProject::Gomoku::Gomoku1
