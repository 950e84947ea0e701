#pragma once
#include <utility>
#include <vector>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"

namespace MyProject::ColorSelect {

using Colors = std::vector<const ColorSpriteMaster*>;

// A picture per choice in screen order and, for level 5, the picture whose colour name labels each: its
// own at the right index, one of a colour easily taken for it elsewhere.
struct SetupData1 {
    SetupData1(int correctIndex, Colors choicePatternMasters, Colors pairPatternMasters)
        : m_correctIndex(correctIndex),
          m_correctPatternMaster(choicePatternMasters.at(static_cast<size_t>(correctIndex))),
          m_choicePatternMasters(std::move(choicePatternMasters)),
          m_pairPatternMasters(std::move(pairPatternMasters)) {}
    int m_correctIndex = 0;
    const ColorSpriteMaster* m_correctPatternMaster = nullptr;
    Colors m_choicePatternMasters;
    Colors m_pairPatternMasters;
};

}  // namespace MyProject::ColorSelect
