#pragma once
#include <string>
#include <vector>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkParticlePatternMastersExtras.h"

namespace MyProject::WordParticleHeNoToMoKaraMade {

// The particle for the gap (levels 1 and 2): the row's particle among wrong ones.
struct SetupData1 {
    SetupData1(const WorkParticle2PatternMaster* patternMaster, int correctIndex, std::vector<std::string> choiceCharacters)
        : m_correctIndex(correctIndex), m_patternMaster(patternMaster), m_choiceCharacters(std::move(choiceCharacters)) {}
    int m_correctIndex = 0;
    const WorkParticle2PatternMaster* m_patternMaster = nullptr;
    std::vector<std::string> m_choiceCharacters;
};

// Two cards of one particle, the one not at correctIndex with a wrong particle (level 3).
struct SetupData3 {
    SetupData3(int correctIndex, std::vector<const WorkParticle2PatternMaster*> choicePatternMasters, std::vector<std::string> pairNames,
               std::vector<int> hideIndexes, std::vector<int> hideCounts)
        : m_correctIndex(correctIndex),
          m_correctPatternMaster(choicePatternMasters.at(static_cast<size_t>(correctIndex))),
          m_choicePatternMasters(std::move(choicePatternMasters)),
          m_pairNames(std::move(pairNames)),
          m_hideIndexes(std::move(hideIndexes)),
          m_hideCounts(std::move(hideCounts)) {}
    int m_correctIndex = 0;
    const WorkParticle2PatternMaster* m_correctPatternMaster = nullptr;
    std::vector<const WorkParticle2PatternMaster*> m_choicePatternMasters;
    std::vector<std::string> m_pairNames;
    std::vector<int> m_hideIndexes;
    std::vector<int> m_hideCounts;
};

// The one-line sentence with a wrong particle put in, one entry per character (level 4).
struct SetupData4 {
    SetupData4(int correctIndex, std::vector<std::string> choiceCharacters, const WorkParticle2PatternMaster* patternMaster)
        : m_correctIndex(correctIndex), m_choiceCharacters(std::move(choiceCharacters)), m_patternMaster(patternMaster) {}
    int m_correctIndex = 0;
    std::vector<std::string> m_choiceCharacters;
    const WorkParticle2PatternMaster* m_patternMaster = nullptr;
    // How many characters the put-in particle has: each of them is the wrong character.
    int WrongCount() const;
    bool IsWrongCharacter(int index) const { return index >= m_correctIndex && index < m_correctIndex + WrongCount(); }
};

// The particle's first character written by hand (level 5).
struct SetupData5 {
    SetupData5(int correctIndex, std::vector<std::string> choiceCharacters, const WorkParticle2PatternMaster* patternMaster, int hideIndex)
        : m_correctIndex(correctIndex),
          m_correctCharacter(choiceCharacters.at(static_cast<size_t>(correctIndex))),
          m_choiceCharacters(std::move(choiceCharacters)),
          m_patternMaster(patternMaster),
          m_hideIndex(hideIndex) {}
    int m_correctIndex = 0;
    std::string m_correctCharacter;
    std::vector<std::string> m_choiceCharacters;
    const WorkParticle2PatternMaster* m_patternMaster = nullptr;
    int m_hideIndex = 0;
};

}  // namespace MyProject::WordParticleHeNoToMoKaraMade
