#pragma once
#include <utility>
#include <vector>
#include "Base/Master/ComprehensionTestNumberMoneyCoinAmountMaster/Master/Generated/Scripts/Runtime/ComprehensionTestNumberMoneyCoinAmount1Masters.h"
#include "Base/Master/MoneyMaster/Master/Generated/Scripts/Runtime/WorkMoneyCoinMasters.h"

namespace MyProject {
class CommonLayoutMaster;
}

namespace MyProject::NumberMoneyCoinAmount {

using LevelRow = ComprehensionTestNumberMoneyCoinAmount1Master;
using SetRow = WorkMoneyCoinSelectCorrect1Master;

// One money-amount question, stored whole in its result so that a review shows the very same screen. Rows are
// held, not owned: the tables stay loaded for the run.
struct SetupData1 {
    SetupData1(int correctIndex, std::vector<const SetRow*> choicePatternMasters, std::vector<const SetRow*> pairPatternMasters,
               std::vector<const CommonLayoutMaster*> commonLayoutMasters)
        : m_correctIndex(correctIndex),
          m_correctPatternMaster(choicePatternMasters.at(static_cast<size_t>(correctIndex))),
          m_choicePatternMasters(std::move(choicePatternMasters)),
          m_pairPatternMasters(std::move(pairPatternMasters)),
          m_commonLayoutMasters(std::move(commonLayoutMasters)) {}
    int m_correctIndex = 0;
    const SetRow* m_correctPatternMaster = nullptr;
    // In screen order; their totals all differ.
    std::vector<const SetRow*> m_choicePatternMasters;
    // One set per choice: the choice itself at the correct place, elsewhere a set of another total (level 5's labels).
    std::vector<const SetRow*> m_pairPatternMasters;
    // Layout i places the pieces of choice i.
    std::vector<const CommonLayoutMaster*> m_commonLayoutMasters;
};

}  // namespace MyProject::NumberMoneyCoinAmount
