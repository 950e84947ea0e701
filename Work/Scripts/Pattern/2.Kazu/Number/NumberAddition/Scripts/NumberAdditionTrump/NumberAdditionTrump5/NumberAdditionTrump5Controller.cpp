/*
 * Runs a card addition in which both addends must be dragged into two slots. SetupAsync draws a
 * problem with three card numbers, clones the cards, loads their sprites and gives each card its
 * drop test and callbacks. Picking up a card raises it and speaks its number; an accepted drop
 * goes to AnswerAsync. That method fixes the card in its slot and counts it, and only the second
 * one lets the scene go on. Both steps share a Context, whose list of cards shrinks with each
 * placed card.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionTrump/NumberAdditionTrump5/NumberAdditionTrump5Controller.h"
#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTrump/NumberTrumpCards.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTrump/NumberTrumpProblem.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionTrump/Common/NumberAdditionTrumpChoices.h"

namespace MyProject::NumberAdditionTrump::NumberAdditionTrump5 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionTrump5Controller, NumberAdditionTrump5Controller);

namespace {
// Cards still in play draw at this order while one is dragged, the dragged one above; placed ones
// lie behind the slots' checkmarks.
constexpr int kDragSortingOrder = 5;
// Far below the drag order of 5, so a placed card also stays behind the cards still in play.
constexpr int kPlacedSortingOrder = -47;
}  // namespace

struct NumberAdditionTrump5Controller::Context {
    NumberTrumpProblem::Problem problem;
    // Index i belongs to the card cloned at i; this list keeps its three entries while trumpCards
    // shrinks.
    std::vector<int> choiceNumbers;
    // The cards not placed yet: a drag reorders only these.
    std::vector<DraggableSpriteCard*> trumpCards;
    // Accepted drops so far; the task is complete at 2.
    int correctCount = 0;
    IWorkMixScene* scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> workVoicePlayer;
};

Platform::Task<> NumberAdditionTrump5Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto context = std::make_shared<Context>();
    context->scene = setupData.WorkMixScene();
    context->workVoicePlayer = WorkVoicePlayer::Create(this, context->scene);
    // The child sees the total and three cards in a row: 1 + 2 and 2 + 1, with the same third card, are
    // one task, so the mission asks each total with its three cards once.
    std::tie(context->problem, context->choiceNumbers) = AskedInScene::DrawNew(
        [&] {
            // Problem and cards are drawn together, so a repeated draw replaces both and the cards
            // always fit the problem.
            const NumberTrumpProblem::Problem problem = NumberTrumpProblem::Pick(setupData);
            return std::pair{problem, NumberAdditionTrumpChoices::WithNeighbour(setupData.Row(), problem.firstNumber, problem.secondNumber, setupData.TaskId())};
        },
        [](const std::pair<NumberTrumpProblem::Problem, std::vector<int>>& drawn) {
            // The key holds the total and the cards without regard to their order. 1 + 2 and 2 +
            // 1, both offered with 3, share the total 3 and the cards 1, 2, 3, so they count as
            // the same task; with 4 and 5 as addends the key differs.
            std::vector<std::string> cards;
            for (int n : drawn.second) cards.push_back(std::to_string(n));
            return "trump-total:" + std::to_string(drawn.first.resultNumber) + ":" + AskedInScene::Unordered(std::move(cards));
        });
    const int a = context->problem.firstNumber;
    const int b = context->problem.secondNumber;
    context->trumpCards = CloneExtensionMethods::Clone(m_trumpCardSource.Get(), 3, m_trumpCardLayoutSpacings);
    const auto cards = NumberTrumpCards::FindAllByNumbersUnique(NumberTrumpCards::Load(setupData), context->choiceNumbers);
    // Cards, sprites and numbers are matched by index below, so all three lists must keep the
    // order of choiceNumbers.
    const auto sprites = co_await NumberTrumpCards::LoadSpritesAsync(cards, this);

    std::vector<DropComponent*> drops;
    for (const auto& drop : m_dropComponents) drops.push_back(drop.Get());
    const WorkArea& area = context->scene->WorkArea();
    // For the pick-up callback, which then does not prolong the life of the Context and does
    // nothing once it is gone.
    std::weak_ptr<Context> weak = context;
    // A copy with fixed indexes, used for the loop and for the tutorial's card.
    const std::vector<DraggableSpriteCard*> all = context->trumpCards;
    for (size_t i = 0; i < all.size(); ++i) {
        DraggableSpriteCard* card = all[i];
        const int number = context->choiceNumbers[i];
        // The test looks at the number and not at the slot, because the order of addends does not
        // change the total. For 2 + 3 with a wrong 4, the cards 2 and 3 are accepted by either
        // slot and 4 by none.
        card->Setup<DropComponent>(
            drops, sprites.at(i), [number, a, b](DraggableData<DropComponent>) { return number == a || number == b; },
            [weak, card, number] {
                auto c = weak.lock();
                if (!c) return;
                IHasSortingOrderExtensionMethods::SetSortingOrders(c->trumpCards, card, kDragSortingOrder);
                c->workVoicePlayer->PlayAsync(VoiceUtils::GetVoiceFileName(number), true).Forget();
            },
            // The drops hold the task's state: nothing else keeps it once the set-up has returned.
            {}, [this, context, card](DraggableData<DropComponent> slot) { AnswerAsync(context, slot.Index, card).Forget(); }, {});
        if (DragComponent* drag = card->Drag()) drag->SetWorkArea(area);
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(context->trumpCards);
    const int total = context->problem.resultNumber;
    setupData.SetRowTitle({{"total", std::to_string(total), VoiceUtils::GetVoiceFileName(total)}});
    // The choices are shuffled, so the place of the first addend has to be searched. With 4, 2, 3
    // and a = 2 it is index 1. WithNeighbour puts a in the list, so the search finds it.
    const size_t first = static_cast<size_t>(std::find(context->choiceNumbers.begin(), context->choiceNumbers.end(), a) - context->choiceNumbers.begin());
    // The tutorial is optional; when present it is given a right card and the first slot.
    if (DragTutorial* tutorial = m_dragTutorial.Get()) tutorial->Setup(setupData.IsFirstHalfMissionAndFirstTask(), all.at(first), drops.at(0));
}

Platform::Task<> NumberAdditionTrump5Controller::AnswerAsync(std::shared_ptr<Context> context, int slotIndex, DraggableSpriteCard* card) {
    // Lasts until the coroutine ends: briefly for the first card, through the delay and the
    // scene's answer for the second.
    auto block = TapBlocker::Block("NumberAdditionTrump5.Answer");
    SeTypeExtensionMethods::Play(true);
    // Cuts off the number that began to play when the card was picked up.
    context->workVoicePlayer->Stop();
    // One index selects both the new parent and the checkmark's slot, so the two lists must run in
    // the same order; at() throws if an entry is absent.
    const size_t slot = static_cast<size_t>(slotIndex);
    card->SetSortingOrder(kPlacedSortingOrder);
    // A placed card must not be dropped again, or it would be counted twice and one card could
    // finish the task.
    card->SetCanDrag(false);
    card->GetNode()->SetParent(m_parents.at(slot)->GetNode());
    // Taken off the list so that the next pick-up does not lift this card back to the drag order.
    std::erase(context->trumpCards, card);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(m_dropComponents.at(slot).Get());
    // The first card brings the count to 1 and ends here; the second brings it to 2 and goes on to
    // the answer.
    if (++context->correctCount < 2) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberAdditionTrump::NumberAdditionTrump5
