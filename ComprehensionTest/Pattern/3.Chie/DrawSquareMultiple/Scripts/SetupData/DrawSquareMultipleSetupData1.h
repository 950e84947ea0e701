#pragma once
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Platform/Core/Color.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/WisdomDrawSquare2/Stage.h"

namespace MyProject {

// One question: the model grid (a colour index per cell, 0 white) and the palette, index = colour index.
struct DrawSquareMultipleSetupData1 {
    WisdomDrawSquare2::Stage m_stageData;
    std::vector<CommonSpriteColorType> m_colorTypes;
    std::vector<Platform::Color> m_colors;
};

}  // namespace MyProject
