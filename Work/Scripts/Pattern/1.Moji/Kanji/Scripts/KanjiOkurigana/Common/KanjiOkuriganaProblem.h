#pragma once
#include <string>
#include <vector>
#include "Platform/Tasks/Task.h"

namespace MyProject {
struct KanjiPictureWord;
class KanjiWordMaster;
class WorkKanjiOkurigana1PatternMaster;
class WorkMixPatternSetupData;
template <class T>
class MasterTableObject;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiOkurigana {

// A word and one of its wrongly written forms, in random order, as both okurigana works offer them.
struct KanjiOkuriganaProblem {
    const KanjiWordMaster* word = nullptr;
    std::vector<std::string> forms;
    int correctIndex = -1;

    // The setup's task row of the work row's "tasks", a pattern of it not drawn before in the work
    // scene ("patterns") and one of its wrong forms; both tables checked once per work scene.
    static KanjiOkuriganaProblem Draw(const WorkMixPatternSetupData& setupData);
    // Draw, then the word's picture (and hiragana) on picture, whose voice player it
    // makes for the host scene; completes when the picture has loaded.
    static Platform::Task<KanjiOkuriganaProblem> DrawAndShowAsync(const WorkMixPatternSetupData& setupData, KanjiPictureWord& picture,
                                                                  float scaleRate);
};

// Every pattern's word has a kanji_word row and at least one wrong form, none of them the word; no id
// twice. MasterDataException "<table>: pattern N: ..." at the first that does not hold up.
void CheckPatternRows(const MasterTableObject<WorkKanjiOkurigana1PatternMaster>& table, const std::string& name);

}  // namespace MyProject::Kanji::KanjiOkurigana
