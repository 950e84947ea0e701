#pragma once
#include <utility>
#include <vector>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"

namespace MyProject::NumberSelect {

// One question: groups of pictures, one per choice number, and the label each group would carry.
struct SetupData1 {
    SetupData1(int correctIndex, std::vector<int> choiceNumbers, std::vector<int> pairNumbers, std::vector<const CommonSpriteMaster*> commonSpriteMasters,
               std::vector<const CommonLayoutMaster*> commonLayoutMasters)
        : m_correctIndex(correctIndex),
          m_correctNumber(choiceNumbers.at(static_cast<size_t>(correctIndex))),
          m_choiceNumbers(std::move(choiceNumbers)),
          m_pairNumbers(std::move(pairNumbers)),
          m_commonSpriteMasters(std::move(commonSpriteMasters)),
          m_commonLayoutMasters(std::move(commonLayoutMasters)) {}
    int m_correctIndex = 0;
    int m_correctNumber = 0;
    // Group sizes in screen order.
    std::vector<int> m_choiceNumbers;
    // The correct number at the correct place; elsewhere a neighbour of that choice, or 0.
    std::vector<int> m_pairNumbers;
    // ChoiceCount pictures, also when there are fewer choices; picture i belongs to choice i.
    std::vector<const CommonSpriteMaster*> m_commonSpriteMasters;
    std::vector<const CommonLayoutMaster*> m_commonLayoutMasters;
};

}  // namespace MyProject::NumberSelect
