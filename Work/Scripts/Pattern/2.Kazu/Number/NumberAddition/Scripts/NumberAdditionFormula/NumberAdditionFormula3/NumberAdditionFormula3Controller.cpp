/*
 * Builds a drag puzzle from one addition problem. SetupAsync fills the three number texts, clones
 * three cards with the same numbers in shuffled order and wires their drop callbacks; a right drop
 * starts AnswerAsync, which fills the slot and unlocks the next card. Both work on one Context
 * that the callbacks share. Index 0, 1, 2 means left, right, total in the numbers, the texts, the
 * drop components and the placed cards, so these orders must stay in step. The third right drop
 * plays the closing sequence and then reports the answer to the scene.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionFormula/NumberAdditionFormula3/NumberAdditionFormula3Controller.h"
#include <algorithm>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceNumberTypeExtensionMethods.h"
#include "Base/Scripts/System/NumberReading/NumberVoiceConst.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableData.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Utils/StringExtensionMethods.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionSharedSteps.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionFormula/Common/NumberAdditionFormulaPicks.h"

namespace MyProject::NumberAdditionFormula::NumberAdditionFormula3 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionFormula3Controller, NumberAdditionFormula3Controller);

namespace {
// One card and one slot for each number of the formula; it also bounds the drop indexes before
// they subscript the arrays.
constexpr int kCardCount = 3;
using DropData = DraggableDataCallbacks<DropComponent>;
}  // namespace

// State of one task, kept alive by the card callbacks and by any AnswerAsync still running. The
// pointers are borrowed, not owned.
struct NumberAdditionFormula3Controller::Context {
    IWorkMixScene* scene = nullptr;
    std::array<int, kCardCount> sampleNumbers{};
    std::array<Platform::TextBase*, kCardCount> numberTexts{};
    // Indexed by slot, not by the order of the cards; null means the slot is still open.
    std::array<DraggableNumberSpriteCard*, kCardCount> placedCards{};
    // Counts filled slots and so is also the index in m_numberCards of the next card to unlock.
    int placedCount = 0;
};

Platform::Task<> NumberAdditionFormula3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberAddition1PatternMaster problem = PickProblem(setupData);
    auto context = std::make_shared<Context>();
    context->scene = setupData.WorkMixScene();
    context->sampleNumbers = {problem.FirstNumber(), problem.SecondNumber(), problem.ResultNumber()};
    context->numberTexts = {m_leftNumberText.Get(), m_rightNumberText.Get(), m_totalNumberText.Get()};
    // A copy is shuffled so that sampleNumbers keeps its slot order: for 2 + 3 = 5 that stays {2,
    // 3, 5} while the cards may come as {5, 2, 3}.
    std::vector<int> choiceNumbers(context->sampleNumbers.begin(), context->sampleNumbers.end());
    Sorvel::EnumerableExtensionMethods::Shuffle(choiceNumbers);

    // Chosen once before the cards exist, so all three show the same picture.
    const CountingChoice::PictureChoice picture = co_await CountingChoice::ChoosePictureAsync(this);
    for (int i = 0; i < kCardCount; ++i) Sorvel::TextExtensionMethods::SetText(context->numberTexts[static_cast<size_t>(i)], context->sampleNumbers[static_cast<size_t>(i)]);

    std::vector<DropComponent*> drops;
    for (const auto& drop : m_dropComponents) drops.push_back(drop.Get());
    m_numberCards = CloneExtensionMethods::Clone(m_numberCardSource.Get(), kCardCount, 1, m_numberCardLayoutSpacings);
    // One card is in play at a time: all are locked, the front one is opened, and AnswerAsync
    // opens the next after each right drop.
    for (DraggableNumberSpriteCard* card : m_numberCards) card->SetCanDrag(false);
    m_numberCards.front()->SetCanDrag(true);
    for (size_t i = 0; i < m_numberCards.size(); ++i) {
        DraggableNumberSpriteCard* card = m_numberCards[i];
        const int number = choiceNumbers[i];
        // Equal addends fit either slot; a filled slot closes itself.
        auto isCorrect = DropData::WrapIsCorrect(drops, [number, context](DraggableData<DropComponent> data) {
            // The range test must come first, as the index goes straight into the array. With 2 +
            // 3 = 5 the card 3 is right at index 1 and nowhere else.
            return data.Index >= 0 && data.Index < kCardCount && number == context->sampleNumbers[static_cast<size_t>(data.Index)];
        });
        // The drop callback can't wait, so the task is detached; passing the shared_ptr by value
        // keeps the context alive until it ends.
        auto onCorrect = DropData::WrapAction(drops, [this, card, context](DraggableData<DropComponent> data) { AnswerAsync(context, data.Index, card).Forget(); });
        auto onIncorrect = DropData::WrapAction(drops, [context](DraggableData<DropComponent> data) {
            if (data.Index >= 0 && data.Index < kCardCount)
                TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(context->numberTexts[static_cast<size_t>(data.Index)]->AsComponent());
        });
        card->Setup(number, picture.sprite, std::move(isCorrect), [this, number] { VoiceNumberTypeExtensionMethods::Play(this, number); },
                    std::move(onCorrect), std::move(onIncorrect));
        // Each later card goes one step further down: clones that start at order 10 end at 10, 9
        // and 8, so the card in play lies over those waiting.
        card->SetSortingOrder(card->SortingOrder() - static_cast<int>(i));
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_numberCards);
    setupData.SetRowTitle({});
    // The tutorial needs the slot for the front card. With cards {5, 2, 3} and slots {2, 3, 5} the
    // search stops at index 2, the total. It can't miss, since the cards hold the same numbers as
    // the slots.
    const auto target = std::find(context->sampleNumbers.begin(), context->sampleNumbers.end(), choiceNumbers.front());
    m_dragTutorial->Setup(setupData.IsFirstHalfMissionAndFirstTask(), m_numberCards.front(), drops.at(static_cast<size_t>(target - context->sampleNumbers.begin())));
}

// Runs once for each right drop. The first two end after unlocking a card; the third goes on to
// the closing sequence.
Platform::Task<> NumberAdditionFormula3Controller::AnswerAsync(std::shared_ptr<Context> context, int index, DraggableNumberSpriteCard* card) {
    // A local of the coroutine, so it is held across all the awaits below until the task ends.
    auto block = TapBlocker::Block("NumberAdditionFormula3.Answer");
    // Puts the placed card under the ones still waiting: from orders 10, 9 and 8 the cards go to
    // 7, 6 and 5.
    card->SetSortingOrder(card->SortingOrder() - kCardCount);
    NumberAdditionSharedSteps::SettleRightCard(*context->scene, card);
    // Guards the count: a bad index or a filled slot ends here, so placedCount rises once per slot
    // and can't reach three while a placedCards entry is still null. The closing steps dereference
    // all three.
    if (index < 0 || index >= kCardCount || context->placedCards[static_cast<size_t>(index)]) co_return;
    Platform::TextBase* numberText = context->numberTexts[static_cast<size_t>(index)];
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(numberText->AsComponent());
    SetColorComponentExtensionMethods::MarkAsRed2(numberText->AsComponent());
    context->placedCards[static_cast<size_t>(index)] = card;
    // Counted before the test: the first right drop gives 1 and opens card 1, the second gives 2
    // and opens card 2, the third gives 3 and falls through.
    if (++context->placedCount < kCardCount) {
        m_numberCards[static_cast<size_t>(context->placedCount)]->SetCanDrag(true);
        co_return;
    }

    using namespace TweenJumpOneShotExtensionMethods;
    const int total = context->sampleNumbers[2];
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await PlayJumpOneShotAsync(m_leftNumberText->AsComponent(), context->sampleNumbers[0]);
    co_await PlayJumpOneShotAsync(m_plusText->AsComponent(), std::string(NumberVoiceConst::TASU));
    co_await PlayJumpOneShotAsync(m_rightNumberText->AsComponent(), context->sampleNumbers[1]);
    co_await PlayJumpOneShotAsync(m_equalText->AsComponent(), std::string(NumberVoiceConst::HA));

    // Takes the addends' pictures alone, left before right; the total's card keeps its own for the
    // count that follows.
    CountingChoice::Pictures gathered = CountingChoice::Concat({context->placedCards[0]->SpriteButtons(), context->placedCards[1]->SpriteButtons()});
    co_await CountingChoice::GatherAsync(
        this, CountingChoice::GatherInto(m_leftRightSpriteButtonParent.Get(), nullptr, gathered, total, m_gatherColumn, m_gatherLayoutSpacing, m_gatherScale));
    // Has to wait for the gathering above, as it plays the total's pictures together with the
    // gathered ones, which must be in place by then.
    co_await SpriteButtonWithNumberSimpleExtensionMethods::PlaySequenceFastAllAsync(
        SpriteButtonWithNumberSimpleExtensionMethods::AsItems(context->placedCards[2]->SpriteButtons()), this,
        SpriteButtonWithNumberSimpleExtensionMethods::AsItems(gathered));
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_totalNumberText->AsComponent());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Comes last so the scene hears of the answer after the whole sequence has played.
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberAdditionFormula::NumberAdditionFormula3
