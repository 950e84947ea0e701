#pragma once
#include <utility>
#include <vector>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"

namespace MyProject::ShapeSelect {

using Shapes = std::vector<const ShapeSpriteMaster*>;

// A picture per choice in screen order and, for level 5, the picture whose shape name labels each: its own
// at the right index, one of another shape elsewhere.
struct SetupData1 {
    SetupData1(int correctIndex, Shapes choicePatternMasters, Shapes pairPatternMasters)
        : m_correctIndex(correctIndex),
          m_correctPatternMaster(choicePatternMasters.at(static_cast<size_t>(correctIndex))),
          m_choicePatternMasters(std::move(choicePatternMasters)),
          m_pairPatternMasters(std::move(pairPatternMasters)) {}
    int m_correctIndex = 0;
    const ShapeSpriteMaster* m_correctPatternMaster = nullptr;
    Shapes m_choicePatternMasters;
    Shapes m_pairPatternMasters;
};

}  // namespace MyProject::ShapeSelect
