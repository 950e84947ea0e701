#pragma once
#include <string>
#include <vector>
#include "Base/Master/ComprehensionTestWordCompareMaster/Master/Generated/Scripts/Runtime/ComprehensionTestWordCompare1Masters.h"

namespace MyProject::WordCompare {

using PatternRow = ComprehensionTestWordCompare1PatternMaster;
using SpriteRow = ComprehensionTestWordCompare1SpriteMaster;

// The opposite to pick among word buttons (level 1).
struct SetupData1 {
    SetupData1(const PatternRow* patternMaster, const SpriteRow* spriteMaster, int correctIndex, std::vector<const PatternRow*> choiceWords)
        : m_correctIndex(correctIndex), m_patternMaster(patternMaster), m_spriteMaster(spriteMaster), m_choiceWords(std::move(choiceWords)) {}
    int m_correctIndex = 0;
    const PatternRow* m_patternMaster = nullptr;
    const SpriteRow* m_spriteMaster = nullptr;
    // One per button, in button order.
    std::vector<const PatternRow*> m_choiceWords;
};

// Two picture pairs with two words each; the pair at m_correctIndex carries the true opposite (level 2).
struct SetupData2 {
    SetupData2(std::vector<const PatternRow*> patternMasters, std::vector<const SpriteRow*> spriteMasters, int correctIndex,
               std::vector<std::string> pairWords)
        : m_correctIndex(correctIndex), m_patternMasters(std::move(patternMasters)), m_spriteMasters(std::move(spriteMasters)), m_pairWords(std::move(pairWords)) {}
    int m_correctIndex = 0;
    std::vector<const PatternRow*> m_patternMasters;
    std::vector<const SpriteRow*> m_spriteMasters;
    // The second word shown on each button.
    std::vector<std::string> m_pairWords;
};

// The opposite with its first character to be written (level 5).
struct SetupData5 {
    SetupData5(int correctIndex, std::vector<std::string> choiceCharacters, const PatternRow* patternMaster, const SpriteRow* spriteMaster, int hideIndex)
        : m_correctIndex(correctIndex),
          m_correctCharacter(choiceCharacters.at(static_cast<size_t>(correctIndex))),
          m_choiceCharacters(std::move(choiceCharacters)),
          m_patternMaster(patternMaster),
          m_spriteMaster(spriteMaster),
          m_hideIndex(hideIndex) {}
    int m_correctIndex = 0;
    std::string m_correctCharacter;
    std::vector<std::string> m_choiceCharacters;
    const PatternRow* m_patternMaster = nullptr;
    const SpriteRow* m_spriteMaster = nullptr;
    int m_hideIndex = 0;
};

}  // namespace MyProject::WordCompare
