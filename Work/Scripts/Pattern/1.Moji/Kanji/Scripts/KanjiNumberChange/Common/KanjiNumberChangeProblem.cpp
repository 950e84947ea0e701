/*
 * Turns a problem row and the numbers drawn for it into a finished task, builds its wrong choices,
 * puts them on buttons and judges a tap. DrawProblem picks the row and draws the numbers, and
 * ProblemOf derives the rest; CheckChoices goes through ProblemOf too, so the table check sees the
 * same problems as play. The two wrong-choice builders read only the finished Problem, and
 * ShowChoices takes a list of such texts. AnswerChoiceAsync then runs the effects, the reading and
 * the report to the scene.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiNumberChange/Common/KanjiNumberChangeProblem.h"

#include <algorithm>
#include <utility>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiNumberMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Master/KanjiNumberTables.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/KanjiNumberChangeUtils.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiNumberChange/Common/KanjiNumberVoicePlayer.h"

namespace MyProject::Kanji::KanjiNumberChange {

namespace {

// The length ProblemOf gives every drawn list, one slot for each of x, y and z.
constexpr size_t kPlaceholders = 3;

// Appends value unless it equals right or is in out already, so the order of first appearance
// stays. With right 12, the values 21, 12, 21, 11 leave 21, 11.
template <class T>
void AddOnce(std::vector<T>& out, const T& value, const T& right) {
    if (value != right && std::find(out.begin(), out.end(), value) == out.end()) out.push_back(value);
}

}  // namespace

Problem ProblemOf(const WorkKanjiNumberChange1PatternMaster& pattern, std::vector<int> drawn) {
    // Pads short draws with 0, so the formatters get three values whatever the format uses: {7}
    // becomes {7, 0, 0}.
    drawn.resize(kPlaceholders, 0);
    Problem problem;
    // Only the address is kept, so the row must live as long as the problem; a temporary must not
    // be passed.
    problem.pattern = &pattern;
    problem.number = KanjiNumberTables::FormatNumber(pattern.Format(), drawn);
    // Moved only after FormatNumber has read it. The word and the voices below depend on the
    // number alone.
    problem.drawn = std::move(drawn);
    problem.kanjiWord = KanjiCore::KanjiNumberChangeUtils::NumberToKanjiWord(problem.number);
    problem.voiceFileNames = KanjiNumberVoicePlayer::GetVoiceFileNames(problem.number);
    return problem;
}

// The forms are filled with the same drawn numbers as the question, so each draw has its own wrong
// words. The fallback depends on the row having no forms at all: forms that drop out as right or
// repeated are not made up for, and the list just gets shorter.
std::vector<std::string> WrongKanjiWords(const Problem& problem) {
    const WorkKanjiNumberChange1PatternMaster& pattern = *problem.pattern;
    std::vector<std::string> out;
    for (const std::string& format : pattern.IncorrectKanjiFormats()) AddOnce(out, KanjiNumberTables::FormatKanji(format, problem.drawn), problem.kanjiWord);
    if (pattern.IncorrectKanjiFormats().empty())
        for (int number : pattern.Numbers()) AddOnce(out, MyProjectConst::GetKanji(number), problem.kanjiWord);
    return out;
}

// Works like WrongKanjiWords, on ints. Without forms, Numbers of 1, 2, 3, 3, 4 and a right number
// of 2 give 1, 3, 4, which is just enough for kWrongChoiceCount.
std::vector<int> WrongNumbers(const Problem& problem) {
    const WorkKanjiNumberChange1PatternMaster& pattern = *problem.pattern;
    std::vector<int> out;
    for (const std::string& format : pattern.IncorrectNumberFormats()) AddOnce(out, KanjiNumberTables::FormatNumber(format, problem.drawn), problem.number);
    if (pattern.IncorrectNumberFormats().empty())
        for (int number : pattern.Numbers()) AddOnce(out, number, problem.number);
    return out;
}

void CheckChoices(const PatternTable& patterns, const std::string& name) {
    for (const WorkKanjiNumberChange1PatternMaster& pattern : patterns) {
        // Tries the draws EachDraw yields for as many numbers as the format has placeholders,
        // because one draw may lose a wrong choice to a repeat where another keeps it.
        KanjiNumberTables::EachDraw(pattern.Numbers(), KanjiNumberTables::PlaceholderCount(pattern.Format()), [&](const std::vector<int>& drawn) {
            const Problem problem = ProblemOf(pattern, drawn);
            const size_t words = WrongKanjiWords(problem).size();
            const size_t numbers = WrongNumbers(problem).size();
            // Both kinds must reach the count, though a choice work shows only one of them. The
            // message gives the smaller: 4 words and 2 numbers read "leaves 2 wrong choices, 3
            // needed".
            if (words < kWrongChoiceCount || numbers < kWrongChoiceCount)
                throw MasterDataException(name + ": pattern " + std::to_string(pattern.PatternId()) + ": " + std::to_string(problem.number) +
                                          " leaves " + std::to_string(std::min(words, numbers)) + " wrong choices, " +
                                          std::to_string(kWrongChoiceCount) + " needed");
        });
    }
}

Problem DrawProblem(const WorkMixPatternSetupData& setupData, bool needsChoices) {
    const PatternTable& patterns = setupData.Tables().Get<WorkKanjiNumberChange1PatternMaster>("patterns");
    const std::string patternsName = setupData.Row().TablePath("patterns");
    // The lambda holds the table checks for FindTaskRow to run. The pattern rows are checked
    // first, since the task rows are then checked against them.
    const WorkTaskPatternMaster& row = KanaTaskTable::FindTaskRow<WorkTaskPatternMaster>(setupData, [&](const TaskTable& table, const std::string& name) {
        KanjiNumberTables::CheckNumberChangePatternRows(patterns, patternsName);
        KanjiNumberTables::CheckNumberChangeTaskRows(table, name, patterns);
        // KanjiNumberChange3 passes false: its answer is written, not tapped, so a row with few
        // wrong forms is still usable there.
        if (needsChoices) CheckChoices(patterns, patternsName);
    });
    // The pattern is a plain random pick from the task row; only the numbers below go through the
    // no-repeat picker.
    const int patternId = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.PatternIds());
    const WorkKanjiNumberChange1PatternMaster* pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns.All(), patternId);
    if (!pattern) throw Platform::InvalidOperationException(patternsName + ": no pattern " + std::to_string(patternId));
    // Drawn one after another through the scene's picker, so the values of a task differ from each
    // other and from the earlier tasks' while the list lasts.
    std::vector<int> drawn;
    const int count = KanjiNumberTables::PlaceholderCount(pattern->Format());
    // A format with two placeholders draws two numbers here, and ProblemOf adds the 0 for the
    // third.
    for (int i = 0; i < count; ++i) drawn.push_back(UsedPatternIds::Get(pattern->Numbers()));
    return ProblemOf(*pattern, std::move(drawn));
}

std::vector<std::string> ShowChoices(ClickableCharacterText* source, const std::vector<std::string>& wrongs, const std::string& right, int column,
                                     glm::vec2 spacing, std::function<Platform::Task<>(int, ClickableCharacterText*)> onTap) {
    // A full set needs at least three entries in wrongs, which CheckChoices requires of the draws
    // it tries. With the right one added there are four buttons.
    std::vector<std::string> choices = Sorvel::EnumerableExtensionMethods::RandomElements(wrongs, kWrongChoiceCount);
    choices.push_back(right);
    // Shuffled before the buttons are set up, so button i, the index given to onTap and the
    // returned choices[i] all mean the same choice.
    Sorvel::EnumerableExtensionMethods::Shuffle(choices);
    std::vector<ClickableCharacterText*> buttons = CloneExtensionMethods::Clone(source, static_cast<int>(choices.size()), column, spacing);
    ISetupWithButtonExtensionMethods::Setup(buttons, choices, std::move(onTap));
    // Not kept: the sequence holds itself until it has run, and its link node frees it.
    TweenSequenceInExtensionMethods::TweenSequenceIn(buttons);
    return choices;
}

Platform::Task<> AnswerChoiceAsync(const ChoiceAnswer& answer, bool isCorrect, const Problem& problem) {
    // Released when the routine ends in any way, a wrong answer included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block("KanjiNumberChange.Answer");
    // Stops the spoken title first, so it does not talk over the answer's sound and voices.
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*answer.scene);
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(answer.question, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(answer.button, isCorrect);
    // A miss ends here without reporting an answer; the blocker goes with the routine, and the
    // child can tap again.
    if (!isCorrect) {
        answer.scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(answer.button);
    SetColorComponentExtensionMethods::SetColor2All(answer.button, CommonSpriteColorType::RED);
    // 7 starts its reading and goes straight on to the shared wait below. 235 waits first, then is
    // read as 200 and 35 while the characters jump, and only then does hopper hop.
    if (problem.number <= kReadAtOnceUpTo) {
        answer.voicePlayer->Play(problem.voiceFileNames);
    } else {
        co_await WorkMixConst::DelayCorrectSeconds(answer.owner);
        co_await CharTweenerJumpExtensionMethods::PlayCharTweenerJumpAsync(answer.jumper, answer.voicePlayer.get(), problem.voiceFileNames);
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(answer.hopper);
    }
    co_await WorkMixConst::DelayCorrectSeconds(answer.owner);
    // Reported last, so the task ends only after the reading branch and the wait. Taps stay
    // blocked until this returns.
    co_await answer.scene->Answer();
}

}  // namespace MyProject::Kanji::KanjiNumberChange
