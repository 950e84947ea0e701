#pragma once
#include <string>
#include <tuple>
#include <vector>

namespace MyProject {
class KanjiWordMaster;
}

namespace MyProject::KanjiOkurigana {

// One word's question: the buttons' forms of the word, one written right. Stored whole in the result, so a
// re-taken question comes back with the same buttons in the same order.
struct SetupData1 {
    SetupData1(int correctIndex, std::vector<std::string> choiceKanjiWords, const KanjiWordMaster* kanjiWordMaster)
        : m_correctIndex(correctIndex),
          m_correctKanjiWord(choiceKanjiWords.at(static_cast<size_t>(correctIndex))),
          m_choiceKanjiWords(std::move(choiceKanjiWords)),
          m_kanjiWordMaster(kanjiWordMaster) {}

    std::tuple<int, std::string, std::vector<std::string>, const KanjiWordMaster*> Deconstruct() const {
        return {m_correctIndex, m_correctKanjiWord, m_choiceKanjiWords, m_kanjiWordMaster};
    }

    int m_correctIndex;
    std::string m_correctKanjiWord;
    std::vector<std::string> m_choiceKanjiWords;
    const KanjiWordMaster* m_kanjiWordMaster;
};

// Several words' question: button i shows word i, only the one at the correct index written right.
struct SetupData2 {
    SetupData2(int correctIndex, std::vector<std::string> choiceKanjiWords, std::vector<const KanjiWordMaster*> kanjiWordMasters)
        : m_correctIndex(correctIndex),
          m_correctKanjiWord(choiceKanjiWords.at(static_cast<size_t>(correctIndex))),
          m_choiceKanjiWords(std::move(choiceKanjiWords)),
          m_kanjiWordMasters(std::move(kanjiWordMasters)) {}

    std::tuple<int, std::string, std::vector<std::string>, std::vector<const KanjiWordMaster*>> Deconstruct() const {
        return {m_correctIndex, m_correctKanjiWord, m_choiceKanjiWords, m_kanjiWordMasters};
    }

    int m_correctIndex;
    std::string m_correctKanjiWord;
    std::vector<std::string> m_choiceKanjiWords;
    std::vector<const KanjiWordMaster*> m_kanjiWordMasters;
};

}  // namespace MyProject::KanjiOkurigana
