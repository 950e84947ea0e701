#pragma once
#include <algorithm>
#include <string>
#include <utility>
#include <vector>
#include "Base/Scripts/System/KanjiRuby/KanjiRubyData.h"

namespace MyProject {

class KanjiWordMaster;

namespace KanjiFill {

using KanjiRubyDatas = std::vector<KanjiRubyData>;

// One question of a kanji word test, as drawn: its screen and its result cell read nothing else, and a
// review hands it back unchanged. Words point into the kanji word table, which lives for the run.

// Which spelling of the pictured word is right.
struct SetupData1 {
    int m_correctIndex = 0;
    const KanjiWordMaster* m_kanjiWordMaster = nullptr;
    std::vector<KanjiRubyDatas> m_kanjiRubyDatasArray;  // the spelling on each choice
    int m_hideIndex = 0;                                // where the asked kanji stands in the word
};

// Which of several pictured words is written right.
struct SetupData2 {
    int m_correctIndex = 0;
    std::vector<const KanjiWordMaster*> m_choiceKanjiWordMasters;
    std::vector<KanjiRubyDatas> m_kanjiRubyDatasArray;  // the spelling on each choice
    std::vector<int> m_hideIndexes;                     // where the asked kanji stands in each word
};

// Which of several words, each with one kanji as a circle, the sample kanji fits into.
struct SetupData4 {
    int m_correctIndex = 0;
    std::vector<const KanjiWordMaster*> m_choiceKanjiWordMasters;
    std::vector<std::string> m_hideCharacters;          // the kanji under each word's circle
    std::vector<int> m_hideIndexes;
    std::vector<KanjiRubyDatas> m_kanjiRubyDatasArray;  // each word with "○" for its hidden kanji
};

// Which kanji fills the circle in the pictured word, by buttons.
struct SetupData3 {
    SetupData3() = default;
    // The right index is where the asked kanji first stands among the choices (-1: absent).
    SetupData3(const KanjiWordMaster* kanjiWordMaster, int hideIndex, std::string correctCharacter, std::vector<std::string> choiceCharacters);
    std::string m_correctCharacter;
    std::vector<std::string> m_choiceCharacters;
    const KanjiWordMaster* m_kanjiWordMaster = nullptr;
    int m_hideIndex = 0;
    int m_correctIndex = -1;
};

// Which kanji fills the circle in the pictured word, by handwriting among the candidates.
struct SetupData5 {
    SetupData5() = default;
    // The right kanji is the candidate at correctIndex.
    SetupData5(int correctIndex, std::vector<std::string> choiceCharacters, const KanjiWordMaster* patternMaster, int hideIndex);
    int m_correctIndex = 0;
    std::string m_correctCharacter;
    std::vector<std::string> m_choiceCharacters;
    const KanjiWordMaster* m_patternMaster = nullptr;  // the asked word
    int m_hideIndex = 0;
};

}  // namespace KanjiFill
}  // namespace MyProject

inline MyProject::KanjiFill::SetupData3::SetupData3(const KanjiWordMaster* kanjiWordMaster, int hideIndex, std::string correctCharacter,
                                                   std::vector<std::string> choiceCharacters)
    : m_correctCharacter(std::move(correctCharacter)), m_choiceCharacters(std::move(choiceCharacters)), m_kanjiWordMaster(kanjiWordMaster), m_hideIndex(hideIndex) {
    const auto it = std::find(m_choiceCharacters.begin(), m_choiceCharacters.end(), m_correctCharacter);
    m_correctIndex = it == m_choiceCharacters.end() ? -1 : static_cast<int>(it - m_choiceCharacters.begin());
}

inline MyProject::KanjiFill::SetupData5::SetupData5(int correctIndex, std::vector<std::string> choiceCharacters, const KanjiWordMaster* patternMaster, int hideIndex)
    : m_correctIndex(correctIndex), m_choiceCharacters(std::move(choiceCharacters)), m_patternMaster(patternMaster), m_hideIndex(hideIndex) {
    if (correctIndex >= 0 && correctIndex < static_cast<int>(m_choiceCharacters.size())) m_correctCharacter = m_choiceCharacters[static_cast<size_t>(correctIndex)];
}
