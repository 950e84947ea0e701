#pragma once
#include <string>
#include <utility>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/HowToCountType/HowToCountType.h"
#include "ComprehensionTest/Pattern/1.Moji/SentenceHowToCount/Scripts/Common/SentenceHowToCountSentenceData.h"

namespace MyProject::SentenceHowToCount {

// One row with its counter among wrong ones (levels 1 and 2).
struct SetupData1 {
    SetupData1(int correctIndex, std::vector<HowToCountType> choiceHowToCountTypes, const PatternRow* patternMaster)
        : m_correctIndex(correctIndex),
          m_correctSubject(choiceHowToCountTypes.at(static_cast<size_t>(correctIndex))),
          m_choiceHowToCountTypes(std::move(choiceHowToCountTypes)),
          m_patternMaster(patternMaster) {}
    int m_correctIndex = 0;
    HowToCountType m_correctSubject = HowToCountType::NONE;
    std::vector<HowToCountType> m_choiceHowToCountTypes;
    const PatternRow* m_patternMaster = nullptr;
};

// Several rows, each with a two-line sentence; only the one at the right index uses its own counter (level 4).
struct SetupData4 {
    SetupData4(int correctIndex, std::vector<std::string> choiceSentences, std::vector<const PatternRow*> patternMasters)
        : m_correctIndex(correctIndex),
          m_correctSentence(choiceSentences.at(static_cast<size_t>(correctIndex))),
          m_choiceSentences(std::move(choiceSentences)),
          m_patternMasters(std::move(patternMasters)) {}
    int m_correctIndex = 0;
    std::string m_correctSentence;
    std::vector<std::string> m_choiceSentences;
    std::vector<const PatternRow*> m_patternMasters;
};

// A character of the counted word written by hand, against the character of a wrong reading (level 5).
struct SetupData5 {
    SetupData5(int correctIndex, std::vector<std::string> choiceCharacters, const PatternRow* patternMaster, int hideIndex)
        : m_correctIndex(correctIndex),
          m_correctCharacter(choiceCharacters.at(static_cast<size_t>(correctIndex))),
          m_choiceCharacters(std::move(choiceCharacters)),
          m_patternMaster(patternMaster),
          m_hideIndex(hideIndex) {}
    int m_correctIndex = 0;
    std::string m_correctCharacter;
    std::vector<std::string> m_choiceCharacters;
    const PatternRow* m_patternMaster = nullptr;
    int m_hideIndex = 0;
};

}  // namespace MyProject::SentenceHowToCount
