#pragma once
#include <vector>
#include "Base/Master/ComprehensionTestNumberOrderMaster/Master/Generated/Scripts/Runtime/ComprehensionTestNumberOrder1Masters.h"

namespace MyProject::NumberOrder {

using LevelRow = ComprehensionTestNumberOrder1Master;
using PatternRow = ComprehensionTestNumberOrder1PatternMaster;

// A sequence with one number hidden and the choices for the gap.
struct SetupData1 {
    SetupData1(int correctIndex, std::vector<int> choiceNumbers, const PatternRow* patternMaster, const LevelRow* master)
        : m_correctNumber(choiceNumbers.at(static_cast<size_t>(correctIndex))),
          m_choiceNumbers(std::move(choiceNumbers)),
          m_correctIndex(correctIndex),
          m_patternMaster(patternMaster),
          m_master(master) {}
    int m_correctNumber = 0;
    std::vector<int> m_choiceNumbers;
    int m_correctIndex = 0;
    const PatternRow* m_patternMaster = nullptr;
    const LevelRow* m_master = nullptr;
};

// The sequence as shown with one number (never the first) replaced by a wrong one.
struct SetupData2 {
    SetupData2(int correctIndex, std::vector<int> choiceNumbers, const PatternRow* patternMaster)
        : m_correctIndex(correctIndex), m_choiceNumbers(std::move(choiceNumbers)), m_patternMaster(patternMaster) {}
    // The position of the wrong number.
    int m_correctIndex = 0;
    std::vector<int> m_choiceNumbers;
    const PatternRow* m_patternMaster = nullptr;
};

// Two sequences, the stored one and a disturbed copy, in display order.
struct SetupData4 {
    SetupData4(int correctIndex, std::vector<std::vector<int>> numbersArray, const PatternRow* patternMaster)
        : m_correctIndex(correctIndex), m_numbersArray(std::move(numbersArray)), m_patternMaster(patternMaster) {}
    // The position of the stored sequence, 0 or 1.
    int m_correctIndex = 0;
    std::vector<std::vector<int>> m_numbersArray;
    const PatternRow* m_patternMaster = nullptr;
};

}  // namespace MyProject::NumberOrder
