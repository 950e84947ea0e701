#pragma once
#include <utility>
#include "Platform/Core/Color.h"
#include "Work/Scripts/Common/Common/Component/ShapeButton/ShapeData.h"

namespace MyProject {

// One question: the model grid (1 a square of the shape) and the colour of its squares and of painting.
struct DrawSquareSingleSetupData1 {
    WisdomFallShape1::ShapeData m_stageData;
    Platform::Color m_color;
};

}  // namespace MyProject
