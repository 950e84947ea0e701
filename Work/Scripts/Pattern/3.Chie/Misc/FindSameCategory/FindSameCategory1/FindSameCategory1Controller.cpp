/*
 * Runs an exercise in which the child taps every right picture in a row of choices. SetupAsync
 * draws the problem, loads its sprites and builds a row of samples and a row of choices; each
 * choice button passes its own index to AnswerAsync. That index is the link between the two:
 * buttons, m_problem.choices and correctIndices all use the same positions, so none may be
 * reordered after setup. AnswerAsync strikes found indices off m_correctIndices and runs the
 * closing part once that is empty.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/FindSameCategory/FindSameCategory1/FindSameCategory1Controller.h"

#include <algorithm>
#include "Base/Master/ThinkingGroupMaster/Master/Generated/Scripts/Runtime/WorkWisdomFindSameCategory1Master.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteSubCategoryMaster.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/TextHelpers/MyProject_Text_TextExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/FindSameCategory/SameCategoryMessage.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(FindSameCategory1Controller, FindSameCategory1Controller);

Platform::Task<> FindSameCategory1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const WorkRow& workRow = setupData.Row();
    m_tables = FindSameCategory::LoadTables(FindSameCategory::Work::PickSame, workRow.TablePath("tasks"), workRow.TablePath("groups"), MAX_CHOICES);
    const WorkWisdomFindSameCategory1Master& row = FindSameCategory::FindRow(m_tables, workRow.TablePath("tasks"), setupData.TaskId());

    const int choiceCount = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.ChoiceCounts());
    const int correctCount = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.CorrectCounts());
    const FindSameCategory::DrawnGroup drawn = FindSameCategory::DrawGroup(m_tables, row);
    m_group = drawn.group;
    m_isSame = row.IsSame();
    // With 5 choices and a correct count of 2, m_isSame true gives 2 pictures of the group and 3
    // others, and the 2 are the answers. With m_isSame false it gives 3 of the group and 2 others,
    // and the 2 others are the answers.
    m_problem = FindSameCategory::DrawPickSame(drawn.pools, choiceCount, correctCount, m_isSame);
    std::vector<bool> isRight(m_problem.choices.size(), false);
    // Turns the index list into one flag per choice: 5 choices with correctIndices {1, 3} become
    // false, true, false, true, false.
    for (int i : m_problem.correctIndices) isRight[static_cast<size_t>(i)] = true;
    m_correctIndices = CorrectIndices::Create(isRight, true);

    Platform::Task<std::vector<CommonSpriteLoader::SpritePtr>> sampleLoad = CommonSpriteLoader::LoadSpritesAndAudioClipsAsync(this, m_problem.samples);
    Platform::Task<std::vector<CommonSpriteLoader::SpritePtr>> choiceLoad = CommonSpriteLoader::LoadSpritesAndAudioClipsAsync(this, m_problem.choices);
    // Both sprite lists must be complete before any button is cloned, since the loops below read
    // sprite i for picture i.
    const std::vector<CommonSpriteLoader::SpritePtr> sampleSprites = co_await sampleLoad;
    const std::vector<CommonSpriteLoader::SpritePtr> choiceSprites = co_await choiceLoad;

    m_sampleButtons = CloneExtensionMethods::Clone(m_sampleSpriteButtonSource.Get(), static_cast<int>(m_problem.samples.size()), m_sampleLayoutSpacing);
    // Samples get an empty tap handler, so only the choices can start an answer.
    for (size_t i = 0; i < m_sampleButtons.size(); ++i) m_sampleButtons[i]->Setup(m_problem.samples[i]->Name(), sampleSprites[i], {});
    m_choiceButtons = CloneExtensionMethods::Clone(m_choiceSpriteButtonSource.Get(), static_cast<int>(m_problem.choices.size()), m_choiceLayoutSpacing);
    for (size_t i = 0; i < m_choiceButtons.size(); ++i) {
        SpriteButtonWithCheckmark* button = m_choiceButtons[i];
        // The index is captured by value, so each button keeps its own position after the loop
        // ends. The task is detached with Forget because the tap handler has nobody to await it.
        button->Setup(m_problem.choices[i]->Name(), choiceSprites[i], [this, i, button] { AnswerAsync(static_cast<int>(i), button).Forget(); });
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_choiceButtons);

    // Built here because workRow comes from setupData and is not kept; AnswerAsync has only the
    // finished string.
    m_closingText = FindSameCategory::ClosingText(workRow, m_group->Name());
    setupData.SetRowTitle(m_isSame ? "same" : "other", {});
}

// Judges one tap. A wrong one counts a miss and ends, a right one ends too while others remain,
// and only the last right one goes on to the message, the voice and the scene's Answer. The block
// is a local of the coroutine, so it is held across every co_await below and released at whichever
// co_return or end is reached.
Platform::Task<> FindSameCategory1Controller::AnswerAsync(int index, SpriteButtonWithCheckmark* button) {
    auto block = TapBlocker::Block("FindSameCategory1.Answer");
    // This list keeps all the answers for judging; m_correctIndices is the one that shrinks.
    const auto& right = m_problem.correctIndices;
    const bool isCorrect = std::find(right.begin(), right.end(), index) != right.end();
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    SeTypeExtensionMethods::Play(isCorrect);

    // The previous tap may have left an animation on any of the choices, so both rows are stopped
    // before new ones start. The samples react to each tap along with the tapped button.
    TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(m_sampleButtons);
    TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(m_choiceButtons);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_sampleButtons, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    m_correctIndices.Remove(index);
    // With answers {1, 3}, tapping 3 leaves {1} and returns here; tapping 1 then empties the set
    // and the closing part runs.
    if (m_correctIndices.IsNotEmpty()) co_return;

    // The samples' group is named even when the child picked the pictures not of it.
    m_messageText->SetText(m_closingText);
    MyProject_Text_TextExtensionMethods::MarkAsRed(m_messageText.Get());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await FindSameCategory::SpeakGroupAsync(m_charTweenerJump.Get(), m_voicePlayer.get(), *m_group);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Comes last, so the scene gets the answer only after the group has been spoken and the second
    // delay has passed.
    co_await m_scene->Answer();
}

}  // namespace MyProject
