#pragma once
#include <string>
#include <utility>
#include <vector>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"

namespace MyProject::NumberRead {

// A choice question: numbers in screen order and, per choice, the number whose reading a button may carry.
struct SetupData1 {
    SetupData1(int correctIndex, std::vector<int> choicePatternMasters, std::vector<int> pairPatternMasters, const CommonLayoutMaster* commonLayoutMaster)
        : m_correctIndex(correctIndex),
          m_correctPatternMaster(choicePatternMasters.at(static_cast<size_t>(correctIndex))),
          m_choicePatternMasters(std::move(choicePatternMasters)),
          m_pairPatternMasters(std::move(pairPatternMasters)),
          m_commonLayoutMaster(commonLayoutMaster) {}
    int m_correctIndex = 0;
    int m_correctPatternMaster = 0;
    std::vector<int> m_choicePatternMasters;
    // The choice itself at the right place; elsewhere another number of the pattern.
    std::vector<int> m_pairPatternMasters;
    // Always empty here.
    const CommonLayoutMaster* m_commonLayoutMaster = nullptr;
};

// A numeral and its reading with one kana hidden, written by hand among look-alike kana.
struct SetupData5 {
    SetupData5(int correctIndex, std::vector<std::string> choiceCharacters, int number, int hideIndex)
        : m_correctIndex(correctIndex),
          m_correctCharacter(choiceCharacters.at(static_cast<size_t>(correctIndex))),
          m_choiceCharacters(std::move(choiceCharacters)),
          m_number(number),
          m_hideIndex(hideIndex) {}
    int m_correctIndex = 0;
    std::string m_correctCharacter;
    std::vector<std::string> m_choiceCharacters;
    int m_number = 0;
    // Character position in the number's reading.
    int m_hideIndex = 0;
};

}  // namespace MyProject::NumberRead
