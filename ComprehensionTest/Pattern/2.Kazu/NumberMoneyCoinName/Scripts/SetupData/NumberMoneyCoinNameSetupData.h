#pragma once
#include <utility>
#include <vector>
#include "Base/Scripts/Master/MoneyMaster/MoneyMaster.h"

namespace MyProject {
class CommonLayoutMaster;
}

namespace MyProject::NumberMoneyCoinName {

// One money-name question, stored whole in its result so that a review shows the same choices and labels.
struct SetupData1 {
    SetupData1(int correctIndex, std::vector<const MoneyMaster*> choicePatternMasters, std::vector<const MoneyMaster*> pairPatternMasters,
               const CommonLayoutMaster* commonLayoutMaster)
        : m_correctIndex(correctIndex),
          m_correctPatternMaster(choicePatternMasters.at(static_cast<size_t>(correctIndex))),
          m_choicePatternMasters(std::move(choicePatternMasters)),
          m_pairPatternMasters(std::move(pairPatternMasters)),
          m_commonLayoutMaster(commonLayoutMaster) {}
    int m_correctIndex = 0;
    const MoneyMaster* m_correctPatternMaster = nullptr;
    // In screen order.
    std::vector<const MoneyMaster*> m_choicePatternMasters;
    // The label of each choice on the true-name level: the choice itself at the correct place, another money elsewhere.
    std::vector<const MoneyMaster*> m_pairPatternMasters;
    // Always empty here.
    const CommonLayoutMaster* m_commonLayoutMaster = nullptr;
};

}  // namespace MyProject::NumberMoneyCoinName
