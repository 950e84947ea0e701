/*
 * Runs a drag question in which number cards are matched to three groups of pictures. The groups,
 * boxes and placed cards share one index, running total, left part, right part, while the column
 * of cards is shuffled. SetupAsync clones the groups and opens only the first card; AnswerAsync
 * records a right drop and opens the next card, or after the third starts the shared replay. In
 * that replay the pictures come from the groups and the dropped cards serve as the hopping
 * numbers.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDecompose/Scripts/NumberDecompose13/NumberDecompose13Controller.h"
#include <algorithm>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceNumberTypeExtensionMethods.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDecompose/Scripts/Common/NumberDecomposeCards.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDecompose/Scripts/Common/NumberDecomposePick.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDecompose/Scripts/Common/NumberDecomposeReplay.h"

namespace MyProject::NumberDecompose::NumberDecompose13 {

PLATFORM_REGISTER_COMPONENT(NumberDecompose13Controller, NumberDecompose13Controller);


namespace {
// Used both for cloning the groups and for the gathering places, so the gathered parts keep the
// column count of the groups they came from.
constexpr int kGroupColumns = 3;
// Exceeds the largest offset in the column, 2, so the first card goes from 0 to -3 when placed,
// below the last waiting card at -2.
constexpr int kLowerPlacedCard = 3;
const Platform::Component* Of(const Platform::Ref<Platform::TextBase>& text) { return text ? text->AsComponent() : nullptr; }
}  // namespace

// The caller must keep setupData alive past the await on the picture, since the row title and the
// tutorial flag are read from it afterwards.
Platform::Task<> NumberDecompose13Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberAddition1PatternMaster split = PickSplit2(setupData);
    // The loop below indexes the parents from 0 to 2, one for each entry of samples.
    if (m_spriteParents.size() != 3) throw Platform::InvalidOperationException("decompose 13: the template needs three groups");
    auto context = std::make_shared<AnswerContext>();
    context->samples = {split.TotalNumber(), split.LeftNumber(), split.RightNumber()};
    context->workMixScene = setupData.WorkMixScene();
    context->voices = NumberDecomposeReplay::SignVoicesOf(setupData.Row());
    const std::vector<DropComponent*> boxes = NumberDecomposeCards::Targets(m_dropComponents, 3, "decompose 13");

    const CountingChoice::PictureChoice picture = co_await CountingChoice::ChoosePictureAsync(this, CountingChoice::PictureSize::SmallWidth);
    // May come out in box order: the first card then belongs on the total, which is fine.
    const std::vector<int> numbers = Sorvel::EnumerableExtensionMethods::ShuffleSafe(std::vector<int>(context->samples.begin(), context->samples.end()));
    // Group i gets samples[i] pictures under parent i. For 5 split into 2 and 3 that makes groups
    // of 5, 2 and 3, all with the same picture.
    for (size_t i = 0; i < 3; ++i)
        context->groups[i] = CountingChoice::ClonePictures(m_spriteButtonSource.Get(), context->samples[i], m_spriteParents[i].Get(), kGroupColumns,
                                                  m_spriteButtonLayoutSpacings, picture.sprite);

    // Three cards in one column, hence no horizontal spacing.
    context->cards = CloneExtensionMethods::Clone(m_numberCardSource.Get(), 3, 1, glm::vec2(0.0f, m_numberCardLayoutSpacings));
    const WorkArea& area = context->workMixScene->WorkArea();
    std::weak_ptr<AnswerContext> weak = context;
    for (size_t k = 0; k < context->cards.size(); ++k) {
        DraggableNumberCard* card = context->cards[k];
        const int number = numbers[k];
        // The card is given the whole list of boxes and hands back an Index into it. That Index
        // goes straight into samples and groups, so boxes must keep their order.
        card->Setup<DropComponent>(
            boxes, number,
            [weak, number](DraggableData<DropComponent> data) {
                // Equal parts are interchangeable: with samples 6, 3, 3, a card of 3 matches index
                // 1 as well as index 2. An expired context gives false.
                auto c = weak.lock();
                return c && number == c->samples[static_cast<size_t>(data.Index)];
            },
            [this, number] { VoiceNumberTypeExtensionMethods::Play(this, number); },
            [this, context, card](DraggableData<DropComponent> data) { AnswerAsync(context, data.Index, card).Forget(); },
            [weak](DraggableData<DropComponent> data) {
                // The pictures of the box that was tried show the mistake, not the card; nothing
                // plays once the context is gone.
                if (auto c = weak.lock()) TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(c->groups[static_cast<size_t>(data.Index)]);
            });
        // Offsets 0, -1 and -2 down the column put the card whose turn comes first above the
        // others where they overlap.
        card->SetSortingOrder(card->SortingOrder() - static_cast<int>(k));
        card->SetCanDrag(k == 0);
        if (DragComponent* drag = card->Drag()) drag->SetWorkArea(area);
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(context->cards);
    setupData.SetRowTitle({});
    // The first card's number comes from samples, so the search succeeds. If both parts are equal,
    // it stops at the left part's box.
    const auto box = std::find(context->samples.begin(), context->samples.end(), numbers.front());
    if (DragTutorial* tutorial = m_dragTutorial.Get())
        tutorial->Setup(setupData.IsFirstHalfMissionAndFirstTask(), context->cards.front(), boxes[static_cast<size_t>(box - context->samples.begin())]);
}

Platform::Task<> NumberDecompose13Controller::AnswerAsync(std::shared_ptr<AnswerContext> context, int index, DraggableNumberCard* card) {
    IWorkMixScene& scene = *context->workMixScene;
    // Kept for the life of the coroutine: released at the early return after the first and second
    // drop, and after the replay on the third.
    auto block = NumberDecomposeCards::TakeRightCard(scene, card);
    card->SetSortingOrder(card->SortingOrder() - kLowerPlacedCard);
    const size_t i = static_cast<size_t>(index);
    context->placed[i] = card;
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(context->groups[i]);
    // The cards unlock strictly in column order, one after each right drop.
    if (++context->placedCount < 3) {
        // The count has just been raised, so it already names the next card: 1 after the first
        // drop, 2 after the second. At 3 the branch is skipped, which keeps the index inside the
        // list.
        context->cards[static_cast<size_t>(context->placedCount)]->SetCanDrag(true);
        co_return;
    }

    NumberDecomposeReplay::Replay replay;
    // A copy, so the context keeps its own lists while the replay is moved into PlayAsync below.
    replay.groups = context->groups;
    // Taken by box, so the hops run total, left, right even if the total's card was dropped last.
    replay.hops = {context->placed[0], context->placed[1], context->placed[2]};
    replay.equalText = Of(m_equalText);
    replay.andText = Of(m_andText);
    replay.voices = context->voices;
    replay.gatherParent = m_leftRightSpriteButtonParent.Get();
    // As many places as the total, because the pictures of both parts end up here: 2 and 3
    // pictures need five places.
    replay.gatherTargets = LayoutPositionCalculator::GetPositions(context->samples[0], kGroupColumns, m_spriteButtonLayoutSpacings);
    // The scene is passed along and not told of the answer here, so the end of the question is
    // left to the replay.
    co_await NumberDecomposeReplay::PlayAsync(this, scene, std::move(replay));
}

}  // namespace MyProject::NumberDecompose::NumberDecompose13
