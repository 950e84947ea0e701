/*
 * Runs a task where three picture cards are dragged onto the three numbers of a subtraction.
 * SetupAsync shuffles the numbers over the cards, gives each card its judge and drop callbacks and
 * unlocks the first card. A right drop starts AnswerAsync, which records the card under its slot
 * and unlocks the next one; the third right drop goes on to the closing playback and the report to
 * the scene. Slot order (left, right, result) and card order in the column are separate indexes,
 * and the shared Context holds both.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractFormula/NumberSubtractFormula3/NumberSubtractFormula3Controller.h"
#include <algorithm>
#include <array>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceNumberTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ComponentExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/SortingGroup.h"
#include "Platform/Tasks/WhenAll.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableData.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractFormula/Common/NumberSubtractFormulaPicks.h"

namespace MyProject::NumberSubtractFormula::NumberSubtractFormula3 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractFormula3Controller, NumberSubtractFormula3Controller);

namespace {
using DropData = DraggableDataCallbacks<DropComponent>;
}  // namespace

// The three arrays are indexed by slot: 0 is the left number, 1 the right number, 2 the result.
// currentIndex instead counts the right drops so far, which is also the index in m_numberCards of
// the card to unlock next. An entry of placedCards is null until a card is dropped there.
struct NumberSubtractFormula3Controller::Context {
    std::array<int, kSlotCount> sampleNumbers{};
    std::array<Platform::TextBase*, kSlotCount> numberTexts{};
    std::array<DraggableNumberSpriteCard*, kSlotCount> placedCards{};
    int currentIndex = 0;
    IWorkMixScene* scene = nullptr;
};

// Unwraps the references in their stored order. That order matters: the position in this list is
// used as the slot number, so it has to match sampleNumbers.
std::vector<DropComponent*> NumberSubtractFormula3Controller::DropComponents() const {
    std::vector<DropComponent*> out;
    for (const auto& drop : m_dropComponents) out.push_back(drop.Get());
    return out;
}

Platform::Task<> NumberSubtractFormula3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberSubtract1PatternMaster row = PickProblem(setupData);
    auto context = std::make_shared<Context>();
    context->sampleNumbers = {row.LeftNumber(), row.RightNumber(), row.ResultNumber()};
    context->numberTexts = {m_leftNumberText.Get(), m_rightNumberText.Get(), m_resultNumberText.Get()};
    context->scene = setupData.WorkMixScene();
    // The shuffle may leave the formula order as it is.
    const std::vector<int> choiceNumbers = Sorvel::EnumerableExtensionMethods::ShuffleSafe(context->sampleNumbers);

    const auto sprite = (co_await CountingChoice::ChoosePictureAsync(this, CountingChoice::PictureSize::SmallWidth)).sprite;
    for (int i = 0; i < kSlotCount; ++i) Sorvel::TextExtensionMethods::SetText(context->numberTexts[i], context->sampleNumbers[i]);

    const std::vector<DropComponent*> drops = DropComponents();
    m_numberCards = CloneExtensionMethods::Clone(m_numberCardSource.Get(), kSlotCount, 1, m_numberCardLayoutSpacings);
    // One card at a time can be dragged. All are locked first, then the front one is opened, and
    // AnswerAsync opens the others in column order.
    for (DraggableNumberSpriteCard* card : m_numberCards) card->SetCanDrag(false);
    m_numberCards.front()->SetCanDrag(true);
    // Card i carries choiceNumbers[i]. Clones that start from one drawing order end up at base,
    // base - 1 and base - 2, so taking off kSlotCount in AnswerAsync puts even the first card,
    // then at base - 3, under the whole column.
    for (size_t i = 0; i < m_numberCards.size(); ++i) {
        DraggableNumberSpriteCard* card = m_numberCards[i];
        const int number = choiceNumbers[i];
        // The judge compares numbers, not slots: for 6 - 3 = 3 either card with three pictures is
        // right on slot 1 and on slot 2. An index outside the slots counts as wrong before the
        // array is read.
        auto isCorrect = DropData::WrapIsCorrect(drops, [number, context](DraggableData<DropComponent> data) {
            return data.Index >= 0 && data.Index < kSlotCount && number == context->sampleNumbers[static_cast<size_t>(data.Index)];
        });
        // The callbacks hold the Context by shared pointer, so it lives on with the cards after
        // SetupAsync has ended.
        auto onCorrect = DropData::WrapAction(drops, [this, card, context](DraggableData<DropComponent> data) {
            AnswerAsync(context, data.Index, card).Forget();
        });
        // Needs its own range check, since an index outside the slots is also judged wrong and has
        // no number text to shake.
        auto onIncorrect = DropData::WrapAction(drops, [context](DraggableData<DropComponent> data) {
            if (data.Index >= 0 && data.Index < kSlotCount)
                TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(context->numberTexts[static_cast<size_t>(data.Index)]->AsComponent());
        });
        card->Setup(number, sprite, std::move(isCorrect), [this, number] { VoiceNumberTypeExtensionMethods::Play(this, number); }, std::move(onCorrect),
                    std::move(onIncorrect));
        // Upper cards draw over lower ones.
        card->SetSortingOrder(card->SortingOrder() - static_cast<int>(i));
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_numberCards);
    setupData.SetRowTitle({});
    // Looks up the slot where the first card fits, for the tutorial to point at. The search can't
    // fail, as the choices are the same three numbers shuffled. For 5 - 2 = 3 with 3 on the first
    // card it gives slot 2; when a number occurs twice, the first slot with it is taken.
    const auto slot = std::find(context->sampleNumbers.begin(), context->sampleNumbers.end(), choiceNumbers.front());
    m_dragTutorial->Setup(setupData.IsFirstHalfMissionAndFirstTask(), m_numberCards.front(), drops.at(static_cast<size_t>(slot - context->sampleNumbers.begin())));
}

// Called once per right drop. The first two calls return before reaching a wait; the third goes on
// to the closing playback. The shared pointer is taken by value so that the Context outlasts the
// waits there.
Platform::Task<> NumberSubtractFormula3Controller::AnswerAsync(std::shared_ptr<Context> context, int slot, DraggableNumberSpriteCard* card) {
    auto block = TapBlocker::Block("NumberSubtractFormula3.Answer");
    SeTypeExtensionMethods::Play(true);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*context->scene);
    // Below the cards still in the column, and placed for good.
    card->SetSortingOrder(card->SortingOrder() - kSlotCount);
    card->SetCanDrag(false);
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(card);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectAll(card);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOutAll(card);
    Platform::Component* text = context->numberTexts.at(static_cast<size_t>(slot))->AsComponent();
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(text);
    SetColorComponentExtensionMethods::MarkAsRed2(text);
    // Filed by slot and not by order of dropping, so the playback finds the left, right and result
    // cards whichever came first.
    context->placedCards.at(static_cast<size_t>(slot)) = card;
    // The count goes up before the test: after the first drop it is 1 and card 1 opens, after the
    // second it is 2 and card 2 opens, after the third it is 3 and the playback starts.
    if (++context->currentIndex < kSlotCount) {
        m_numberCards.at(static_cast<size_t>(context->currentIndex))->SetCanDrag(true);
        co_return;
    }

    const auto left = context->placedCards[0]->SpriteButtons();
    const auto right = context->placedCards[1]->SpriteButtons();
    const auto result = context->placedCards[2]->SpriteButtons();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Reads the formula aloud from left to right, each part waiting for the one before it.
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_leftNumberText->AsComponent(), context->sampleNumbers[0]);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_minusText->AsComponent(), WorkTexts::Shipped("formula.minus").voice);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_rightNumberText->AsComponent(), context->sampleNumbers[1]);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_equalText->AsComponent(), WorkTexts::Shipped("formula.equal").voice);
    // Off the cards' own drawing groups, so the pictures draw by the parent they move to.
    for (DraggableNumberSpriteCard* placed : context->placedCards) Sorvel::ComponentExtensionMethods::RemoveComponents<Platform::SortingGroup>(placed);
    // The pictures of both cards move under one parent, so the taking away plays on them together
    // and apart from their cards.
    for (SpriteButtonWithNumberSimple* picture : left) Sorvel::ComponentExtensionMethods::SetParent(picture, m_leftRightSpriteButtonParent.Get());
    for (SpriteButtonWithNumberSimple* picture : right) Sorvel::ComponentExtensionMethods::SetParent(picture, m_leftRightSpriteButtonParent.Get());
    const int taken = context->sampleNumbers[1];
    // Both sides run at the same time and the count waits for both. For 5 - 2 the number taken is
    // 2: two of the five left pictures go, and so do the two on the right card, which are all it
    // has.
    co_await Platform::WhenAll(SpriteButtonWithNumberSimpleExtensionMethods::PlaySequenceScaleOutAsync(left, this, taken),
                               SpriteButtonWithNumberSimpleExtensionMethods::PlaySequenceScaleOutAsync(right, this, taken, true));
    co_await SpriteButtonWithNumberSimpleExtensionMethods::PlaySequenceFastAllAsync(SpriteButtonWithNumberSimpleExtensionMethods::AsItems(result), this,
                                                                                 SpriteButtonWithNumberSimpleExtensionMethods::AsItems(left));
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_resultNumberText->AsComponent());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Reported at the very end, so the scene hears of the answer after the count and the closing
    // pause.
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberSubtractFormula::NumberSubtractFormula3
