/*
 * Runs a drag task in which the cards with the asked pattern go onto drop places. SetupAsync draws
 * the board, clones places and cards, and gives each card its rule for being dropped. An accepted
 * drop calls AnswerAsync, which removes the card's index from the shared toFind list and finishes
 * the task once that list is empty.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/SelectPattern7/SelectPattern7Controller.h"

#include <algorithm>
#include <memory>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::SelectPattern7 {

PLATFORM_REGISTER_COMPONENT(SelectPattern7Controller, SelectPattern7Controller);

namespace {
// With the modulo 50 below, the drag hint is on for task ids 6, 56, 106 and so on.
constexpr int kHintTask = 6;
}  // namespace

SamePattern::Needs SelectPattern7Controller::Needs() { return {.readsCorrectCounts = true, .inFull = true}; }

Platform::Task<> SelectPattern7Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkMixPatternSetupData data = setupData;
    m_board = SamePattern::DrawFindAll(data, Needs());
    const int rightCount = m_board.rightCount;
    // AnswerAsync adds to this list and fades out what it holds, so cards of an earlier setup must
    // not stay in it.
    m_droppedCards.clear();

    const Platform::Ref<Platform::Component> alive(this);
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites =
        co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(m_board.shown), this);
    if (!alive) co_return;

    // One place per right card: with two right cards among five, two places and five cards are
    // made.
    m_dropComponents = CloneExtensionMethods::Clone(m_dropComponentSource.Get(), rightCount, m_spritePanelLayoutSpacing);
    m_cards = CloneExtensionMethods::Clone(m_spriteCardSource.Get(), static_cast<int>(m_board.shown.size()), m_spriteCardLayoutSpacing);
    for (size_t i = 0; i < m_cards.size(); ++i) {
        DraggableSpriteCard* card = m_cards[i];
        // Captured by value as the card's drop rule. A wrong card is refused at any place, which
        // is why AnswerAsync has no branch for a miss.
        const bool isRight = m_board.pick.IsRight(*m_board.shown[i]);
        // The position in m_board.shown, which is also the value that toFind lists and AnswerAsync
        // removes.
        const int index = static_cast<int>(i);
        // A place that holds a card takes no other, so each place ends up with one right card.
        card->Setup(
            sprites[i], [isRight](DropComponent*) { return isRight; },
            [this, card] { IHasSortingOrderExtensionMethods::SetSortingOrders(m_cards, card, DraggableCardBase::LIFTED_SORTING_ORDER); }, {},
            [this, index, card](DropComponent*) { AnswerAsync(index, card).Forget(); }, {});
        card->SetShadowSprite(sprites[i]);
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_cards);
    // The position of the first right picture doubles as the index of its card: found fourth, it
    // gives 3 and so m_cards[3]. Were it not in the list, the index would equal the size and at()
    // would throw.
    const auto hinted = std::find(m_board.shown.begin(), m_board.shown.end(), m_board.firstRight);
    // Called for every task, with the first argument telling whether the hint is wanted. front()
    // needs at least one drop place, so the right count must not be zero.
    m_dragTutorial->Setup(data.TaskId() % 50 == kHintTask, m_cards.at(static_cast<size_t>(hinted - m_board.shown.begin())), m_dropComponents.front());
    data.SetRowTitle(rightCount > 1 ? "many" : "one", SamePattern::TitleValues(m_board.pick));
}

// Takes the card as right and records it. With two right cards the first drop returns early after
// its feedback, and the second empties toFind and goes on to the scene's Answer.
Platform::Task<> SelectPattern7Controller::AnswerAsync(int index, DraggableSpriteCard* card) {
    auto block = TapBlocker::Block("SelectPattern7.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_board.scene);
    // Locked so that a placed card cannot be dragged off again and counted twice.
    card->SetCanDrag(false);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(card);
    m_droppedCards.push_back(card);
    m_board.toFind->Remove(index);
    if (m_board.toFind->IsNotEmpty()) co_return;
    // Only the dropped cards fade, and they start before the delay so that the fade runs during
    // it; the wrong cards stay as they are.
    for (DraggableSpriteCard* dropped : m_droppedCards) TweenFadeOutOneShotExtensionMethods::PlayFadeOut(dropped);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The scene pointer is inside m_board, so the component must still exist before it is read.
    if (!alive) co_return;
    co_await m_board.scene->Answer();
}

}  // namespace MyProject::SelectPattern7
