/*
 * Draws a word for each of the first two kanji of a mission row. Both draws go through one helper,
 * which first makes sure that some word holds the kanji and then lets UsedCharacters pick one by
 * the same test.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Master/WorkKanjiMissionMasterExtensionMethods.h"

#include <algorithm>
#include <string>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"

namespace MyProject::WorkKanjiMissionMasterExtensionMethods {

namespace {

WorkKanjiMissionData DataAtRandom(const WorkKanjiMissionMaster& master, const std::string& kanji) {
    // Matches the kanji anywhere in the word, and the same test serves the check and the picker,
    // so the two cannot disagree.
    const auto holds = [&kanji](const std::string& word) { return word.find(kanji) != std::string::npos; };
    const std::vector<std::string>& words = master.KanjiWords();
    // The picker would look for ever for a word that is not there.
    if (std::none_of(words.begin(), words.end(), holds))
        throw Platform::InvalidOperationException("task " + std::to_string(master.TaskId()) + ": no word holds " + kanji);
    return WorkKanjiMissionData(kanji, UsedCharacters::UnusedElementAtRandom(words, holds));
}

}  // namespace

std::array<WorkKanjiMissionData, 2> GetDatasAtRandom(const WorkKanjiMissionMaster& master) {
    const std::vector<std::string>& kanjis = master.Kanjis();
    if (kanjis.size() < 2)
        throw Platform::InvalidOperationException("task " + std::to_string(master.TaskId()) + ": " + std::to_string(kanjis.size()) +
                                                  " kanji, not two");
    // Braced lists are evaluated left to right, so the first kanji's word is drawn before the
    // second's; further kanji are ignored.
    return {DataAtRandom(master, kanjis[0]), DataAtRandom(master, kanjis[1])};
}

}  // namespace MyProject::WorkKanjiMissionMasterExtensionMethods
