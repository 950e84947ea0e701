#pragma once
#include <string>
#include <tuple>
#include <vector>
#include "Base/Scripts/System/KanjiRuby/KanjiRubyData.h"

namespace MyProject {
class KanjiWordMaster;
}

namespace MyProject::KanjiRead {

// One word with one kanji asked: the readings on the buttons, one right. Stored whole in the result, so a
// re-taken question comes back with the same buttons in the same order.
struct SetupData1 {
    SetupData1(int correctIndex, std::vector<std::string> choiceRubies, const KanjiWordMaster* kanjiWordMaster, int hideIndex)
        : m_correctIndex(correctIndex),
          m_correctRuby(choiceRubies.at(static_cast<size_t>(correctIndex))),
          m_choiceRubies(std::move(choiceRubies)),
          m_kanjiWordMaster(kanjiWordMaster),
          m_hideIndex(hideIndex) {}

    std::tuple<int, std::string, std::vector<std::string>, const KanjiWordMaster*, int> Deconstruct() const {
        return {m_correctIndex, m_correctRuby, m_choiceRubies, m_kanjiWordMaster, m_hideIndex};
    }

    int m_correctIndex;
    std::string m_correctRuby;
    std::vector<std::string> m_choiceRubies;
    const KanjiWordMaster* m_kanjiWordMaster;
    int m_hideIndex;  // the asked kanji's place in the word
};

// Words sharing a kanji: button i shows word i with the readings of m_choiceKanjiRubyDatasArray[i]; only the
// word at the correct index reads the shared kanji (at m_hideIndexes[i]) right.
struct SetupData2 {
    SetupData2(int correctIndex, std::vector<const KanjiWordMaster*> choiceKanjiWordMasters, std::vector<std::vector<KanjiRubyData>> choiceKanjiRubyDatasArray,
               std::vector<int> hideIndexes)
        : m_correctIndex(correctIndex),
          m_correctKanjiWordMaster(choiceKanjiWordMasters.at(static_cast<size_t>(correctIndex))),
          m_choiceKanjiWordMasters(std::move(choiceKanjiWordMasters)),
          m_choiceKanjiRubyDatasArray(std::move(choiceKanjiRubyDatasArray)),
          m_hideIndexes(std::move(hideIndexes)) {}

    std::tuple<int, const KanjiWordMaster*, std::vector<const KanjiWordMaster*>, std::vector<std::vector<KanjiRubyData>>, std::vector<int>> Deconstruct() const {
        return {m_correctIndex, m_correctKanjiWordMaster, m_choiceKanjiWordMasters, m_choiceKanjiRubyDatasArray, m_hideIndexes};
    }

    int m_correctIndex;
    const KanjiWordMaster* m_correctKanjiWordMaster;
    std::vector<const KanjiWordMaster*> m_choiceKanjiWordMasters;
    std::vector<std::vector<KanjiRubyData>> m_choiceKanjiRubyDatasArray;
    std::vector<int> m_hideIndexes;
};

}  // namespace MyProject::KanjiRead
