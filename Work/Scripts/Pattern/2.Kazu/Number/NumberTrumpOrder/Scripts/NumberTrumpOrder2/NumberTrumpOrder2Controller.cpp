/*
 * Runs a task of dragging shuffled cards into slots in order of size. SetupAsync sorts the row's
 * numbers into slot order, shuffles them for the loose cards, and gives each card a test that
 * accepts only its own slot. Each right drop enters AnswerAsync, which fixes the card in its slot
 * and marks the slot as filled; the last one goes on to finish the row. Two orders must be kept
 * apart throughout: the slots' order and the loose cards' shuffled order.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTrumpOrder/Scripts/NumberTrumpOrder2/NumberTrumpOrder2Controller.h"
#include <algorithm>
#include <cstdint>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceListExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTrump/Master/Generated/Scripts/Runtime/WorkNumberTrumpOrder1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTrump/NumberTrumpSeries.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTrumpOrder/Scripts/Common/NumberTrumpOrderRows.h"

namespace MyProject::NumberTrumpOrder::NumberTrumpOrder2 {

PLATFORM_REGISTER_COMPONENT(NumberTrumpOrder2Controller, NumberTrumpOrder2Controller);

namespace {
// A placed card draws behind the loose ones.
constexpr int kPlacedSortingOrder = -47;
}  // namespace

// State of one task. order and finished run in slot order and stay whole, while looseCards starts
// in shuffled order and loses a card with each right drop. The card pointers are plain and own
// nothing.
struct NumberTrumpOrder2Controller::Screen {
    std::vector<int> order;
    std::vector<DraggableSpriteCard*> looseCards;
    std::vector<DraggableSpriteCard*> finished;
    CorrectIndices emptySlots = CorrectIndices::Create(0);
    std::shared_ptr<WorkVoicePlayer> voicePlayer;
    IWorkMixScene* scene = nullptr;
};

Platform::Task<> NumberTrumpOrder2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Kept: the caller's record need not outlive the first suspension.
    const WorkMixPatternSetupData setup = setupData;
    auto screen = std::make_shared<Screen>();
    screen->scene = setup.WorkMixScene();
    screen->voicePlayer = WorkVoicePlayer::Create(this, screen->scene);

    // SIZE_MAX switches the upper limit off: no row can have more cards than that, so only the
    // other row checks apply.
    const WorkNumberTrumpOrder1Master& row = NumberTrumpOrderRows::TaskRow(setup, SIZE_MAX);
    const bool isLarge = row.IsLarge();
    // The first entry belongs to the first slot: the largest number when isLarge is set, otherwise
    // the smallest.
    screen->order = NumberTrumpSeries::Sorted(row.Numbers(), isLarge);
    const int n = static_cast<int>(screen->order.size());
    const std::vector<int> cardOrder = Sorvel::EnumerableExtensionMethods::GuaranteedShuffleSafeIfMoreThan3(screen->order);

    const TrumpType suit = NumberTrumpSeries::PickSuit();
    // Built in cardOrder, so the card data, sprites and loose cards share the index k used below.
    const NumberTrumpCards::Cards cards = NumberTrumpSeries::SuitCards(NumberTrumpCards::Load(setup), suit, cardOrder);

    const std::vector<DropComponent*> slots = CloneExtensionMethods::Clone(m_dropComponentSource.Get(), n, m_trumpPanelLayoutSpacing);
    screen->looseCards = CloneExtensionMethods::Clone(m_trumpCardSource.Get(), n, m_trumpCardLayoutSpacing);
    // Looks up each slot's card by its number. With order 2, 5, 8 and cardOrder 8, 2, 5, finished
    // holds loose cards 1, 2 and 0. The checks forbid repeated numbers, so no card is found twice.
    for (int number : screen->order)
        screen->finished.push_back(screen->looseCards.at(static_cast<size_t>(std::find(cardOrder.begin(), cardOrder.end(), number) - cardOrder.begin())));
    screen->emptySlots = CorrectIndices::Create(screen->order);

    const auto sprites = co_await NumberTrumpCards::LoadSpritesAsync(cards, this);

    if (isLarge) NumberTrumpSeries::MirrorEndLabels(m_smallHeader.Get(), m_largeHeader.Get());
    CloneExtensionMethods::Clone(m_arrowPanelSource.Get(), n - 1, m_trumpPanelLayoutSpacing);

    std::weak_ptr<Screen> weak = screen;
    // A separate list, because AnswerAsync removes placed cards from screen->looseCards.
    const std::vector<DraggableSpriteCard*> all = screen->looseCards;
    for (size_t k = 0; k < all.size(); ++k) {
        DraggableSpriteCard* card = all[k];
        const int number = cardOrder[k];
        // Each card's drop test carries its own copy of the order, so it works without the Screen.
        // Slot 1 in 2, 5, 8 accepts only the card with 5.
        const std::vector<int> order = screen->order;
        card->Setup<DropComponent>(
            slots, sprites.at(k), [order, number](DraggableData<DropComponent> slot) { return order.at(static_cast<size_t>(slot.Index)) == number; },
            [weak, card, number] {
                // The lift callback holds the Screen weakly; the drop callback below is what keeps
                // it alive.
                auto s = weak.lock();
                if (!s) return;
                IHasSortingOrderExtensionMethods::SetSortingOrders(s->looseCards, card, DraggableCardBase::LIFTED_SORTING_ORDER);
                s->voicePlayer->PlayAsync(VoiceUtils::GetVoiceFileName(number), true).Forget();
            },
            // The right drops hold the task's state once SetupAsync has returned.
            {}, [this, screen, card](DraggableData<DropComponent> slot) { AnswerAsync(screen, slot.Index, slot.Component, card).Forget(); });
        if (DragComponent* drag = card->Drag()) drag->SetWorkArea(screen->scene->WorkArea());
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(screen->looseCards);

    setup.SetRowTitle(isLarge ? "large" : "small", {});
    // Finds the loose card for the first slot by the same direction as the sort: 8, 2, 5 without
    // isLarge gives index 1, the card with 2. The tutorial pairs it with slots.front().
    const size_t first = static_cast<size_t>(Sorvel::EnumerableExtensionMethods::IndexOfMaxOrMin(cardOrder, isLarge));
    if (m_dragTutorial) m_dragTutorial->Setup(setup.IsFirstHalfMissionAndFirstTask(), all.at(first), slots.front());
}

Platform::Task<> NumberTrumpOrder2Controller::AnswerAsync(std::shared_ptr<Screen> screen, int slotIndex, DropComponent* slot, DraggableSpriteCard* card) {
    auto block = TapBlocker::Block("NumberTrumpOrder2.Answer");
    SeTypeExtensionMethods::Play(true);
    screen->voicePlayer->Stop();
    card->SetCanDrag(false);
    card->SetSortingOrder(kPlacedSortingOrder);
    card->GetNode()->SetParent(slot->GetNode());
    // Later lifts set the sorting orders of looseCards, so a card left in the list would lose the
    // placed order set above.
    std::erase(screen->looseCards, card);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOutAll(slot);
    if (TweenCheckmark* checkmark = slot->GetNode()->GetComponentInChildren<TweenCheckmark>(true)) checkmark->Play();

    // A true result means slots are still empty, so the task stays open. With three cards the
    // first two drops end here and the third goes on.
    if (screen->emptySlots.Remove(slotIndex)) co_return;
    // Uses finished rather than looseCards, which has been emptied by now; its cards match
    // screen->order position by position.
    std::vector<const Platform::Component*> row(screen->finished.begin(), screen->finished.end());
    co_await NumberTrumpSeries::FinishRowAsync(this, row, screen->order, screen->voicePlayer, screen->scene);
}

}  // namespace MyProject::NumberTrumpOrder::NumberTrumpOrder2
