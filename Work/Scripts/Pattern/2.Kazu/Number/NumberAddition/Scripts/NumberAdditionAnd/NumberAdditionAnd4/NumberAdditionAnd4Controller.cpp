/*
 * Builds a task of three picture groups, three slots and three number cards, then reacts to the
 * drops. Setup picks the problem, clones pictures and cards, and gives each card callbacks that
 * share one Context. Cards are freed one at a time: each right drop runs AnswerAsync, which fills
 * a slot and frees the next card. The third right drop plays the closing count, merges the left
 * and right groups and reports the answer to the scene.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionAnd/NumberAdditionAnd4/NumberAdditionAnd4Controller.h"
#include <algorithm>
#include "Base/Master/AdditionWorkMaster/Master/Generated/Scripts/Runtime/WorkNumberAdditionTaskMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceNumberTypeExtensionMethods.h"
#include "Base/Scripts/System/NumberReading/NumberVoiceConst.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableData.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionSharedSteps.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionProblemPicker.h"

namespace MyProject::NumberAdditionAnd::NumberAdditionAnd4 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionAnd4Controller, NumberAdditionAnd4Controller);

namespace {
// Slots, groups and sample numbers share one index: 0 is left, 1 is right and 2 is the total.
constexpr int kSlotCount = 3;
constexpr int kColumns = 3;
using DropData = DraggableDataCallbacks<DropComponent>;
}  // namespace

// State of one task, shared by the card callbacks and AnswerAsync. It is held by shared_ptr
// because the callbacks run after SetupAsync has returned.
struct NumberAdditionAnd4Controller::Context {
    IWorkMixScene* scene = nullptr;
    // In slot order and never shuffled: 1 + 2 gives {1, 2, 3}.
    std::array<int, kSlotCount> sampleNumbers{};
    std::array<CountingChoice::Pictures, kSlotCount> spriteButtonsArray;
    // Null while the slot is empty, so an entry also serves as the mark that its slot is filled.
    std::array<DraggableNumberCard*, kSlotCount> correctNumberCards{};
    // The number of filled slots, and so also the index in m_numberCards of the next card to free.
    int currentIndex = 0;
};

Platform::Task<> NumberAdditionAnd4Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    WorkRowTables& tables = setupData.Tables();
    const WorkNumberAddition1PatternMaster problem = NumberAdditionProblemPicker::Pick(
        tables.Get<WorkNumberAddition1Master>("tasks").All(), tables.GetObject<WorkNumberAddition1PatternMasterTableObject>("problems"), setupData.TaskId());
    auto context = std::make_shared<Context>();
    context->scene = setupData.WorkMixScene();
    context->sampleNumbers = {problem.LeftNumber(), problem.RightNumber(), problem.TotalNumber()};
    // A separate copy is shuffled for the cards, as the slot checks depend on the order of
    // sampleNumbers.
    std::vector<int> choiceNumbers(context->sampleNumbers.begin(), context->sampleNumbers.end());
    Sorvel::EnumerableExtensionMethods::Shuffle(choiceNumbers);

    const CountingChoice::PictureChoice picture = co_await CountingChoice::ChoosePictureAsync(this);
    // Each group shows as many pictures as its slot's number, all with the one sprite chosen
    // above; fewer than three parents makes at() throw.
    for (size_t i = 0; i < kSlotCount; ++i)
        context->spriteButtonsArray[i] = CountingChoice::ClonePictures(m_spriteButtonSource.Get(), context->sampleNumbers[i], m_spriteParents.at(i).Get(), kColumns,
                                                              m_spriteButtonLayoutSpacings, picture.sprite);

    std::vector<DropComponent*> drops;
    for (const auto& drop : m_dropComponents) drops.push_back(drop.Get());
    m_numberCards = CloneExtensionMethods::Clone(m_numberCardSource.Get(), kSlotCount, 1, m_numberCardLayoutSpacings);
    // Only the first card can be dragged at the start; AnswerAsync frees the others in list order,
    // one for each slot filled.
    for (DraggableNumberCard* card : m_numberCards) card->SetCanDrag(false);
    m_numberCards.front()->SetCanDrag(true);
    for (size_t i = 0; i < m_numberCards.size(); ++i) {
        DraggableNumberCard* card = m_numberCards[i];
        const int number = choiceNumbers[i];
        // A number that is in two slots (2 + 2 = 4) fits either; a filled slot closes itself.
        auto isCorrect = DropData::WrapIsCorrect(drops, [number, context](DraggableData<DropComponent> data) {
            // The number is compared, not the card, and an index outside 0 to 2 counts as wrong.
            return data.Index >= 0 && data.Index < kSlotCount && number == context->sampleNumbers[static_cast<size_t>(data.Index)];
        });
        // The callback does not wait for the answer, so the task is started and let go; the
        // context it is given keeps the shared state alive.
        auto onCorrect = DropData::WrapAction(drops, [this, card, context](DraggableData<DropComponent> data) { AnswerAsync(context, data.Index, card).Forget(); });
        // A wrong drop only marks the pictures of the slot that was hit; the count does not move,
        // so the same card remains the one to place.
        auto onIncorrect = DropData::WrapAction(drops, [context](DraggableData<DropComponent> data) {
            if (data.Index >= 0 && data.Index < kSlotCount)
                TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(context->spriteButtonsArray[static_cast<size_t>(data.Index)], false);
        });
        card->Setup(number, std::move(isCorrect), [this, number] { VoiceNumberTypeExtensionMethods::Play(this, number); }, std::move(onCorrect),
                    std::move(onIncorrect));
        // Gives the cards falling sorting orders: from a common 10 they become 10, 9 and 8.
        card->SetSortingOrder(card->SortingOrder() - static_cast<int>(i));
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_numberCards);
    setupData.SetRowTitle({});
    // Finds the slot the first card belongs to for the tutorial. The card numbers are a shuffle of
    // sampleNumbers, so there is always a match; for 2 + 2 = 4 with a 2 on top it is the left
    // slot.
    const auto target = std::find(context->sampleNumbers.begin(), context->sampleNumbers.end(), choiceNumbers.front());
    m_dragTutorial->Setup(setupData.IsFirstHalfMissionAndFirstTask(), m_numberCards.front(),
                          drops.at(static_cast<size_t>(target - context->sampleNumbers.begin())));
}

// Handles one right drop. The context is taken by value so that this coroutine, which nobody
// awaits, holds its own share of it across the waits.
Platform::Task<> NumberAdditionAnd4Controller::AnswerAsync(std::shared_ptr<Context> context, int index, DraggableNumberCard* card) {
    // Kept until the coroutine ends, which is at once on the early returns but after the whole
    // closing sequence on the third card.
    auto block = TapBlocker::Block("NumberAdditionAnd4.Answer");
    // Takes off the full number of cards, so a placed card goes below those still waiting: of 10,
    // 9 and 8, the first becomes 7.
    card->SetSortingOrder(card->SortingOrder() - kSlotCount);
    NumberAdditionSharedSteps::SettleRightCard(*context->scene, card);
    // A slot that is already filled must not count again, or the closing sequence would start with
    // another slot empty and its card null.
    if (index < 0 || index >= kSlotCount || context->correctNumberCards[static_cast<size_t>(index)]) co_return;
    context->correctNumberCards[static_cast<size_t>(index)] = card;
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectAll(context->spriteButtonsArray[static_cast<size_t>(index)]);
    // After the first right drop the count is 1 and card 1 is freed; at 3 no card is left and the
    // closing sequence follows.
    if (++context->currentIndex < kSlotCount) {
        m_numberCards[static_cast<size_t>(context->currentIndex)]->SetCanDrag(true);
        co_return;
    }

    using namespace TweenJumpOneShotExtensionMethods;
    using namespace SpriteButtonWithNumberSimpleExtensionMethods;
    const CountingChoice::Pictures& left = context->spriteButtonsArray[0];
    const CountingChoice::Pictures& right = context->spriteButtonsArray[1];
    for (const auto& player : m_correctPlayers) CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(player.Get());
    // One place for each picture of the merged group: for 2 + 3 = 5, five places for the two and
    // three pictures gathered below.
    const std::vector<glm::vec2> merged = CountingChoice::GatherTargets(context->sampleNumbers[2], kColumns, m_spriteButtonLayoutSpacings);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The formula is played from left to right: left pictures, their card, plus, right pictures,
    // their card, equals. Each step is awaited so that the next starts after it.
    co_await PlaySequenceFastAsync(AsItems(left), this);
    co_await PlayJumpOneShotAsync(context->correctNumberCards[0]);
    co_await PlayJumpOneShotAsync(m_plusText->AsComponent(), std::string(NumberVoiceConst::TASU));
    co_await PlaySequenceFastAsync(AsItems(right), this);
    co_await PlayJumpOneShotAsync(context->correctNumberCards[1]);
    co_await PlayJumpOneShotAsync(m_equalText->AsComponent(), std::string(NumberVoiceConst::HA));
    TweenFadeOutOneShotExtensionMethods::PlayFadeOutAll(m_toText->AsComponent());
    // Both groups have played once and will play again beside the total, so they are readied in
    // between.
    ReadySequence(AsItems(left));
    ReadySequence(AsItems(right));
    // The left pictures join the right group's parent where they stand, then both glide into one grid.
    CountingChoice::Gather gather;
    gather.parent = m_spriteParents.at(1).Get();
    gather.pictures = CountingChoice::Concat({left, right});
    gather.targets = merged;
    co_await CountingChoice::GatherAsync(this, gather);
    // The total's pictures and the merged ones run in the same call, which shows that both groups
    // have the same count.
    co_await PlaySequenceFastAllAsync(AsItems(context->spriteButtonsArray[2]), this, AsItems(gather.pictures));
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(context->correctNumberCards[2]);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Comes last, so the scene hears of the answer only after the closing sequence; just the third
    // filled slot leads here.
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberAdditionAnd::NumberAdditionAnd4
