/*
 * Draws the problem of the wrong-kanji works and plays the close of a right answer. Draw takes a
 * pattern, picks a right kanji, a wrong kanji and a word from it, and turns them into the list of
 * characters to show plus the index that answers. RevealAsync later uses that index on the
 * screen's buttons, so the buttons must stand in the order of the shown characters. The table
 * check comes before the draw and makes sure that any mix of the three picks fits together.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiMistake/Common/KanjiMistakeProblem.h"

#include <algorithm>
#include <set>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMistakeMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiMulti/KanjiMultiTables.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/Common/KanjiPatternDraw.h"

namespace MyProject::Kanji::KanjiMistake {

void CheckPatternRows(const MasterTableObject<WorkKanjiMistake1PatternMaster>& table, const std::string& name) {
    std::set<int> ids;
    for (const WorkKanjiMistake1PatternMaster& pattern : table) {
        const std::string where = name + ": pattern " + std::to_string(pattern.PatternId()) + ": ";
        // Always throws, so the lines after a call to it can count on the condition having held.
        const auto fail = [&](const std::string& fault) { throw MasterDataException(where + fault); };
        if (!ids.insert(pattern.PatternId()).second) fail("given twice");
        if (pattern.Kanjis().empty()) fail("no right kanji");
        if (pattern.IncorrectKanjis().empty()) fail("no wrong kanji");
        if (pattern.KanjiWords().empty()) fail("no word");
        // A kanji on both sides could be drawn as right and wrong at once, and the word would then
        // be shown without a mistake.
        for (const std::string& wrong : pattern.IncorrectKanjis())
            if (std::find(pattern.Kanjis().begin(), pattern.Kanjis().end(), wrong) != pattern.Kanjis().end())
                fail("wrong kanji " + wrong + " is a right one");
        for (const std::string& word : pattern.KanjiWords()) {
            if (!KanjiWordMasterTable::FindByKanjiWord(word)) fail("word " + word + " has no kanji_word row");
            // With 山 and 川 as right kanji, the word 山川 passes and 山道 fails for lack of 川: a draw
            // of 川 with that word would leave nothing to replace.
            for (const std::string& kanji : pattern.Kanjis())
                if (word.find(kanji) == std::string::npos) fail("word " + word + " lacks " + kanji);
        }
    }
}

KanjiMistakeProblem KanjiMistakeProblem::Draw(const WorkMixPatternSetupData& setupData) {
    using namespace Sorvel::EnumerableExtensionMethods;
    const auto drawn = KanjiPatternDraw::Draw<WorkKanjiMistake1PatternMaster>(
        setupData, [](const auto& patterns, const std::string& patternsName, const auto& tasks, const std::string& tasksName) {
            // The patterns are checked first, and their ids are then gathered as the set against
            // which the task rows are checked.
            CheckPatternRows(patterns, patternsName);
            std::set<int> known;
            for (const WorkKanjiMistake1PatternMaster& pattern : patterns) known.insert(pattern.PatternId());
            KanjiMulti::KanjiMultiTables::CheckTaskRows(tasks, tasksName, known);
        });
    const WorkKanjiMistake1PatternMaster* pattern = &drawn.pattern;
    const std::string& patternsName = drawn.table;

    KanjiMistakeProblem problem;
    // The three picks do not look at each other; the rules of CheckPatternRows are what make each
    // combination usable.
    problem.right = ElementAtRandom(pattern->Kanjis());
    problem.wrong = ElementAtRandom(pattern->IncorrectKanjis());
    const std::string word = UsedCharacters::UnusedElementAtRandom(pattern->KanjiWords());
    problem.word = KanjiWordMasterTable::FindByKanjiWord(word);
    if (!problem.word) throw Platform::InvalidOperationException(patternsName + ": " + word + " has no kanji_word row");
    // The word is cut into characters so that one entry is one button. For 火山 with 山 right and 出
    // wrong, the list is 火, 山, the answer place is 1, and the list shown in the end is 火, 出.
    problem.shown = Sorvel::StringExtensionMethods::SplitByOneCharacter(word);
    const auto first = std::find(problem.shown.begin(), problem.shown.end(), problem.right);
    // Compares whole characters, whereas the table check searches the word as text; it also keeps
    // the answer place from pointing past the end of the list.
    if (first == problem.shown.end()) throw Platform::InvalidOperationException(patternsName + ": " + word + " lacks " + problem.right);
    problem.answerPlace = static_cast<int>(first - problem.shown.begin());
    // Must follow the search above: once replaced, the right kanji is no longer in the list and
    // its place could not be found.
    std::replace(problem.shown.begin(), problem.shown.end(), problem.right, problem.wrong);
    return problem;
}

// Both arguments are references used across the waits, so the caller has to keep the problem and
// the buttons alive and unchanged until the task ends.
Platform::Task<> KanjiMistakeScreen::RevealAsync(const KanjiMistakeProblem& problem, const std::vector<ClickableCharacterText*>& buttons) const {
    // at() throws if the answer place lies outside the buttons, as it does for the -1 of a problem
    // that was never drawn.
    ClickableCharacterText* answer = buttons.at(static_cast<size_t>(problem.answerPlace));
    SetColorComponentExtensionMethods::MarkAsRed2(answer);
    // The wrong kanji stays in view in red for this pause, so the child sees which one it was
    // before the right one takes its place.
    co_await WorkMixConst::DelayCorrectSeconds(owner);
    // The text is changed before the scaling starts, so it is the right kanji that grows into
    // view.
    answer->SetText(problem.right);
    TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(answer);
    co_await WorkMixConst::DelayCorrectSeconds(owner);
    co_await player->PlayAsync(*problem.word);
    std::vector<const Platform::Component*> hoppers(buttons.begin(), buttons.end());
    // Both tasks are made before either is awaited. Awaiting the hops right here would hold the
    // hiragana word back until the last button had come down.
    Platform::Task<> hops = TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(std::move(hoppers), player.get());
    Platform::Task<> reading = CharTweenerJumpExtensionMethods::PlayCharTweenerJumpAsync(hiragana, player->Length());
    co_await hops;
    co_await reading;
    // Comes after both awaits, so the picture moves only when the buttons and the hiragana word
    // are done.
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(picture);
    co_await WorkMixConst::DelayCorrectSeconds(owner);
}

}  // namespace MyProject::Kanji::KanjiMistake
