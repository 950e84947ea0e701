#pragma once
#include <string>
#include <utility>
#include <vector>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkVerbPatternMaster.h"

namespace MyProject::WordVerb {

// The asked verb among wrong ones (levels 1, 2 and 4), with a word per choice for the pairs level: its own at
// the right choice, another wrong verb's elsewhere.
struct SetupData1 {
    SetupData1(int correctIndex, std::vector<const WorkVerbPatternMaster*> choicePatternMasters, std::vector<const WorkVerbPatternMaster*> pairPatternMasters)
        : m_correctIndex(correctIndex),
          m_correctPatternMaster(choicePatternMasters.at(static_cast<size_t>(correctIndex))),
          m_choicePatternMasters(std::move(choicePatternMasters)),
          m_pairPatternMasters(std::move(pairPatternMasters)) {}
    int m_correctIndex = 0;
    const WorkVerbPatternMaster* m_correctPatternMaster = nullptr;
    std::vector<const WorkVerbPatternMaster*> m_choicePatternMasters;
    std::vector<const WorkVerbPatternMaster*> m_pairPatternMasters;
};

// The verb's first kana written by hand (level 5).
struct SetupData5 {
    SetupData5(int correctIndex, std::vector<std::string> choiceCharacters, const WorkVerbPatternMaster* patternMaster, int hideIndex)
        : m_correctIndex(correctIndex),
          m_correctCharacter(choiceCharacters.at(static_cast<size_t>(correctIndex))),
          m_choiceCharacters(std::move(choiceCharacters)),
          m_patternMaster(patternMaster),
          m_hideIndex(hideIndex) {}
    int m_correctIndex = 0;
    std::string m_correctCharacter;
    std::vector<std::string> m_choiceCharacters;
    const WorkVerbPatternMaster* m_patternMaster = nullptr;
    int m_hideIndex = 0;
};

}  // namespace MyProject::WordVerb
