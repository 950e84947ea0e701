#pragma once
#include <string>
#include <utility>
#include <vector>
#include "Base/Master/SentencePatternMaster/Master/Generated/Scripts/Runtime/WorkSentencePatternMasters.h"

namespace MyProject::SentenceTime {

using PatternRow = WorkSentenceTime1PatternMaster;

// The question row and its incorrect row in random order (the verb and time-word levels).
struct SetupData1 {
    SetupData1(int correctIndex, const PatternRow* correctPatternMaster, std::vector<const PatternRow*> choicePatternMasters)
        : m_correctIndex(correctIndex), m_correctPatternMaster(correctPatternMaster), m_choicePatternMasters(std::move(choicePatternMasters)) {}
    int m_correctIndex = 0;
    const PatternRow* m_correctPatternMaster = nullptr;
    std::vector<const PatternRow*> m_choicePatternMasters;
};

// A character of the time word written by hand, against the incorrect row's character there (level 5).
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

// The time word of a row (あした ... きのう); ArgumentOutOfRangeException for NONE.
const std::string& TimeWord(const PatternRow& row);
// The two-line sentence the cells and the dialog show: time word, subject, then target and verb, each part as given.
std::string TwoLineSentence(const std::string& timeWord, const PatternRow& row, const std::string& verb);

}  // namespace MyProject::SentenceTime
