#pragma once
#include <string>
#include <utility>
#include <vector>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkOnomatopoeia1PatternMaster.h"

namespace MyProject::WordOnomatopoeia {

using WordRow = WorkOnomatopoeia1PatternMaster;

// The words of levels 1, 2 and 4: the choices in screen order and, per choice, the row whose word level 4
// prints on its picture (the choice itself at the right index, another wrong row elsewhere).
struct SetupData1 {
    SetupData1(int correctIndex, std::vector<const WordRow*> choicePatternMasters, std::vector<const WordRow*> pairPatternMasters)
        : m_correctIndex(correctIndex),
          m_correctPatternMaster(choicePatternMasters.at(static_cast<size_t>(correctIndex))),
          m_choicePatternMasters(std::move(choicePatternMasters)),
          m_pairPatternMasters(std::move(pairPatternMasters)) {}
    int m_correctIndex = 0;
    const WordRow* m_correctPatternMaster = nullptr;
    std::vector<const WordRow*> m_choicePatternMasters;
    std::vector<const WordRow*> m_pairPatternMasters;
};

// The word of level 5 with the kana at m_hideIndex to be written.
struct SetupData5 {
    SetupData5(int correctIndex, std::vector<std::string> choiceCharacters, const WordRow* patternMaster, int hideIndex)
        : m_correctIndex(correctIndex),
          m_correctCharacter(choiceCharacters.at(static_cast<size_t>(correctIndex))),
          m_choiceCharacters(std::move(choiceCharacters)),
          m_patternMaster(patternMaster),
          m_hideIndex(hideIndex) {}
    int m_correctIndex = 0;
    std::string m_correctCharacter;
    std::vector<std::string> m_choiceCharacters;
    const WordRow* m_patternMaster = nullptr;
    int m_hideIndex = 0;
};

}  // namespace MyProject::WordOnomatopoeia
