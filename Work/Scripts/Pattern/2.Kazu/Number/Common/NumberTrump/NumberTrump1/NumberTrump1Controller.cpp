/*
 * Runs a task in which three picture cards are dragged, one at a time, onto the three numbers of a
 * formula. SetupAsync picks the problem, loads the sprites, clones the cards and wires their
 * callbacks, then returns; from there the drops drive the task. Each right drop goes through
 * AnswerAsync, which frees the next card or, after the third, reads the formula aloud and reports
 * the answer to the scene. Both share one Context, whose lifetime hangs on the callbacks of the
 * cards.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTrump/NumberTrump1/NumberTrump1Controller.h"
#include <algorithm>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/Draggable/ICanDrag.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTrump/NumberTrumpProblem.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTrump/NumberTrumpCards.h"

namespace MyProject::NumberTrump::NumberTrump1 {

PLATFORM_REGISTER_COMPONENT(NumberTrump1Controller, NumberTrump1Controller);

namespace {
// Behind the formula's numbers once placed.
constexpr int kPlacedSortingOrder = -47;
}  // namespace

// The state of one task, made anew by each SetupAsync, so a later set-up does not disturb an
// answer still running on the old one.
struct NumberTrump1Controller::Context {
    NumberTrumpProblem::Problem problem;
    std::vector<int> choiceNumbers;
    std::vector<DraggableSpriteCard*> trumpCards;
    // The number of cards placed so far, and with it the index of the next card to free. Wrong
    // drops leave it alone.
    int currentIndex = 0;
    const char* signKey = "formula.minus";
    IWorkMixScene* scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> workVoicePlayer;
};

Platform::Task<> NumberTrump1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto context = std::make_shared<Context>();
    context->scene = setupData.WorkMixScene();
    context->workVoicePlayer = WorkVoicePlayer::Create(this, context->scene);
    context->problem = NumberTrumpProblem::Pick(setupData);
    context->signKey = NumberTrumpProblem::SignTextKey(setupData);
    // This order rules everything that follows: card i shows sprites[i], stands for
    // choiceNumbers[i] and is the i-th to be freed. The slots keep the order of sampleNumbers.
    context->choiceNumbers = Sorvel::EnumerableExtensionMethods::ShuffleSafe(context->problem.sampleNumbers);
    const auto cards = NumberTrumpCards::FindAllByNumbersUnique(NumberTrumpCards::Load(setupData), context->choiceNumbers);
    const auto sprites = co_await NumberTrumpCards::LoadSpritesAsync(cards, this);

    const std::vector<int>& sampleNumbers = context->problem.sampleNumbers;
    for (size_t i = 0; i < m_numberTexts.size(); ++i) m_numberTexts[i]->SetText(std::to_string(sampleNumbers.at(i)));
    context->trumpCards = CloneExtensionMethods::Clone(m_trumpCardSource.Get(), 3, 1, m_numberCardLayoutSpacings);
    // All cards are locked before the first is freed; AnswerAsync frees the others in turn.
    ICanDragExtensionMethods::SetCanDrag(context->trumpCards, false);
    context->trumpCards.front()->SetCanDrag(true);

    std::vector<DropComponent*> drops;
    for (const auto& drop : m_dropComponents) drops.push_back(drop.Get());
    const WorkArea& area = context->scene->WorkArea();
    // The pick-up callback needs the context only to speak, so it holds it weakly and stays silent
    // once the context is gone.
    std::weak_ptr<Context> weak = context;
    for (size_t i = 0; i < context->trumpCards.size(); ++i) {
        DraggableSpriteCard* card = context->trumpCards[i];
        const int number = context->choiceNumbers[i];
        // Capturing sampleNumbers by value copies the vector although the name is a reference, so
        // the test does not depend on the context. It compares values: with 4, 2, 2 a card of 2 is
        // right on slot 1 and on slot 2.
        card->Setup<DropComponent>(
            drops, sprites.at(i), [number, sampleNumbers](DraggableData<DropComponent> slot) { return number == sampleNumbers.at(static_cast<size_t>(slot.Index)); },
            [weak, number] {
                if (auto c = weak.lock()) c->workVoicePlayer->PlayAsync(VoiceUtils::GetVoiceFileName(number), true).Forget();
            },
            // The drops hold the task's state: nothing else keeps it once the set-up has returned.
            {}, [this, context, card](DraggableData<DropComponent> slot) { AnswerAsync(context, slot.Index, card).Forget(); },
            [this](DraggableData<DropComponent> slot) {
                TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(m_numberTexts.at(static_cast<size_t>(slot.Index))->AsComponent());
            });
        // Each later card lies one order lower, so the card that can be dragged is on top.
        card->SetSortingOrder(card->SortingOrder() - static_cast<int>(i));
        if (DragComponent* drag = card->Drag()) drag->SetWorkArea(area);
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(context->trumpCards);
    setupData.SetRowTitle({});
    // The tutorial needs the slot that the first free card belongs to. The choices are a shuffle
    // of sampleNumbers, so the search finds one; with 4, 2, 2 and a first card of 2 it is slot 1.
    const size_t slot = static_cast<size_t>(std::find(sampleNumbers.begin(), sampleNumbers.end(), context->choiceNumbers.front()) - sampleNumbers.begin());
    if (DragTutorial* tutorial = m_dragTutorial.Get())
        tutorial->Setup(setupData.IsFirstHalfMissionAndFirstTask(), context->trumpCards.front(), drops.at(slot));
}

// Started without being awaited, so it takes the context by value: its own share keeps the state
// alive across every suspension.
Platform::Task<> NumberTrump1Controller::AnswerAsync(std::shared_ptr<Context> context, int slotIndex, DraggableSpriteCard* card) {
    // A local of the coroutine, so it lasts until the coroutine ends: briefly for the first two
    // cards, through the whole explanation for the third.
    auto block = TapBlocker::Block("NumberTrump1.Answer");
    SeTypeExtensionMethods::Play(true);
    // The number spoken at pick-up may still be playing when the card lands.
    context->workVoicePlayer->Stop();
    const size_t slot = static_cast<size_t>(slotIndex);
    card->SetSortingOrder(kPlacedSortingOrder);
    card->SetCanDrag(false);
    // The parent follows the slot that was hit, not the card's place in the pile, since equal
    // numbers may go to either slot.
    card->GetNode()->SetParent(m_parents.at(slot)->GetNode());
    const Platform::Component* numberText = m_numberTexts.at(slot)->AsComponent();
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(numberText);
    SetColorComponentExtensionMethods::MarkAsRed2(numberText);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(m_dropComponents.at(slot).Get());

    // The first two right drops make the index 1 and 2 and free that card. The third makes it 3,
    // past the last card, and falls through to the explanation.
    if (++context->currentIndex <= 2) {
        context->trumpCards.at(static_cast<size_t>(context->currentIndex))->SetCanDrag(true);
        co_return;
    }
    co_await WorkMixConst::DelayCorrectSeconds(this);
    const NumberTrumpProblem::Problem& problem = context->problem;
    // Not awaited, so the panel hops together with its number; the awaited text after it sets the
    // pace. The second number below works the same way.
    TweenJumpOneShotExtensionMethods::PlayJumpOneShot(m_parents.at(0).Get());
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_leftNumberText->AsComponent(), problem.firstNumber);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_symbolText->AsComponent(), WorkTexts::Shipped(context->signKey).voice);
    TweenJumpOneShotExtensionMethods::PlayJumpOneShot(m_parents.at(1).Get());
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_rightNumberText->AsComponent(), problem.secondNumber);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_equalText->AsComponent(), WorkTexts::Shipped("formula.equal").voice);
    // Both effects run while the result is spoken, and only the voice is awaited.
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_parents.at(2).Get());
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_totalNumberText->AsComponent());
    co_await context->workVoicePlayer->PlayAsync(VoiceUtils::GetVoiceFileName(problem.resultNumber), false);

    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Reached once per task, after the third card and the full reading, so the scene does not move
    // on while the formula is still being spoken.
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberTrump::NumberTrump1
