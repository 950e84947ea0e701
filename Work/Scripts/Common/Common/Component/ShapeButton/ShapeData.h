#pragma once
#include <span>
#include <string_view>
#include <vector>

namespace MyProject::WisdomFallShape1 {

// A small grid of integer cells in reading order (rows from the top, each from the left) that can be
// turned, mirrored and shifted at random. Width and height never change; the cells change in place.
class ShapeData final {
public:
    ShapeData(int width, int height, std::span<const int> array);
    // Lines of digits split at "\n" or "\r\n", empty lines dropped; a non-digit counts 0.
    explicit ShapeData(std::string_view data);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int Count() const { return m_width * m_height; }
    const std::vector<int>& List() const { return m_array; }
    int At(int row, int column) const { return m_array[static_cast<size_t>(row * m_width + column)]; }

    // The grid mirrored across its vertical middle; the shape itself stays as it is.
    std::vector<int> CreateLineSymmetry() const;
    // Clockwise by 0 to 3 quarter turns. A grid that is not square turns by 0 or 2 only, since a
    // quarter turn would swap its width and height.
    void Rotate();
    void RotateIf(bool condition);
    // quarterTurns clockwise; an odd count needs a square grid (InvalidOperationException otherwise).
    void Rotate(int quarterTurns);
    void ReverseHorizontal();
    void ReverseHorizontalIf(bool condition);
    // Every row cyclically left by a random 0 to Width - 1.
    void ShiftHorizontal();
    void ShiftHorizontalIf(bool condition);
    void ShiftHorizontal(int shift);

private:
    int m_width;
    int m_height;
    std::vector<int> m_array;
};

}  // namespace MyProject::WisdomFallShape1
