/*
 * Keeps a grid as one flat row-major array and changes it by moving cells within that array. The
 * random versions only pick an amount and pass it to the exact ones, which wrap any integer into
 * range first. Mirroring and shifting work row by row, while turning treats square and other grids
 * differently.
 */
#include "Work/Scripts/Common/Common/Component/ShapeButton/ShapeData.h"
#include <algorithm>
#include <string>
#include "Base/Scripts/System/StringSplitter/StringSplitter.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::WisdomFallShape1 {

ShapeData::ShapeData(int width, int height, std::span<const int> array) : m_width(width), m_height(height), m_array(array.begin(), array.end()) {
    // Negative sides are refused before the cast, which would turn them into huge values. A 3 x 2
    // grid needs exactly 6 cells, and 0 x 0 with no cells passes.
    if (width < 0 || height < 0 || static_cast<size_t>(width) * static_cast<size_t>(height) != array.size())
        throw Platform::ArgumentException("ShapeData: " + std::to_string(array.size()) + " cells do not fill " + std::to_string(width) + " x " +
                                          std::to_string(height));
}

ShapeData::ShapeData(std::string_view data) : m_width(0), m_height(0) {
    StringSplitResult split = StringSplitter::Split(data);
    m_width = split.Width();
    m_height = split.Height();
    m_array = split.Array();
}

// Rows 1 2 3 and 4 5 6 come back as 3 2 1 and 6 5 4.
std::vector<int> ShapeData::CreateLineSymmetry() const {
    std::vector<int> mirrored = m_array;
    for (int row = 0; row < m_height; ++row) {
        auto first = mirrored.begin() + row * m_width;
        std::reverse(first, first + m_width);
    }
    return mirrored;
}

void ShapeData::Rotate() {
    const bool square = m_width == m_height;
    // The upper bound is exclusive, so a square gets 0 to 3 and any other grid 0 or 2.
    Rotate(square ? Sorvel::RandomUtils::Range(0, 4) : Sorvel::RandomUtils::Range(0, 2) * 2);
}

void ShapeData::RotateIf(bool condition) {
    if (condition) Rotate();
}

void ShapeData::Rotate(int quarterTurns) {
    // Brings negative counts into 0 to 3 as well: -1 becomes 3, a quarter turn anticlockwise.
    quarterTurns = ((quarterTurns % 4) + 4) % 4;
    if (quarterTurns % 2 == 1 && m_width != m_height)
        throw Platform::InvalidOperationException("ShapeData: a quarter turn of a " + std::to_string(m_width) + " x " + std::to_string(m_height) +
                                                  " grid would swap its sides");
    if (m_width != m_height) {
        if (quarterTurns == 2) std::reverse(m_array.begin(), m_array.end());  // a half turn reverses reading order
        return;
    }
    const int n = m_width;
    for (int turn = 0; turn < quarterTurns; ++turn) {
        // (row, col) of n rows goes to (col, n - 1 - row).
        std::vector<int> turned(m_array.size());
        // Written to a second array, since turning in place would overwrite cells not yet read.
        // Rows 1 2 and 3 4 become 3 1 and 4 2.
        for (int row = 0; row < n; ++row)
            for (int col = 0; col < n; ++col) turned[static_cast<size_t>(col * n + (n - 1 - row))] = At(row, col);
        m_array = std::move(turned);
    }
}

void ShapeData::ReverseHorizontal() { m_array = CreateLineSymmetry(); }

void ShapeData::ReverseHorizontalIf(bool condition) {
    if (condition) ReverseHorizontal();
}

void ShapeData::ShiftHorizontal() { ShiftHorizontal(Sorvel::RandomUtils::Range(0, m_width)); }

void ShapeData::ShiftHorizontalIf(bool condition) {
    if (condition) ShiftHorizontal();
}

void ShapeData::ShiftHorizontal(int shift) {
    // An empty row would make the modulo below divide by zero.
    if (m_width == 0) return;
    shift = ((shift % m_width) + m_width) % m_width;
    for (int row = 0; row < m_height; ++row) {
        auto first = m_array.begin() + row * m_width;
        // Shift 1 turns 1 2 3 4 into 2 3 4 1; shift -1 wraps to 3 and gives 4 1 2 3.
        std::rotate(first, first + shift, first + m_width);
    }
}

}  // namespace MyProject::WisdomFallShape1
