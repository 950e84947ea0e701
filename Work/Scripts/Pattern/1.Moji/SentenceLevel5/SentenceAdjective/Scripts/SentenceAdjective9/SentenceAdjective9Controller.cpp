/*
 * Shows a picture and a sentence whose adjective ends in one wrong character, and waits for the
 * tap on that character. SetupAsync has the tables checked, picks a row, keeps the built sentence
 * in m_sentence and makes one button per character. AnswerAsync then judges a tap by comparing the
 * button's index with m_sentence.correctIndex. Both are coroutines that stop after a wait when the
 * component has gone.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceAdjective/Scripts/SentenceAdjective9/SentenceAdjective9Controller.h"

#include <algorithm>
#include "Base/Master/SentencePatternMaster/Master/Generated/Scripts/Runtime/WorkSentencePatternMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SentenceAdjective::SentenceAdjective9::SentenceAdjective9Controller, SentenceAdjective9Controller);

namespace SentenceAdjective::SentenceAdjective9 {

namespace {
using Pattern = WorkSentenceAdjective3PatternMaster;

std::string RowName(const Pattern& row) { return "sentence " + std::to_string(row.PatternId()) + " \"" + Sorvel::StringExtensionMethods::ConcatWith(row.Words(), " ") + "\""; }

}  // namespace

// Compares the two forms character by character, finds the right one in the joined words, puts the
// wrong one in its place and works out where its last character lands. SetupAsync uses the result,
// ValidateSentences just the exceptions.
WrongCharacterSentence BuildWrongCharacterSentence(const Pattern& row) {
    const std::string& right = row.Adjective();
    const std::string& wrong = row.IncorrectAdjective();
    const auto rightCharacters = MasterText::Characters(right), wrongCharacters = MasterText::Characters(wrong);
    // The order of these tests matters: back() and end() - 1 need a list that is not empty, and
    // equal sizes keep std::equal from reading past the end of the wrong form. "abc" with "abd"
    // passes; "abc" with "abc" fails on the last character, and "abc" with "xbd" fails on the
    // first.
    if (rightCharacters.empty() || rightCharacters.size() != wrongCharacters.size() || rightCharacters.back() == wrongCharacters.back() ||
        !std::equal(rightCharacters.begin(), rightCharacters.end() - 1, wrongCharacters.begin()))
        throw Platform::InvalidOperationException(RowName(row) + ": the wrong form \"" + wrong + "\" must be \"" + right +
                                                  "\" with another last character");
    // One space between the words, a doubled one reduced.
    const std::string joined = MasterText::ReplaceAll(Sorvel::StringExtensionMethods::ConcatWith(row.Words(), " "), "  ", " ");
    // The position is added to a number of characters below, so it has to count characters and not
    // bytes.
    const int at = MasterText::IndexOf(joined, right);
    if (at < 0) throw Platform::InvalidOperationException(RowName(row) + ": the adjective \"" + right + "\" is not in the sentence");
    WrongCharacterSentence out;
    out.characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(Sorvel::StringExtensionMethods::ReplaceFirst(joined, right, wrong));
    // Both forms are equally long, so the replacement shifts nothing. For "sky is blue" with the
    // wrong form "blua", at is 7 and the index is 7 + 4 - 1 = 10, the place of the "a".
    out.correctIndex = at + static_cast<int>(wrongCharacters.size()) - 1;
    out.correctCharacter = rightCharacters.back();
    return out;
}

// Throws at the first fault it meets. Rows that no task names are not built here.
void ValidateSentences(const TaskTable& tasks, const std::string& tableName, const PatternTable& patterns, const std::string& patternTableName) {
    KanaTaskTable::CheckUniquePatternIds(patterns, patternTableName);
    for (const WorkTaskPatternMaster& task : tasks) {
        const std::string where = tableName + " task " + std::to_string(task.TaskId()) + ": ";
        if (task.PatternIds().empty()) throw Platform::InvalidOperationException(where + "no sentence");
        for (int id : task.PatternIds()) {
            const Pattern* row = KanaTaskTable::PatternRowIn(patterns, patternTableName, id);
            if (!row) throw Platform::InvalidOperationException(where + "no sentence " + std::to_string(id) + " in " + patternTableName);
            // The built sentence is dropped; the call is made for the exceptions it throws.
            BuildWrongCharacterSentence(*row);
        }
    }
}

Platform::Task<> SentenceAdjective9Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_workMixScene = setupData.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_workMixScene);
    const PatternTable& patterns = setupData.Tables().Get<Pattern>("patterns");
    const std::string patternTableName = setupData.Row().TablePath("patterns");
    // The check captures the local tables by reference, so it must not be kept beyond this
    // function.
    const WorkTaskPatternMaster& task = KanaTaskTable::FindTaskRow<WorkTaskPatternMaster>(
        setupData, [&](const TaskTable& tasks, const std::string& name) { ValidateSentences(tasks, name, patterns, patternTableName); });
    // PatternRowIn gives null for an id without a row. ValidateSentences throws on such an id,
    // which is why the pointer is used below without a test.
    m_patternMaster = KanaTaskTable::PatternRowIn(patterns, patternTableName, UsedPatternIds::GetUnusedPatternId(task));
    m_sentence = BuildWrongCharacterSentence(*m_patternMaster);

    // Made from the same list that correctIndex points into, so a button's index can be compared
    // with it directly.
    m_textButtons = CloneExtensionMethods::Clone(m_textButtonSource.Get(), m_sentence.characters, m_textButtonLayoutSpacing);
    // The component can be destroyed while the picture loads, so members must not be touched after
    // the wait until this reference has been tested.
    const Platform::Ref<Platform::Component> alive(this);
    const auto sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*m_patternMaster, this);
    if (!alive) co_return;
    SpriteRendererExtensionMethods::SetSpriteAndScale(m_spriteRenderer.Get(), sprite);
    // Taps are connected after the picture is in place, so no answer can start during the loading.
    ISetupWithButtonExtensionMethods::Setup(m_textButtons, m_sentence.characters,
                                            [this](int index, ClickableCharacterText* button) { return AnswerAsync(index, button); });
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_textButtons);
    setupData.SetRowTitle({});
}

// The block is a local of the coroutine, so it lasts across the waits and is let go at whichever
// co_return ends the answer.
Platform::Task<> SentenceAdjective9Controller::AnswerAsync(int index, ClickableCharacterText* textButton) {
    auto block = TapBlocker::Block("SentenceAdjective9.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_workMixScene);
    // The position decides, not the text: the same character may also stand elsewhere in the
    // sentence, where it is right.
    const bool isCorrect = index == m_sentence.correctIndex;
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_spriteRenderer.Get(), isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(textButton, isCorrect);
    if (!isCorrect) {
        // A wrong tap ends here without a wait and leaves m_sentence and the button's text as they
        // were, so the child can try again.
        m_workMixScene->Miss();
        co_return;
    }
    // The wrong character stays in view, now red, for one delay before the right one replaces it.
    SetColorComponentExtensionMethods::MarkAsRed2(textButton);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    textButton->SetText(m_sentence.correctCharacter);
    TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(textButton);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    // By now the buttons spell the right sentence, so the whole row jumps while the row's voice is
    // used, not just the tapped button.
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(TweenSequenceInExtensionMethods::AsComponents(m_textButtons),
                                                                    m_workVoicePlayer.get(), *m_patternMaster);
    if (!alive) co_return;
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteRenderer.Get());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    // Comes last, so the scene hears of the right answer after the animations and the final delay.
    co_await m_workMixScene->Answer();
}

}  // namespace SentenceAdjective::SentenceAdjective9
}  // namespace MyProject
