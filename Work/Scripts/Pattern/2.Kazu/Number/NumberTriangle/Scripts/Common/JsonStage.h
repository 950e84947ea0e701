#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace MyProject::NumberTriangle {

// One triangle-tile shape: a grid of cells, each empty (0), half filled by a right-angled triangle in one
// of four orientations (1 to 4) or a full square of two triangles (5). A clockwise quarter turn takes the
// orientations 1 -> 2 -> 4 -> 3 -> 1, so two triangles whose codes add up to 5 fill one square.
class JsonStage {
public:
    // The counting grid has this many places.
    static constexpr int kMaxTriangleCount = 25;

    // The stage as seen after some quarter turns: moved cells with their codes turned.
    struct Rotated {
        std::vector<int> cells;
        int columns = 0;
        int rows = 0;
    };

    JsonStage() = default;
    // The triangle count is worked out from the cells.
    JsonStage(int width, int height, std::vector<int> cells);

    // {"a": columns, "b": rows, "c": [codes row by row from the top], "d": triangle count}, the count as
    // written; Platform::FormatException for any other text.
    static JsonStage FromJson(std::string_view json);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    const std::vector<int>& Cells() const { return m_cells; }
    int TriangleCount() const { return m_triangleCount; }

    // Triangles in a cell of the code; ArgumentOutOfRangeException naming "index" outside 0 to 5.
    static int GetTriangleCount(int code);
    // The codes as seen after rotateCount quarter turns clockwise, positions unmoved; 0 gives the cells
    // back as they are. ArgumentOutOfRangeException for a turn outside 0 to 3 or, on a turn, a code
    // outside 0 to 5.
    static std::vector<int> RotateCells(std::vector<int> cells, int rotateCount);
    // The grid turned rotateCount quarter turns clockwise, codes and all.
    Rotated Rotate(int rotateCount) const;

    // Platform::FormatException naming the stage when its cells do not fill its grid, a code is outside
    // 0 to 5, the written count is not the cells' count, or the shape has no triangle or more than the
    // counting grid holds.
    void Check(const std::string& name) const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<int> m_cells;
    int m_triangleCount = 0;
};

}  // namespace MyProject::NumberTriangle
