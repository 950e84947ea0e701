/*
 * Runs a task in which two kinds of pictures lie mixed in a grid and the card with each kind's
 * count belongs on that kind's box. Setup picks the split, the pictures and the three card
 * numbers, then gives each card callbacks that share one AnswerContext. A right drop enters
 * AnswerAsync, which records the card; the second one sorts the pictures by kind, counts them and
 * reports the answer to the scene. Index 0 stands for the first kind and index 1 for the second
 * throughout: in the numbers, the picture groups, the boxes and the placed cards.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDecompose/Scripts/NumberDecompose14/NumberDecompose14Controller.h"
#include <algorithm>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceNumberTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDecompose/Scripts/Common/NumberDecomposeMix.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDecompose/Scripts/Common/NumberDecomposeCards.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDecompose/Scripts/Common/NumberDecomposePick.h"

namespace MyProject::NumberDecompose::NumberDecompose14 {

PLATFORM_REGISTER_COMPONENT(NumberDecompose14Controller, NumberDecompose14Controller);


namespace {
constexpr int kPictureColumns = 5;
constexpr int kCardColumns = 2;
}  // namespace

// Keeps both counts as cards even when they are equal, so a split of 2 and 2 gives two cards with
// 2 and one other.
std::vector<int> CardNumbers(int totalNumber, int firstCount, int secondCount) {
    // The search below would find nothing for these totals: with 2 its range is empty, and with 3
    // it holds just 1, which is already one of the parts.
    if (totalNumber == 2 || totalNumber == 3) return Sorvel::EnumerableExtensionMethods::ShuffleSafe(std::vector<int>{1, 1, 2});
    std::vector<int> others;
    // Candidates run from 1 to total - 2, capped at 9, without the two counts. A total of 7 split
    // into 3 and 4 tries 1 to 5 and keeps 1, 2 and 5.
    for (int n = 1; n <= 9 && n < totalNumber - 1; ++n)
        if (n != firstCount && n != secondCount) others.push_back(n);
    // Parts that add up to a total of 4 or more always leave a candidate; a total below 2 ends
    // here, before a random pick from an empty list.
    if (others.empty())
        throw Platform::InvalidOperationException("decompose 14: no third card beside " + std::to_string(firstCount) + " and " + std::to_string(secondCount));
    const int other = Sorvel::EnumerableExtensionMethods::ElementAtRandom(others);
    return Sorvel::EnumerableExtensionMethods::ShuffleSafe(std::vector<int>{firstCount, secondCount, other});
}

// Everything that can reject the template or the numbers comes before the pictures and cards are
// cloned, so a failed setup leaves no half-built grid.
Platform::Task<> NumberDecompose14Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberAddition1PatternMaster split = PickSplit2(setupData, SplitRule::BothPartsFromOne);
    // Both entries are indexed directly further down, so the count must be exactly two; an entry
    // that is null is merely skipped.
    if (m_spriteRenderers.size() != 2) throw Platform::InvalidOperationException("decompose 14: the template needs two kind marks");
    auto context = std::make_shared<AnswerContext>();
    const int a = split.LeftNumber(), b = split.RightNumber(), total = split.TotalNumber();
    context->numbers = {a, b};
    context->workMixScene = setupData.WorkMixScene();
    const std::vector<DropComponent*> boxes = NumberDecomposeCards::Targets(m_dropComponents, 2, "decompose 14");

    // Two picks of unused groups: the second can never be the first's group.
    const CountingChoice::PictureChoice first = co_await CountingChoice::ChoosePictureAsync(this, CountingChoice::PictureSize::SmallWidth);
    const CountingChoice::PictureChoice second = co_await CountingChoice::ChoosePictureAsync(this, CountingChoice::PictureSize::SmallWidth);
    const std::vector<int> numbers = CardNumbers(total, a, b);

    // The ordered places are kept in the context because AnswerAsync moves the pictures onto them
    // at the end; the mixed order serves the start alone.
    context->plainPlaces = LayoutPositionCalculator::GetPositions(total, kPictureColumns, m_spriteButtonLayoutSpacing);
    const std::vector<glm::vec2> mixed = PlacesByKind(context->plainPlaces, MixedKinds(a, b));
    const CountingChoice::Pictures pictures = CountingChoice::ClonePictures(m_spriteButtonSource.Get(), total, m_spriteButtonParent.Get(), kPictureColumns,
                                                          m_spriteButtonLayoutSpacing, first.sprite);
    // Pictures are grouped by index: with a = 2 and b = 3, pictures 0 and 1 are the first kind and
    // 2 to 4 the second. All were cloned with the first sprite, so the second group gets its own
    // here. The grid position from cloning is replaced by the mixed one.
    for (size_t i = 0; i < pictures.size(); ++i) {
        pictures[i]->GetNode()->SetLocalPosition(glm::vec3(mixed[i], 0.0f));
        if (static_cast<int>(i) < a) context->kinds[0].push_back(pictures[i]);
        else {
            pictures[i]->Setup(second.sprite, {});
            context->kinds[1].push_back(pictures[i]);
        }
    }
    if (auto* mark = m_spriteRenderers[0].Get()) mark->SetSprite(first.sprite);
    if (auto* mark = m_spriteRenderers[1].Get()) mark->SetSprite(second.sprite);

    context->cards = CloneExtensionMethods::Clone(m_numberCardSource.Get(), static_cast<int>(numbers.size()), kCardColumns, m_numberCardLayoutSpacings);
    const WorkArea& area = context->workMixScene->WorkArea();
    // The right-drop callback below captures the context itself and so keeps it alive after setup
    // returns. The other callbacks lock this weak pointer and do nothing, or answer false, once
    // the context is gone.
    std::weak_ptr<AnswerContext> weak = context;
    for (size_t k = 0; k < context->cards.size(); ++k) {
        DraggableNumberCard* card = context->cards[k];
        const int number = numbers[k];
        card->Setup<DropComponent>(
            boxes, number,
            [weak, number](DraggableData<DropComponent> data) {
                auto c = weak.lock();
                // The number is compared, not the card, so with two equal counts either of the
                // equal cards fits either box.
                return c && number == c->numbers[static_cast<size_t>(data.Index)];
            },
            [this, weak, card, number] {
                if (auto c = weak.lock()) IHasSortingOrderExtensionMethods::SetSortingOrders(c->cards, card, DraggableCardBase::ROW_SORTING_ORDER);
                VoiceNumberTypeExtensionMethods::Play(this, number);
            },
            [this, context, card](DraggableData<DropComponent> data) { AnswerAsync(context, data.Index, card).Forget(); },
            [weak](DraggableData<DropComponent>) {
                if (auto c = weak.lock()) {
                    TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(c->kinds[0]);
                    TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(c->kinds[1]);
                }
            });
        // Card k is lowered by k, so cards that start at the same order, say 10, end at 10, 9 and
        // 8 and overlap in a fixed way.
        card->SetSortingOrder(card->SortingOrder() - static_cast<int>(k));
        if (DragComponent* drag = card->Drag()) drag->SetWorkArea(area);
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(context->cards);
    setupData.SetRowTitle({});
    // Box 0 expects the first count, so the tutorial needs a card with that number to show a right
    // drop. With equal counts the first such card is taken.
    const auto hint = std::find_if(context->cards.begin(), context->cards.end(), [a](DraggableNumberCard* c) { return c->Number() == a; });
    if (DragTutorial* tutorial = m_dragTutorial.Get(); tutorial && hint != context->cards.end())
        tutorial->Setup(setupData.IsFirstHalfMissionAndFirstTask(), *hint, boxes[0]);
}

// Runs once per right drop, started without being awaited. The first run ends early, and the
// second carries on through the replay.
Platform::Task<> NumberDecompose14Controller::AnswerAsync(std::shared_ptr<AnswerContext> context, int index, DraggableNumberCard* card) {
    IWorkMixScene& scene = *context->workMixScene;
    // Held in a local so that it lasts until this coroutine finishes, through all the waits below.
    auto block = NumberDecomposeCards::TakeRightCard(scene, card);
    const size_t i = static_cast<size_t>(index);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(context->kinds[i]);
    context->placed[i] = card;
    // The card is stored before this test because the replay reads both placed entries.
    if (++context->rightDrops < 2) co_return;

    co_await CountingChoice::CorrectDelayAsync(this);
    // Sorted by kind on the plain grid: the first kind on the first places, in reading order.
    CountingChoice::Gather gather;
    // The order of the two lists decides who goes where: with counts 2 and 3, the first kind takes
    // places 0 and 1 and the second takes 2 to 4.
    gather.pictures = CountingChoice::Concat({context->kinds[0], context->kinds[1]});
    gather.targets = context->plainPlaces;
    co_await CountingChoice::GatherAsync(this, gather);
    // Each kind is counted to its end before its card is played as correct, and the second count
    // waits for the first to finish.
    for (size_t k = 0; k < 2; ++k) {
        co_await CountingChoice::CountUpAsync(this, context->kinds[k], NumberEffectSpeedType::DEFAULT);
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(context->placed[k]);
        co_await CountingChoice::CorrectDelayAsync(this);
    }
    // The scene hears of the answer after the whole replay, and just from the run that saw the
    // second right drop.
    co_await scene.Answer();
}

}  // namespace MyProject::NumberDecompose::NumberDecompose14
