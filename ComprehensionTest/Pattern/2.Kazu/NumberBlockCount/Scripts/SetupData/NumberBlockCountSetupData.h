#pragma once
#include <utility>
#include <vector>
#include "Work/Scripts/Common/Core/BlockCount/Stage.h"

namespace MyProject::NumberBlockCount {

using Stage = BlockCount1::Stage;

// A pile question, stored whole in its result so that a review shows the very same piles.
struct SetupData1 {
    SetupData1(int correctIndex, std::vector<const Stage*> choicePatternMasters, std::vector<const Stage*> pairPatternMasters)
        : m_correctIndex(correctIndex),
          m_correctPatternMaster(choicePatternMasters.at(static_cast<size_t>(correctIndex))),
          m_choicePatternMasters(std::move(choicePatternMasters)),
          m_pairPatternMasters(std::move(pairPatternMasters)) {}
    int m_correctIndex = 0;
    const Stage* m_correctPatternMaster = nullptr;
    // In screen order; the stages are the creator's, read once for the run.
    std::vector<const Stage*> m_choicePatternMasters;
    // Per choice, a stage one block more or less (the choice itself at the correct place); nullptr when none.
    std::vector<const Stage*> m_pairPatternMasters;
};

// The written level: one pile, its count written by hand among the numbers 1 to the level's largest.
struct SetupData5 {
    SetupData5(int correctIndex, std::vector<int> choiceNumbers, const Stage* stage)
        : m_correctIndex(correctIndex),
          m_correctNumber(choiceNumbers.at(static_cast<size_t>(correctIndex))),
          m_choiceNumbers(std::move(choiceNumbers)),
          m_stage(stage) {}
    int m_correctIndex = 0;
    int m_correctNumber = 0;
    std::vector<int> m_choiceNumbers;
    const Stage* m_stage = nullptr;
};

}  // namespace MyProject::NumberBlockCount
