#pragma once
#include <utility>
#include <vector>
#include "Platform/Core/Color.h"
#include "Work/Scripts/Common/Common/Component/ShapeButton/ShapeData.h"

namespace MyProject {

// One question: the grid to paint (1 a square of the shape), the colour of its squares and of painting, and
// the shapes the model shows in stage order when they are not the grid itself (two shapes laid on each other,
// whose union the grid is).
struct DrawSquareSingleSetupData1 {
    WisdomFallShape1::ShapeData m_stageData;
    Platform::Color m_color;
    std::vector<std::vector<int>> m_cellsArray;

    // Cell values of each shape the model shows.
    std::vector<std::vector<int>> ModelShapes() const { return m_cellsArray.empty() ? std::vector<std::vector<int>>{m_stageData.List()} : m_cellsArray; }
};

}  // namespace MyProject
