#pragma once
#include <utility>
#include <vector>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"

namespace MyProject::FruitSelect {

using Items = std::vector<const CommonSpriteMaster*>;

// The choices in screen order and, for level 5, the item whose name labels each: the choice itself at the
// right index, another item of the pool elsewhere.
struct SetupData1 {
    SetupData1(int correctIndex, Items choicePatternMasters, Items pairPatternMasters)
        : m_correctIndex(correctIndex),
          m_correctPatternMaster(choicePatternMasters.at(static_cast<size_t>(correctIndex))),
          m_choicePatternMasters(std::move(choicePatternMasters)),
          m_pairPatternMasters(std::move(pairPatternMasters)) {}
    int m_correctIndex = 0;
    const CommonSpriteMaster* m_correctPatternMaster = nullptr;
    Items m_choicePatternMasters;
    Items m_pairPatternMasters;
};

}  // namespace MyProject::FruitSelect
