/*
 * Runs an exercise in which the child taps the one picture that does not belong with the rest.
 * SetupAsync draws the pictures, fetches a layout for their number and builds one button for each,
 * wired to AnswerAsync with its index. A wrong tap counts a miss and leaves the screen as it was
 * for another try. The right tap plays a fixed sequence of awaited steps: praise, gathering of the
 * remaining pictures, the spoken group, a second praise and the scene's Answer.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/FindSameCategory/FindSameCategory3/FindSameCategory3Controller.h"

#include <algorithm>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/ThinkingGroupMaster/Master/Generated/Scripts/Runtime/WorkWisdomFindSameCategory1Master.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteSubCategoryMaster.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOutOneShot/TweenScaleOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/FindSameCategory/SameCategoryMessage.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(FindSameCategory3Controller, FindSameCategory3Controller);

namespace {
// Travel time of one picture; kGatherInterval is the gap between the starts of two neighbours, so
// the moves overlap. With 7 pictures the last starts at 6 * 0.05 = 0.30 s and the whole gathering
// takes 1.05 s.
constexpr float kGatherSeconds = 0.75f;
constexpr float kGatherInterval = 0.05f;
// Short rest between the end of the gathering and the voice.
constexpr float kBeforeVoiceSeconds = 0.25f;
}  // namespace

Platform::Task<> FindSameCategory3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    // One limit serves both the table loading and the layout loader, so the two cannot disagree.
    // The default grid of 4 by 2 allows 8 pictures.
    const ColumnRowData maxGrid(m_maxColumn, m_maxRow);
    const WorkRow& workRow = setupData.Row();
    m_tables = FindSameCategory::LoadTables(FindSameCategory::Work::OddOne, workRow.TablePath("tasks"), workRow.TablePath("groups"), maxGrid.Count());
    const WorkWisdomFindSameCategory1Master& row = FindSameCategory::FindRow(m_tables, workRow.TablePath("tasks"), setupData.TaskId());

    const int choiceCount = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.ChoiceCounts());
    const FindSameCategory::DrawnGroup drawn = FindSameCategory::DrawGroup(m_tables, row);
    m_group = drawn.group;
    // There are no samples in this problem: it has choiceCount - 1 pictures of the group and one
    // other, all of them in choices.
    m_problem = FindSameCategory::DrawOddOne(drawn.pools, choiceCount);

    Platform::Task<std::vector<CommonSpriteLoader::SpritePtr>> load = CommonSpriteLoader::LoadSpritesAndAudioClipsAsync(this, m_problem.choices);
    // The sprite load is created before this await and awaited after it; the buttons need both
    // results.
    const CommonLayoutMaster* layout = co_await CommonLayoutLoaderStatic::LoadAsync(choiceCount, maxGrid);
    const std::vector<CommonSpriteLoader::SpritePtr> sprites = co_await load;

    // choiceCount can stand for the number of pictures because DrawOddOne never cuts it:
    // (choiceCount - 1) + 1 choices come back, one for each button and sprite.
    m_buttons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), choiceCount,
                                                                           layout->GetLocalPositions(m_layoutSpacing));
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        SpriteButtonWithCheckmark* button = m_buttons[i];
        button->Setup(m_problem.choices[i]->Name(), sprites[i], [this, i, button] { AnswerAsync(static_cast<int>(i), button).Forget(); });
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons);
    m_messageText->SetText(FindSameCategory::ClosingText(workRow, m_group->NameWithNewLine()));
    setupData.SetRowTitle({});
}

// Judges one tap and, if it is right, plays the whole ending. The tap block is held until the
// coroutine ends, so the buttons stay blocked while they move; after a wrong tap it is released at
// once by the early co_return.
Platform::Task<> FindSameCategory3Controller::AnswerAsync(int index, SpriteButtonWithCheckmark* button) {
    auto block = TapBlocker::Block("FindSameCategory3.Answer");
    // Exactly one picture is the odd one, so the first index is the only one. If the shuffle put
    // it at place 4, correctIndices is {4}.
    const bool isCorrect = index == m_problem.correctIndices.front();
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    for (const Platform::Ref<CorrectPlayerBase>& player : m_correctPlayers)
        if (player) player->Play();
    co_await WorkMixConst::DelayCorrectSeconds(this);

    m_tweenTextInOut->PlayInOnly();
    std::vector<SpriteButtonWithCheckmark*> group;
    // Only the right tap gets this far, so leaving out the tapped button leaves exactly the
    // pictures of the group. They keep their order from m_buttons, which decides who gets which
    // target.
    for (SpriteButtonWithCheckmark* other : m_buttons)
        if (other != button) group.push_back(other);
    // Positions are worked out for the remaining pictures alone, so the gap of the odd one closes.
    // Seven pictures in three columns give rows of 3, 3 and 1.
    const std::vector<glm::vec2> targets =
        LayoutPositionCalculator::GetPositions(static_cast<int>(group.size()), GATHER_COLUMNS, glm::vec2(m_tweenCorrectLayoutSpacing));
    Platform::Sequence gather = Platform::Sequence::Create();
    for (size_t j = 0; j < group.size(); ++j) {
        // The targets are local positions; m_tweenCorrectLayoutPositionY shifts the whole block up
        // or down without changing its spacing.
        const glm::vec3 to(targets[j].x, targets[j].y + m_tweenCorrectLayoutPositionY, 0.0f);
        gather.Insert(static_cast<float>(j) * kGatherInterval,
                      Platform::DOLocalMove(group[j]->GetNode(), to, kGatherSeconds).SetEase(Platform::Ease::OutCubic));
    }
    // Not awaited, so the odd picture shrinks while the others gather.
    TweenScaleOutOneShotExtensionMethods::PlayScaleOut(button);
    co_await TweenAddToExtensionMethods::AddTo(gather, this);
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, kBeforeVoiceSeconds);

    co_await FindSameCategory::SpeakGroupAsync(m_charTweenerJump.Get(), m_voicePlayer.get(), *m_group);
    // This time the praise goes to the gathered pictures, after their group has been spoken; the
    // tapped button had its own at the start.
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(group);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Not awaited, so hiding the message does not hold up the scene's Answer.
    FindSameCategory::HideMessageLater(this, m_tweenTextInOut.Get());
    co_await m_scene->Answer();
}

}  // namespace MyProject
