#pragma once
#include <utility>
#include <vector>
#include "Base/Master/ComprehensionTestNumberWhatMaster/Master/Generated/Scripts/Runtime/ComprehensionTestNumberWhat1Masters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"

namespace MyProject::NumberWhat {

// One ordinal-position question, stored whole in its result so that a review shows the same row of pictures.
struct SetupData1 {
    SetupData1(int correctIndex, std::vector<int> choiceNumbers, std::vector<const CommonSpriteMaster*> commonSpriteMasters, int commonSpriteIndex,
               const ComprehensionTestNumberWhat1Master* master)
        : m_correctIndex(correctIndex),
          m_correctNumber(choiceNumbers.at(static_cast<size_t>(correctIndex))),
          m_choiceNumbers(std::move(choiceNumbers)),
          m_commonSpriteMasters(std::move(commonSpriteMasters)),
          m_commonSpriteIndex(commonSpriteIndex),
          m_master(master) {}
    int m_correctIndex = 0;
    int m_correctNumber = 0;
    // In screen order.
    std::vector<int> m_choiceNumbers;
    // Left to right for the marked-picture levels; in counting order for the picture-button level.
    std::vector<const CommonSpriteMaster*> m_commonSpriteMasters;
    int m_commonSpriteIndex = 0;
    const ComprehensionTestNumberWhat1Master* m_master = nullptr;
};

}  // namespace MyProject::NumberWhat
