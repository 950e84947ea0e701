#pragma once
#include <utility>
#include <vector>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"

namespace MyProject::NumberLarge {

// One larger-number question, stored whole in its result so that a review shows the very same numbers.
struct SetupData1 {
    SetupData1(int correctIndex, std::vector<int> choiceNumbers, bool isLarge, int sampleNumber, const CommonLayoutMaster* commonLayoutMaster)
        : m_correctIndex(correctIndex),
          m_correctNumber(choiceNumbers.at(static_cast<size_t>(correctIndex))),
          m_choiceNumbers(std::move(choiceNumbers)),
          m_isLarge(isLarge),
          m_sampleNumber(sampleNumber),
          m_commonLayoutMaster(commonLayoutMaster) {}
    int m_correctIndex = 0;
    int m_correctNumber = 0;
    // In screen order.
    std::vector<int> m_choiceNumbers;
    bool m_isLarge = true;
    // The given number of the "larger than" level: only the correct choice lies beyond it.
    int m_sampleNumber = 0;
    // The written level's places for the numbers.
    const CommonLayoutMaster* m_commonLayoutMaster = nullptr;
};

}  // namespace MyProject::NumberLarge
