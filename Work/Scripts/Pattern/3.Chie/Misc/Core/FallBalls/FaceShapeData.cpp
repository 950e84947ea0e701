/*
 * Builds and checks ball grids, either from plain shape digits with an optional face on one ball,
 * or from finished cells.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/FallBalls/FaceShapeData.h"
#include <algorithm>
#include <string>
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/Component/ShapeButton/ShapeData.h"

namespace MyProject::WisdomFallShape1 {

FaceShapeData::FaceShapeData(const ShapeData& shapeData, bool isUseFace, int faceIndex) : m_width(shapeData.Width()), m_height(shapeData.Height()) {
    m_cells.reserve(shapeData.List().size());
    for (int value : shapeData.List()) m_cells.emplace_back(value, 0);
    // An empty grid must leave here, since the fallback below writes to cell 0.
    if (!isUseFace || m_cells.empty()) return;
    std::vector<size_t> balls;
    for (size_t i = 0; i < m_cells.size(); ++i)
        if (m_cells[i].Value != 0) balls.push_back(i);
    // balls holds indices into m_cells, so the drawn element is itself the cell to change.
    const size_t at = balls.empty() ? 0 : Sorvel::RandomUtils::RandomAt(balls);
    m_cells[at].FaceIndex = faceIndex;
}

FaceShapeData::FaceShapeData(int width, int height, std::vector<FaceShapeCell> cells) : m_width(width), m_height(height), m_cells(std::move(cells)) {
    // Negative sizes are refused before the casts, which would turn them into huge numbers. The
    // count is read from m_cells because cells has already been moved from.
    if (width < 0 || height < 0 || static_cast<size_t>(width) * static_cast<size_t>(height) != m_cells.size())
        throw Platform::ArgumentException("FaceShapeData: " + std::to_string(m_cells.size()) + " cells do not fill " + std::to_string(width) + " x " +
                                          std::to_string(height));
}

int FaceShapeData::MaxValue() const {
    // Starting at 0 makes a grid without balls or cells return 0.
    int most = 0;
    for (const FaceShapeCell& cell : m_cells) most = std::max(most, cell.Value);
    return most;
}

}  // namespace MyProject::WisdomFallShape1
