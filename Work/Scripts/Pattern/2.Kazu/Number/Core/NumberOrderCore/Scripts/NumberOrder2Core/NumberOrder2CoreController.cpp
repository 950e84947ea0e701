/*
 * Builds the order-them-all screen, where all slots are blank and each number has a card.
 * SetupAsync sorts the slot numbers, clones arrows, slots and cards, wires the card callbacks to a
 * new Task through weak pointers, and sets the headers, title and hint. A drop that matches its
 * slot's number starts AnswerAsync, which adds the arrows to the closing players and hands the
 * card to NumberOrderCoreAnswer. `isLarge` turns the slots, headers and title together, so they
 * must stay in step.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/Core/NumberOrderCore/Scripts/NumberOrder2Core/NumberOrder2CoreController.h"
#include <algorithm>
#include <functional>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceNumberTypeExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberOrder/NumberOrderFinish.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Core/NumberOrderCore/Scripts/Common/NumberOrderCoreAnswer.h"

namespace MyProject::NumberOrder2Core {

PLATFORM_REGISTER_COMPONENT(NumberOrder2CoreController, NumberOrder2CoreController);

using NumberOrder1Core::NumberPanel;

// The state of one question. The callbacks hold it weakly, so once a new SetupAsync replaces it,
// callbacks of the earlier cards do nothing.
struct NumberOrder2CoreController::Task {
    IWorkMixScene* scene = nullptr;
    // The number each slot expects, from left to right, in the same order as `panels`.
    std::vector<int> slotNumbers;
    std::vector<NumberPanel*> panels;
    std::vector<CorrectPlayerBase*> arrows;
    std::vector<DraggableNumberCard*> cards;
    CorrectIndices remaining = CorrectIndices::Create(0);
};

// Empty before the first SetupAsync. The reference is into the current Task and ends with it.
const std::vector<NumberPanel*>& NumberOrder2CoreController::Panels() const {
    static const std::vector<NumberPanel*> none;
    return m_task ? m_task->panels : none;
}

const std::vector<DraggableNumberCard*>& NumberOrder2CoreController::Cards() const {
    static const std::vector<DraggableNumberCard*> none;
    return m_task ? m_task->cards : none;
}

Platform::Task<> NumberOrder2CoreController::SetupAsync(const WorkMixPatternSetupData& setupData, const std::vector<int>& numbers, bool isLarge,
                                                        bool isDragTutorial) {
    // Guards the code below, which needs at least one number: count - 1 would be negative and
    // front() would have nothing to return.
    if (numbers.empty()) throw Platform::InvalidOperationException("order core 2: no numbers to order");
    auto task = std::make_shared<Task>();
    m_task = task;
    task->scene = setupData.WorkMixScene();
    task->slotNumbers = numbers;
    // Only the descending case is sorted. Otherwise the caller's ascending order is used as it
    // stands.
    if (isLarge) std::sort(task->slotNumbers.begin(), task->slotNumbers.end(), std::greater<>());
    // The cards may come out in order; each must still be dragged.
    const std::vector<int> cardNumbers = Sorvel::EnumerableExtensionMethods::ShuffleSafe(numbers);
    const int count = static_cast<int>(numbers.size());
    // The indices are those of the cards, not of the slots. With slots 7, 6, 5 and cards 5, 7, 6,
    // dropping the 7 on slot 0 takes off index 1. Each card goes down once, so the row is full
    // when none is left.
    task->remaining = CorrectIndices::Create(count);

    // One arrow fewer than slots, so five numbers get four arrows and a single number gets none.
    // Both rows share one spacing so that the arrows keep the slots' step.
    task->arrows = CloneExtensionMethods::Clone(m_arrowSource.Get(), count - 1, m_numberPanelLayoutSpacing);
    task->panels = CloneExtensionMethods::Clone(m_numberPanelSource.Get(), count, m_numberPanelLayoutSpacing);
    // All slots are set blank; the number given is the one the drop check expects there.
    for (int i = 0; i < count; ++i) task->panels[static_cast<size_t>(i)]->Setup(true, task->slotNumbers[static_cast<size_t>(i)]);

    task->cards = CloneExtensionMethods::Clone(m_numberCardSource.Get(), count, m_numberCardLayoutSpacing);
    std::weak_ptr<Task> weak = task;
    for (int i = 0; i < count; ++i) {
        DraggableNumberCard* card = task->cards[static_cast<size_t>(i)];
        card->Setup<NumberPanel>(
            task->panels, cardNumbers[static_cast<size_t>(i)],
            [weak, card](DraggableData<NumberPanel> data) {
                const auto t = weak.lock();
                // A card fits by its number alone, so the cards may be placed in any order. With
                // distinct numbers each has exactly one slot.
                return t && card->Number() == t->slotNumbers.at(static_cast<size_t>(data.Index));
            },
            // The card's begin-drag signal already stops the title voice and the hint.
            [this, weak, card] {
                const auto t = weak.lock();
                if (!t) return;
                IHasSortingOrderExtensionMethods::SetSortingOrders(t->cards, card, DraggableCardBase::ROW_SORTING_ORDER);
                VoiceNumberTypeExtensionMethods::Play(this, card->Number());
            },
            [this, weak, card, i](DraggableData<NumberPanel>) {
                // `i` is captured by value, as the loop variable has ended long before a card is
                // dropped. The strong pointer goes on into AnswerAsync.
                if (const auto t = weak.lock()) AnswerAsync(t, i, card).Forget();
            });
        if (DragComponent* drag = card->Drag()) drag->SetWorkArea(task->scene->WorkArea());
    }

    const std::string& small = WorkTexts::Shipped("order.small").text;
    const std::string& large = WorkTexts::Shipped("order.large").text;
    // The left header names the end the row starts from: large when isLarge, otherwise small. A
    // header missing from the template is skipped.
    if (m_leftHeaderText) m_leftHeaderText->SetText(isLarge ? large : small);
    if (m_rightHeaderText) m_rightHeaderText->SetText(isLarge ? small : large);
    TweenSequenceInExtensionMethods::TweenSequenceIn(task->cards);

    const WorkTitle title = WorkKindTitle::Of("NumberOrder2Core", isLarge ? "large" : "small");
    setupData.SetTitleText(title.text, title.voices);

    // The hint leads to the leftmost slot. Its card is found because slots and cards hold the same
    // numbers.
    const int first = task->slotNumbers.front();
    DraggableNumberCard* from = *std::find_if(task->cards.begin(), task->cards.end(), [first](auto* c) { return c->Number() == first; });
    if (m_dragTutorial) m_dragTutorial->Setup(isDragTutorial, from, task->panels.front());
    co_return;
}

// Keeps `task` alive by value while PlaceAsync works on its `remaining` by reference, even if a
// new SetupAsync replaces m_task meanwhile.
Platform::Task<> NumberOrder2CoreController::AnswerAsync(std::shared_ptr<Task> task, int index, DraggableNumberCard* card) {
    std::vector<CorrectPlayerBase*> players = NumberOrderFinish::Present(m_correctPlayers);
    // The arrows play along with the template's own players, so only when the last card is placed.
    players.insert(players.end(), task->arrows.begin(), task->arrows.end());
    Platform::Task<> placing = NumberOrderCoreAnswer::PlaceAsync(this, *task->scene, card, task->remaining, index, std::move(players));
    co_await placing;
}

}  // namespace MyProject::NumberOrder2Core
