/*
 * Turns a stage text into a grid only after proving its form, and maps a grid's size to an entry
 * of the scale table. Check splits the text into rows, tests their count, widths and cells, builds
 * the shape and then looks for its scale. The first fault found ends the check with a
 * MasterDataException that starts with the caller's `where`.
 */
#include "ComprehensionTest/Common/DrawSquare/PaintStageCheck.h"
#include <algorithm>

namespace MyProject::PaintStageCheck {

namespace {

// Blank lines are dropped and a trailing '\r' is cut, so "012\r\n\n330\n" gives "012" and "330".
// Row numbers in the messages therefore count the kept rows, not the lines of the text.
std::vector<std::string> Lines(const std::string& stage) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= stage.size()) {
        size_t end = stage.find('\n', start);
        if (end == std::string::npos) end = stage.size();
        std::string line = stage.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

}  // namespace

// With HEIGHT 3 rows give 0; with LONGER_SIDE a 4 x 3 grid gives 2. The result is not clamped: a
// small grid gives a negative index and a large one may pass the table, so the caller has to test
// it.
int ScaleIndex(int width, int height, ScaleBy scaleBy) {
    switch (scaleBy) {
        case ScaleBy::HEIGHT: return height - MIN_ROWS;
        case ScaleBy::LONGER_SIDE: return std::max(width, height) - 2;
        case ScaleBy::WIDTH: return width - 2;
        case ScaleBy::NONE: break;
    }
    return -1;
}

WisdomFallShape1::ShapeData Check(const std::string& stage, const Rule& rule, const std::string& where) {
    const std::vector<std::string> lines = Lines(stage);
    if (lines.size() < static_cast<size_t>(MIN_ROWS))
        throw MasterDataException(where + std::to_string(lines.size()) + " rows, under " + std::to_string(MIN_ROWS));
    for (size_t r = 0; r < lines.size(); ++r) {
        if (lines[r].size() != lines.front().size())
            throw MasterDataException(where + "row " + std::to_string(r + 1) + " is " + std::to_string(lines[r].size()) + " wide, not " +
                                      std::to_string(lines.front().size()));
        for (char c : lines[r])
            if (c < '0' || c > MAX_CELL) throw MasterDataException(where + "cell '" + std::string(1, c) + "' in row " + std::to_string(r + 1) + " is not 0 to 3");
    }
    WisdomFallShape1::ShapeData shape(stage);
    // NONE has to leave here, as its index of -1 would fail the test below.
    if (rule.scaleBy == ScaleBy::NONE) return shape;
    // A grid scaled by its width may turn: its height can become the width.
    const int index = ScaleIndex(shape, rule.scaleBy == ScaleBy::WIDTH ? ScaleBy::LONGER_SIDE : rule.scaleBy);
    // By WIDTH, a grid 2 wide and 5 high is tested with its longer side: index 3, so the table
    // needs at least 4 scales.
    if (index < 0 || index >= rule.scaleCount)
        throw MasterDataException(where + "a " + std::to_string(shape.Width()) + " x " + std::to_string(shape.Height()) + " grid has no scale (" +
                                  std::to_string(rule.scaleCount) + " scales)");
    return shape;
}

// An empty span passes, since front() is read only inside the loop.
void CheckSameSize(std::span<const WisdomFallShape1::ShapeData> shapes, const std::string& where) {
    for (const auto& shape : shapes)
        if (shape.Width() != shapes.front().Width() || shape.Height() != shapes.front().Height())
            throw MasterDataException(where + "grids of " + std::to_string(shapes.front().Width()) + " x " + std::to_string(shapes.front().Height()) +
                                      " and " + std::to_string(shape.Width()) + " x " + std::to_string(shape.Height()));
}

}  // namespace MyProject::PaintStageCheck
