/*
 * Draws a word and one wrong form of it, shuffles the two and keeps the index of the right one.
 * Draw finds the task row, supplying CheckPatternRows as part of the table checks, and then builds
 * the problem. DrawAndShowAsync wraps Draw with the voice player and the picture. The problem
 * points at the kanji_word row instead of copying it, so that row must outlive the problem.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiOkurigana/Common/KanjiOkuriganaProblem.h"

#include <algorithm>
#include <set>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiOkuriganaMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/Common/KanjiPictureWord.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiMulti/KanjiMultiTables.h"

namespace MyProject::Kanji::KanjiOkurigana {

void CheckPatternRows(const MasterTableObject<WorkKanjiOkurigana1PatternMaster>& table, const std::string& name) {
    std::set<int> ids;
    for (const WorkKanjiOkurigana1PatternMaster& pattern : table) {
        const std::string where = name + ": pattern " + std::to_string(pattern.PatternId()) + ": ";
        // Every fault goes through here, so each message starts with the table and the pattern,
        // and the throw ends the check at the first one.
        const auto fail = [&](const std::string& fault) { throw MasterDataException(where + fault); };
        if (!ids.insert(pattern.PatternId()).second) fail("given twice");
        if (!KanjiWordMasterTable::FindByKanjiWord(pattern.KanjiWord())) fail(pattern.KanjiWord() + " has no kanji_word row");
        // Draw picks a wrong form at random and needs at least one to pick from.
        if (pattern.IncorrectKanjiWords().empty()) fail("no wrong form");
        // A wrong form equal to the word would put the same text on both sides. The search for
        // correctIndex would then stop at the first, and choosing the other would count as wrong.
        for (const std::string& wrong : pattern.IncorrectKanjiWords())
            if (wrong == pattern.KanjiWord()) fail("wrong form " + wrong + " is the word");
    }
}

KanjiOkuriganaProblem KanjiOkuriganaProblem::Draw(const WorkMixPatternSetupData& setupData) {
    using namespace Sorvel::EnumerableExtensionMethods;
    const MasterTableObject<WorkKanjiOkurigana1PatternMaster>& patterns = setupData.Tables().Get<WorkKanjiOkurigana1PatternMaster>("patterns");
    const std::string patternsName = setupData.Row().TablePath("patterns");
    const WorkTaskPatternMaster& row = KanaTaskTable::FindTaskRow<WorkTaskPatternMaster>(
        setupData, [&](const MasterTableObject<WorkTaskPatternMaster>& table, const std::string& name) {
            CheckPatternRows(patterns, patternsName);
            std::set<int> known;
            // The ids are gathered after the pattern rows have passed, so the task rows are
            // compared with a set that has no repeated id.
            for (const WorkKanjiOkurigana1PatternMaster& pattern : patterns) known.insert(pattern.PatternId());
            KanjiMulti::KanjiMultiTables::CheckTaskRows(table, name, known);
        });
    const int patternId = UsedPatternIds::GetUnusedPatternId(row);
    const WorkKanjiOkurigana1PatternMaster* pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns.All(), patternId);
    if (!pattern) throw Platform::InvalidOperationException(patternsName + ": no pattern " + std::to_string(patternId));

    KanjiOkuriganaProblem problem;
    problem.word = KanjiWordMasterTable::FindByKanjiWord(pattern->KanjiWord());
    // Every problem returned therefore has a word, which lets DrawAndShowAsync dereference it
    // without a test.
    if (!problem.word) throw Platform::InvalidOperationException(patternsName + ": " + pattern->KanjiWord() + " has no kanji_word row");
    problem.forms = {problem.word->KanjiWord(), ElementAtRandom(pattern->IncorrectKanjiWords())};
    Shuffle(problem.forms);
    // The shuffle loses the position, so it is looked up again: forms of {wrong, word} give 1. The
    // search finds it because the word is one of the two entries.
    problem.correctIndex = static_cast<int>(std::find(problem.forms.begin(), problem.forms.end(), problem.word->KanjiWord()) - problem.forms.begin());
    return problem;
}

Platform::Task<KanjiOkuriganaProblem> KanjiOkuriganaProblem::DrawAndShowAsync(const WorkMixPatternSetupData& setupData, KanjiPictureWord& picture,
                                                                             float scaleRate) {
    IWorkMixScene* scene = setupData.WorkMixScene();
    if (!scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    // Reads picture.owner, so the caller fills that in beforehand. The player is in place before
    // the picture's setup starts.
    picture.player = WorkVoicePlayer::Create(picture.owner, scene);
    KanjiOkuriganaProblem problem = Draw(setupData);
    // picture is used across this wait, so the caller keeps it alive until the routine ends.
    co_await picture.SetupAsync(*problem.word, scaleRate);
    co_return problem;
}

}  // namespace MyProject::Kanji::KanjiOkurigana
