/*
 * Runs an addition as a drag puzzle: three number cards are offered, and the two addends must be
 * dropped on two areas, in either order. Setup clones the cards and gives each one a correctness
 * test and a drop callback that share one Context. AnswerAsync runs for each right drop, records
 * the card by area, and returns early until both areas are filled. The second card then starts the
 * gathering, the count and the answer. The order of the drop areas matters, since their index is
 * also the slot in placedCards.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore14/NumberAdditionCore14Controller.h"
#include <algorithm>
#include <array>
#include <string>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceNumberTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableData.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Utils/StringExtensionMethods.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionSharedSteps.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionRowPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionChoiceNumbers.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"

namespace MyProject::NumberAdditionCore::NumberAdditionCore14 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionCore14Controller, NumberAdditionCore14Controller);

namespace {
constexpr int kCardCount = 3;
using DropData = DraggableDataCallbacks<DropComponent>;
}  // namespace

// State shared by the card callbacks of one problem. placedCount equals the number of filled slots
// in placedCards, and a slot is written once and never cleared.
struct NumberAdditionCore14Controller::Context {
    std::array<int, 2> sampleNumbers{};
    IWorkMixScene* scene = nullptr;
    std::array<DraggableNumberSpriteCard*, 2> placedCards{};
    int placedCount = 0;
    int totalNumber = 0;
    NumberEffectSpeedType numberEffectSpeedType{};
};

// Builds a new list of unowned pointers on each call, in the order of the serialized field. That
// order gives the areas their indices, of which AnswerAsync accepts 0 and 1.
std::vector<DropComponent*> NumberAdditionCore14Controller::DropComponents() const {
    std::vector<DropComponent*> out;
    for (const auto& drop : m_dropComponents) out.push_back(drop.Get());
    return out;
}

std::vector<int> NumberAdditionCore14Controller::ChoiceNumbers(const WorkRow& row, const WorkNumberAddition1PatternMaster& problem) {
    const int below = row.Int("choices_below");
    // The row's bound is exclusive, so one less is passed as the highest number: "choices_below"
    // of 11 passes 10.
    return NumberAdditionChoiceNumbers::AddendsAndNeighbour(problem.LeftNumber(), problem.RightNumber(), below - 1);
}

Platform::Task<> NumberAdditionCore14Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    return NumberAdditionRowPicker::SetupWithChoicesAsync(*this, setupData);
}

Platform::Task<> NumberAdditionCore14Controller::SetupAsync(const WorkMixPatternSetupData& setupData,
                                                            const WorkNumberAddition1PatternMaster& patternMaster,
                                                            const std::vector<int>& choiceNumbers, NumberEffectSpeedType numberEffectSpeedType) {
    // A copy: the caller's record need not outlive the picture load.
    const WorkMixPatternSetupData data = setupData;
    // Checked before anything is loaded or cloned, because the loop below reads one choice per
    // card. Two choices throw; a fourth would be ignored.
    if (choiceNumbers.size() < kCardCount) throw Platform::ArgumentException("three choices are needed");
    auto context = std::make_shared<Context>();
    context->sampleNumbers = {patternMaster.LeftNumber(), patternMaster.RightNumber()};
    context->scene = setupData.WorkMixScene();
    context->totalNumber = patternMaster.TotalNumber();
    context->numberEffectSpeedType = numberEffectSpeedType;

    const CountingChoice::PictureChoice picture = co_await CountingChoice::ChoosePictureAsync(this);
    const std::vector<DropComponent*> drops = DropComponents();
    m_numberCards = CloneExtensionMethods::Clone(m_numberCardSource.Get(), kCardCount, m_numberCardLayoutSpacings);
    for (size_t i = 0; i < m_numberCards.size(); ++i) {
        DraggableNumberSpriteCard* card = m_numberCards[i];
        const int number = choiceNumbers[i];
        // The test looks only at the number, not at the area, which is what allows either order.
        // For 2 + 3, cards 2 and 3 pass on both areas and a 4 fails on both. For 3 + 3 only cards
        // showing 3 pass.
        auto isCorrect = DropData::WrapIsCorrect(drops, [number, context](DraggableData<DropComponent>) {
            return number == context->sampleNumbers[0] || number == context->sampleNumbers[1];
        });
        // The callback cannot await, so the answer task is started and detached. Capturing the
        // context by value keeps the state alive for that task.
        auto onCorrect = DropData::WrapAction(drops, [this, card, context](DraggableData<DropComponent> data) {
            AnswerAsync(context, data.Index, card).Forget();
        });
        card->Setup(number, picture.sprite, std::move(isCorrect),
                    [this, card, number] {
                        // The list is read through the member when the callback runs, not when it
                        // is made, so it covers all three cards and not just those set up so far.
                        IHasSortingOrderExtensionMethods::SetSortingOrders(m_numberCards, card, DraggableCardBase::ROW_SORTING_ORDER);
                        VoiceNumberTypeExtensionMethods::Play(this, number);
                    },
                    std::move(onCorrect));
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_numberCards);

    data.SetRowTitle({{"total", std::to_string(context->totalNumber), VoiceUtils::GetVoiceFileName(context->totalNumber)}});
    // The drag hint uses the card showing the left addend and the first area. The search stops at
    // kCardCount because later choices have no card. With choices 4, 2, 3 and a left addend of 2,
    // the second card is used. If no card matches or there is no area, the hint is not set up.
    const auto hinted = std::find(choiceNumbers.begin(), choiceNumbers.begin() + kCardCount, context->sampleNumbers[0]);
    if (hinted != choiceNumbers.begin() + kCardCount && !drops.empty())
        m_dragTutorial->Setup(data.IsFirstHalfMissionAndFirstTask(), m_numberCards[static_cast<size_t>(hinted - choiceNumbers.begin())], drops[0]);
}

// Called once per right drop; wrong cards are already turned away by the isCorrect test.
Platform::Task<> NumberAdditionCore14Controller::AnswerAsync(std::shared_ptr<Context> context, int dropIndex, DraggableNumberSpriteCard* card) {
    auto block = TapBlocker::Block("NumberAdditionCore14.Answer");
    // A placed card stays: counted once, on the area it was dropped on.
    NumberAdditionSharedSteps::SettleRightCard(*context->scene, card);
    // The range is tested first, so the array is read only at 0 or 1. An area that is already
    // filled keeps its first card and the count does not move.
    if (dropIndex < 0 || dropIndex >= 2 || context->placedCards[static_cast<size_t>(dropIndex)]) co_return;
    context->placedCards[static_cast<size_t>(dropIndex)] = card;
    // The first card raises the count to 1 and stops here; the second raises it to 2 and goes on.
    // Since two slots allow no third increment, the ending runs at most once.
    if (++context->placedCount < 2) co_return;

    std::vector<SpriteButtonWithNumberSimple*> gathered;
    // Pictures are collected by area, not by the time of the drop: those on area 0 come first even
    // if area 1 was filled earlier.
    for (DraggableNumberSpriteCard* placed : context->placedCards)
        gathered.insert(gathered.end(), placed->SpriteButtons().begin(), placed->SpriteButtons().end());
    // The list is moved in, so gathered must not be used afterwards. The tap block stays alive
    // until this await is over.
    co_await NumberAdditionSharedSteps::GatherCountAndAnswerAsync(
        this, context->scene, std::move(gathered),
        {m_tweenFadeInOneShot.Get(), nullptr, context->totalNumber, m_correctSpriteButtonColumn, m_correctSpriteButtonLayoutSpacing,
         m_correctSpriteButtonScale, context->numberEffectSpeedType});
}

}  // namespace MyProject::NumberAdditionCore::NumberAdditionCore14
