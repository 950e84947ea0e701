/*
 * Runs an exercise in which one card has to be dragged onto a set of samples. SetupAsync draws the
 * problem, lays out sample panels and cards, and gives every card callbacks that already know
 * whether it is the right one. The right card's drop starts AnswerAsync, which therefore judges
 * nothing and goes straight to the praise, the message, the voice and the scene's Answer. A wrong
 * drop is handled wholly inside the card's callbacks and never reaches AnswerAsync.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/FindSameCategory/FindSameCategory2/FindSameCategory2Controller.h"

#include <algorithm>
#include <limits>
#include "Base/Master/ThinkingGroupMaster/Master/Generated/Scripts/Runtime/WorkWisdomFindSameCategory1Master.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteSubCategoryMaster.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/FindSameCategory/SameCategoryMessage.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(FindSameCategory2Controller, FindSameCategory2Controller);

Platform::Task<> FindSameCategory2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    // A longer count is cut to the four cards the screen has, so any count is playable.
    const WorkRow& workRow = setupData.Row();
    // The int maximum means no upper limit on the choice count is asked for here; DrawDragCard
    // does the cutting with min(choiceCount, MaxCards2).
    m_tables = FindSameCategory::LoadTables(FindSameCategory::Work::DragCard, workRow.TablePath("tasks"), workRow.TablePath("groups"), std::numeric_limits<int>::max());
    const WorkWisdomFindSameCategory1Master& row = FindSameCategory::FindRow(m_tables, workRow.TablePath("tasks"), setupData.TaskId());

    const int choiceCount = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.ChoiceCounts());
    const FindSameCategory::DrawnGroup drawn = FindSameCategory::DrawGroup(m_tables, row);
    m_group = drawn.group;
    // choiceCount may be larger than the number of cards made, so the code below sizes everything
    // from m_problem.choices and not from choiceCount.
    m_problem = FindSameCategory::DrawDragCard(drawn.pools, choiceCount);

    Platform::Task<std::vector<CommonSpriteLoader::SpritePtr>> sampleLoad = CommonSpriteLoader::LoadSpritesAndAudioClipsAsync(this, m_problem.samples);
    Platform::Task<std::vector<CommonSpriteLoader::SpritePtr>> cardLoad = CommonSpriteLoader::LoadSpritesAndAudioClipsAsync(this, m_problem.choices);
    const std::vector<CommonSpriteLoader::SpritePtr> sampleSprites = co_await sampleLoad;
    const std::vector<CommonSpriteLoader::SpritePtr> cardSprites = co_await cardLoad;

    const int sampleCount = static_cast<int>(m_problem.samples.size());
    // The same sampleCount sets both the number of panels and the number of positions, so each
    // panel has a place. Three samples in two columns take two rows.
    m_samplePanels = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(
        m_sampleSpritePanelSource.Get(), sampleCount,
        LayoutPositionCalculator::GetPositions(sampleCount, SAMPLE_COLUMNS, glm::vec2(m_sampleSpritePanelLayoutSpacing)));
    for (size_t i = 0; i < m_samplePanels.size(); ++i) m_samplePanels[i]->SetSprite(sampleSprites[i]);

    m_cards = CloneExtensionMethods::Clone(m_spriteCardSource.Get(), static_cast<int>(m_problem.choices.size()), CARD_COLUMNS, m_spriteCardLayoutSpacing);
    // DrawDragCard takes exactly one right picture, so correctIndices has a single entry and
    // front() is valid.
    const int right = m_problem.correctIndices.front();
    for (size_t i = 0; i < m_cards.size(); ++i) {
        DraggableSpriteCard* card = m_cards[i];
        const bool isRight = static_cast<int>(i) == right;
        // The drop test ignores the drop target: the result depends only on which card is dragged.
        // With right == 2 among four cards, only the callback of card 2 returns true. The sorting
        // callback hands over all of m_cards, so that the lifted card can be ordered against the
        // others.
        card->Setup(
            cardSprites[i], [isRight](DropComponent*) { return isRight; },
            [this, card] { IHasSortingOrderExtensionMethods::SetSortingOrders(m_cards, card, DraggableCardBase::LIFTED_SORTING_ORDER); }, {},
            [this, card](DropComponent*) { AnswerAsync(card).Forget(); },
            [this](DropComponent*) { TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(m_samplePanels); });
        // The shadow takes the card's own picture so that its outline matches; AnswerAsync later
        // fades this part by its node name.
        card->SetShadowSprite(cardSprites[i]);
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_cards);
    // The text is written now, and AnswerAsync only plays m_tweenTextInOut when the card has been
    // placed.
    m_messageText->SetText(FindSameCategory::ClosingText(workRow, m_group->NameWithNewLine()));

    // The samples stand on the side away from the child's hand (the template mirrors for the left).
    // The samples stand on the side away from the child's hand.
    setupData.SetRowTitle(setupData.IsLeftHanded() ? "samples_right" : "samples_left", {});
}

// Started by the drop of the right card only, which is why the correct sound is played without a
// test. The tap block lives in the coroutine frame and so covers the whole closing part up to the
// scene's Answer.
Platform::Task<> FindSameCategory2Controller::AnswerAsync(DraggableSpriteCard* card) {
    auto block = TapBlocker::Block("FindSameCategory2.Answer");
    SeTypeExtensionMethods::Play(true);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    // Dragging is switched off before the first co_await, so the placed card cannot be picked up
    // again while it fades.
    card->SetCanDrag(false);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(card);
    // The whole card fades out: the shared card has no fade of its own, and its shadow, a dark copy of
    // the picture lying under it, fades with the picture so no grey silhouette is left. Each from its
    // own alpha, so the shadow never darkens first.
    for (const char* part : {"Sprite", "Shadow"}) {
        Platform::Node* node = card->GetNode()->Find(part);
        // A card without one of these child nodes is accepted; the other part still fades.
        if (!node) continue;
        auto* fade = node->GetComponent<TweenFadeOutOneShot>();
        // A fade component already on the node is reused, so a node never gets a second one from
        // here.
        if (!fade) fade = node->AddComponent<TweenFadeOutOneShot>();
        fade->SetFromCurrent(true);
    }
    // Follows the loop, so that both parts have their component and their start setting before the
    // fade begins.
    TweenFadeOutOneShotExtensionMethods::PlayFadeOutAll(card);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_samplePanels);
    // The list is filled from outside this class and may hold empty references, hence the test on
    // each entry.
    for (const Platform::Ref<CorrectPlayerBase>& player : m_correctPlayers)
        if (player) player->Play();
    m_tweenTextInOut->PlayInOnly();

    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await FindSameCategory::SpeakGroupAsync(m_charTweenerJump.Get(), m_voicePlayer.get(), *m_group);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Not awaited: the scene's Answer on the next line does not wait for the message to go.
    FindSameCategory::HideMessageLater(this, m_tweenTextInOut.Get());
    co_await m_scene->Answer();
}

}  // namespace MyProject
