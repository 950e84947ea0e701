#pragma once
#include <cstddef>
#include <utility>
#include <vector>

namespace MyProject::WisdomFallShape1 {

class ShapeData;

// One place of a ball grid: 0 empty, 1 a ball of the vanishing colour, 2 and up a ball of another
// colour; the face picture it wears (0 plain).
struct FaceShapeCell {
    int Value = 0;
    int FaceIndex = 0;

    FaceShapeCell() = default;
    FaceShapeCell(int value, int faceIndex) : Value(value), FaceIndex(faceIndex) {}
    friend bool operator==(const FaceShapeCell&, const FaceShapeCell&) = default;
};

// A ball grid in reading order (row 0 at the top, cell x + y * Width).
class FaceShapeData final {
public:
    // The digits as cells; with isUseFace one random ball (the first cell when there is none) wears
    // faceIndex.
    FaceShapeData(const ShapeData& shapeData, bool isUseFace, int faceIndex);
    // ArgumentException when the cells do not fill width x height.
    FaceShapeData(int width, int height, std::vector<FaceShapeCell> cells);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int Count() const { return m_width * m_height; }
    const std::vector<FaceShapeCell>& List() const& { return m_cells; }
    // A grid made for one look (a fall's result) hands its cells over rather than leave them dangling.
    std::vector<FaceShapeCell> List() && { return std::move(m_cells); }
    const FaceShapeCell& At(int x, int y) const { return m_cells[static_cast<size_t>(x + y * m_width)]; }
    // The largest value: how many colours the grid shows.
    int MaxValue() const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<FaceShapeCell> m_cells;
};

}  // namespace MyProject::WisdomFallShape1
