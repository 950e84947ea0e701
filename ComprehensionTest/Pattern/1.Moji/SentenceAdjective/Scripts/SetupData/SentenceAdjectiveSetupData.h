#pragma once
#include <string>
#include <utility>
#include <vector>
#include "Base/Master/SentencePatternMaster/Master/Generated/Scripts/Runtime/WorkSentencePatternMasters.h"

namespace MyProject::SentenceAdjective {

// Two adjectives for one sentence (levels 1 and 2).
struct SetupData1 {
    SetupData1(int correctIndex, std::vector<std::string> choiceAdjectives, const WorkSentenceAdjective3PatternMaster* patternMaster)
        : m_correctIndex(correctIndex),
          m_correctAdjective(choiceAdjectives.at(static_cast<size_t>(correctIndex))),
          m_choiceAdjectives(std::move(choiceAdjectives)),
          m_patternMaster(patternMaster) {}
    int m_correctIndex = 0;
    std::string m_correctAdjective;
    std::vector<std::string> m_choiceAdjectives;
    const WorkSentenceAdjective3PatternMaster* m_patternMaster = nullptr;
};

// Pictured sentences, one of them with its right adjective (level 4).
struct SetupData4 {
    SetupData4(int correctIndex, std::vector<std::string> choiceSentences, std::vector<const WorkSentenceAdjective3PatternMaster*> patternMasters)
        : m_correctIndex(correctIndex),
          m_correctSentence(choiceSentences.at(static_cast<size_t>(correctIndex))),
          m_choiceSentences(std::move(choiceSentences)),
          m_patternMasters(std::move(patternMasters)) {}
    int m_correctIndex = 0;
    std::string m_correctSentence;
    std::vector<std::string> m_choiceSentences;
    std::vector<const WorkSentenceAdjective3PatternMaster*> m_patternMasters;
};

// The adjective's last kana among two (levels 3 and 5); m_hideIndex is its place in the two-line sentence.
struct SetupData5 {
    SetupData5(int correctIndex, std::vector<std::string> choiceCharacters, const WorkSentenceAdjective3PatternMaster* patternMaster, int hideIndex)
        : m_correctIndex(correctIndex),
          m_correctCharacter(choiceCharacters.at(static_cast<size_t>(correctIndex))),
          m_choiceCharacters(std::move(choiceCharacters)),
          m_patternMaster(patternMaster),
          m_hideIndex(hideIndex) {}
    int m_correctIndex = 0;
    std::string m_correctCharacter;
    std::vector<std::string> m_choiceCharacters;
    const WorkSentenceAdjective3PatternMaster* m_patternMaster = nullptr;
    int m_hideIndex = 0;
};

// The two sentence forms of a row: word 1 + "  " + word 2 + "\n" + word 3, and the words joined by "  ".
std::string TwoLineSentence(const std::vector<std::string>& words);
std::string OneLineSentence(const std::vector<std::string>& words);
// The row's words with the adjective's place taken by the given text.
std::vector<std::string> WordsWith(const WorkSentenceAdjective3PatternMaster& row, const std::string& adjective);

}  // namespace MyProject::SentenceAdjective
