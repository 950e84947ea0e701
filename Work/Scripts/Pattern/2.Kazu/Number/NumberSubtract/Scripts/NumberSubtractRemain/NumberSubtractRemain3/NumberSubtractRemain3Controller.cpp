/*
 * Runs a subtraction task in which three shuffled number cards are dragged into the slots of a
 * formula. SetupAsync draws the problem, clones one picture group for each serialized parent and
 * gives cards and drops to NumberCardPile. The callbacks passed there lead a right drop to
 * AnswerAsync and a wrong one to a short reaction of that slot's pictures. Set-up and answers
 * share one Context, whose position counter moves on with each placed card. The explanation and
 * the report to the scene follow once the pile says that the last card is down.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractRemain/NumberSubtractRemain3/NumberSubtractRemain3Controller.h"
#include <algorithm>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/WhenAll.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractLeftNumberPick.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTrump/NumberCardPile.h"

namespace MyProject::NumberSubtractRemain::NumberSubtractRemain3 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractRemain3Controller, NumberSubtractRemain3Controller);

namespace Sprites = SpriteButtonWithNumberSimpleExtensionMethods;

namespace {
constexpr int kPictureColumns = 3;
}

// Two orders live side by side here. The problem's sampleNumbers, groups and placed are indexed by
// slot, while cardNumbers and cards follow the shuffled dealing order, so an index from one side
// must not be used on the other.
struct NumberSubtractRemain3Controller::Context {
    NumberSubtractLeftNumberPick::Problem problem;
    std::vector<int> cardNumbers;
    std::vector<CountingChoice::Pictures> groups;
    std::vector<DraggableNumberCard*> cards;
    // Starts as three null entries: 3 cannot convert to a pointer, so the braces pick the
    // count-and-value constructor and not a two-element list.
    std::vector<DraggableNumberCard*> placed{3, nullptr};
    // Counts the cards placed so far.
    int currentIndex = 0;
    IWorkMixScene* scene = nullptr;
};

Platform::Task<> NumberSubtractRemain3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto context = std::make_shared<Context>();
    context->scene = setupData.WorkMixScene();
    context->problem = NumberSubtractLeftNumberPick::PickNew(setupData);
    // Only the cards get the shuffled order. AnswerAsync speaks slot 0 as firstNumber and slot 1
    // as secondNumber, so sampleNumbers has to stay in formula order.
    context->cardNumbers = Sorvel::EnumerableExtensionMethods::ShuffleSafe(context->problem.sampleNumbers);
    const CountingChoice::PictureChoice picture = co_await CountingChoice::ChoosePictureAsync(this, CountingChoice::PictureSize::SmallWidth);

    const std::vector<int> sampleNumbers = context->problem.sampleNumbers;
    // One group for each parent, parent k showing sampleNumbers[k]. AnswerAsync reads groups 0 to
    // 2, so three parents are needed; a parent beyond the last number makes at() throw.
    for (size_t k = 0; k < m_spriteParents.size(); ++k)
        context->groups.push_back(CountingChoice::ClonePictures(m_spriteButtonSource.Get(), sampleNumbers.at(k), m_spriteParents[k].Get(), kPictureColumns,
                                                       m_spriteButtonLayoutSpacings, picture.sprite));

    // The count of 3 matches the size of Context::placed.
    context->cards = CloneExtensionMethods::Clone(m_numberCardSource.Get(), 3, 1, m_numberCardLayoutSpacings);
    std::vector<DropComponent*> drops;
    for (const auto& drop : m_dropComponents) drops.push_back(drop.Get());
    // The callback for a wrong drop holds the state weakly, so it does not prolong its life, and
    // does nothing once the state is gone.
    std::weak_ptr<Context> weak = context;
    // The drops hold the task's state: nothing else keeps it once the set-up has returned.
    NumberCardPile::Setup(
        context->cards, drops, context->cardNumbers, sampleNumbers, this, context->scene->WorkArea(),
        [this, context](int slot, DraggableNumberCard* card) { AnswerAsync(context, slot, card).Forget(); },
        [weak](int slot) {
            if (auto c = weak.lock()) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(c->groups.at(static_cast<size_t>(slot)), false);
        });
    TweenSequenceInExtensionMethods::TweenSequenceIn(context->cards);
    setupData.SetRowTitle({});
    // Finds the slot of the first card by value, for the tutorial to point at. With sample numbers
    // 7, 3, 4 and 3 on the first card this gives slot 1; when a number occurs twice, as in 6, 3,
    // 3, the first matching slot is taken.
    const size_t slot = static_cast<size_t>(std::find(sampleNumbers.begin(), sampleNumbers.end(), context->cardNumbers.front()) - sampleNumbers.begin());
    if (DragTutorial* tutorial = m_dragTutorial.Get()) tutorial->Setup(setupData.IsFirstHalfMissionAndFirstTask(), context->cards.front(), drops.at(slot));
}

// Started once for each rightly placed card and not awaited by the callback, so everything it
// needs comes in through the shared context, which its parameter keeps alive across the waits.
Platform::Task<> NumberSubtractRemain3Controller::AnswerAsync(std::shared_ptr<Context> context, int slotIndex, DraggableNumberCard* card) {
    // The block is a local of the coroutine, so it lasts through all the waits below and ends on
    // either return.
    auto block = TapBlocker::Block("NumberSubtractRemain3.Answer");
    SeTypeExtensionMethods::Play(true);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*context->scene);
    const size_t slot = static_cast<size_t>(slotIndex);
    NumberCardPile::Place(card);
    context->placed.at(slot) = card;
    for (SpriteButtonWithNumberSimple* picture : context->groups.at(slot)) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectAll(picture);

    // A false result means that cards are still to come, and this call ends there. The counter is
    // raised before the call, so the three cards pass 1, 2 and 3, and only the call that gets true
    // plays the explanation.
    if (!NumberCardPile::UnlockNext(context->cards, ++context->currentIndex)) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    const NumberSubtractLeftNumberPick::Problem& problem = context->problem;
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(context->placed.at(0), problem.firstNumber);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_minusText->AsComponent(), WorkTexts::Shipped("formula.minus").voice);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(context->placed.at(1), problem.secondNumber);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_equalText->AsComponent(), WorkTexts::Shipped("formula.equal").voice);
    // Both groups lose secondNumber pictures at the same time. For 7 - 3 = 4, three go from the
    // group of seven and three from the group of three, which leaves four in group 0 to be counted
    // against the four of group 2 in the next step.
    co_await Platform::WhenAll(Sprites::PlaySequenceScaleOutAsync(context->groups.at(0), this, problem.secondNumber),
                               Sprites::PlaySequenceScaleOutAsync(context->groups.at(1), this, problem.secondNumber, true));
    co_await Sprites::PlaySequenceFastAllAsync(Sprites::AsItems(context->groups.at(2)), this, Sprites::AsItems(context->groups.at(0)));
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(context->placed.at(2));
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Reported last, so that the scene does not move on while the explanation is still playing.
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberSubtractRemain::NumberSubtractRemain3
