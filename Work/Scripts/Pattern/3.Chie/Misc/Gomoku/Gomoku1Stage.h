#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace MyProject::Gomoku::Gomoku1 {

enum class ObjectType : int { NONE = 1, CIRCLE = 2, CORRECT_CIRCLE = 3 };
// Values of 3 or less mark no row.
enum class LineType : int { NONE = 1, HORIZONTAL = 4, LEFT_TOP_TO_RIGHT_BOTTOM = 5, VERTICAL = 6, LEFT_BOTTOM_TO_RIGHT_TOP = 7 };

// One board of the rows-of-three work: which cells hold a doughnut, the one empty cell that completes
// two rows, and the middle cell of each of those rows with the row's direction. Row-major, top row first.
class JsonStage {
public:
    // FormatException naming the file for anything the work could not play: a size below 1, arrays not
    // of width x height, an unknown value, not exactly one right cell, a line array without exactly one
    // row, or a row that leaves the board, misses the right cell or has an empty cell besides it.
    static JsonStage Parse(std::string_view text, const std::string& name);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    const std::vector<ObjectType>& ObjectTypes() const { return m_objectTypes; }
    const std::vector<LineType>& LineTypes1() const { return m_lineTypes1; }
    const std::vector<LineType>& LineTypes2() const { return m_lineTypes2; }

    int CorrectIndex() const;
    // The cell of the row's middle and its kind: the first entry above 3.
    static int LineIndex(const std::vector<LineType>& lines);

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<ObjectType> m_objectTypes;
    std::vector<LineType> m_lineTypes1;
    std::vector<LineType> m_lineTypes2;
};

struct LineFrame {
    float angle = 0.0f;  // local z, degrees
    float width = 0.0f;  // world units
};
// Only the four row kinds have a frame.
LineFrame FrameOf(LineType type);

// The cells of the three in a row centred on `middle` in the kind's direction; empty when it leaves a
// board of that width and height.
std::vector<int> RowCells(int middle, LineType type, int width, int height);

// How many full rows of three the cell would complete if a doughnut were put on it, in every
// direction and at every place of the three.
int CompletedRows(const std::vector<ObjectType>& cells, int width, int height, int index);

}  // namespace MyProject::Gomoku::Gomoku1
