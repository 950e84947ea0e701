#pragma once
#include <string>
#include <utility>
#include <vector>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkVerbPatternMaster.h"

namespace MyProject::SentenceBasic {

// The asked verb row among wrong ones, in the order shown (levels 1 and 2).
struct SetupData1 {
    SetupData1(int correctIndex, std::vector<const WorkVerbPatternMaster*> choicePatternMasters)
        : m_correctIndex(correctIndex),
          m_correctPatternMaster(choicePatternMasters.at(static_cast<size_t>(correctIndex))),
          m_choicePatternMasters(std::move(choicePatternMasters)) {}
    int m_correctIndex = 0;
    const WorkVerbPatternMaster* m_correctPatternMaster = nullptr;
    std::vector<const WorkVerbPatternMaster*> m_choicePatternMasters;
};

// Pictures each with a sentence; only the one at m_correctIndex stands with its own (level 5).
struct SetupData5 {
    SetupData5(int correctIndex, std::vector<std::string> choiceSentences, std::vector<const WorkVerbPatternMaster*> patternMasters)
        : m_correctIndex(correctIndex),
          m_correctSentence(choiceSentences.at(static_cast<size_t>(correctIndex))),
          m_choiceSentences(std::move(choiceSentences)),
          m_patternMasters(std::move(patternMasters)) {}
    int m_correctIndex = 0;
    std::string m_correctSentence;
    std::vector<std::string> m_choiceSentences;
    std::vector<const WorkVerbPatternMaster*> m_patternMasters;
};

// A row's sentence on one line (its two halves two spaces apart) and on two.
inline std::string OneLine(const WorkVerbPatternMaster& row) { return row.Sentence() + "  " + row.Text(); }
inline std::string TwoLines(const WorkVerbPatternMaster& row) { return row.Sentence() + "\n" + row.Text(); }

}  // namespace MyProject::SentenceBasic
