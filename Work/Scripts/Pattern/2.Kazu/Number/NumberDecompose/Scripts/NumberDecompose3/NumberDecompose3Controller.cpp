/*
 * Runs a task in which one picture card per unit of the total is dragged into two boxes until each
 * holds its number. Setup works out the places inside each box in advance and gives the cards
 * callbacks that read the shared counts: one decides whether a box still takes a card, another
 * where the card comes to rest. AnswerAsync is where those counts grow, one per right drop. When
 * both match their numbers, it reports the answer to the scene.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDecompose/Scripts/NumberDecompose3/NumberDecompose3Controller.h"
#include <algorithm>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDecompose/Scripts/Common/NumberDecomposeCards.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDecompose/Scripts/Common/NumberDecomposePick.h"

namespace MyProject::NumberDecompose::NumberDecompose3 {

PLATFORM_REGISTER_COMPONENT(NumberDecompose3Controller, NumberDecompose3Controller);


namespace {
constexpr int kCardColumns = 10;
constexpr int kBoxColumns = 5;
}  // namespace

Platform::Task<> NumberDecompose3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberAddition1PatternMaster split = PickSplit1(setupData, SplitRule::SomethingToDrag);
    // Both texts are indexed directly below, so any other number of them stops the setup before
    // anything is shown.
    if (m_numberTexts.size() != 2) throw Platform::InvalidOperationException("decompose 3: the template needs two numbers");
    auto context = std::make_shared<AnswerContext>();
    context->numbers = {split.LeftNumber(), split.RightNumber()};
    context->workMixScene = setupData.WorkMixScene();
    const std::vector<DropComponent*> boxes = NumberDecomposeCards::Targets(m_dropComponents, 2, "decompose 3");

    const CountingChoice::PictureChoice picture = co_await CountingChoice::ChoosePictureAsync(this);
    // The cards pop in to full size, so their row is scaled through its parent; a box's places keep
    // the row's spacing as it stands in the world.
    Platform::Node* row = m_totalCountParent.Get();
    // Places are offsets from the box's centre, turned into world units without the row's
    // position. With the row scaled to 0.5, a spacing of 1.2 becomes 0.6.
    for (int i = 0; i < 2; ++i) {
        for (const glm::vec2 place : LayoutPositionCalculator::GetPositions(context->numbers[i], kBoxColumns, m_spriteCardLayoutSpacings))
            context->places[i].push_back(row ? glm::vec2(row->TransformVector(glm::vec3(place, 0.0f))) : place);
        CountingChoice::ShowNumber(m_numberTexts[i].Get(), context->numbers[i]);
    }

    // The task ends when both boxes are full, so there must be as many cards as the two numbers
    // add up to.
    context->cards = CloneExtensionMethods::Clone(m_spriteCardSource.Get(), split.TotalNumber(), kCardColumns, m_spriteCardLayoutSpacings);
    const WorkArea& area = context->workMixScene->WorkArea();
    // The drop callback that calls AnswerAsync captures the context itself and keeps it alive; the
    // rest go through this weak pointer. The context holds the cards by raw pointer, so the two do
    // not own each other.
    std::weak_ptr<AnswerContext> weak = context;
    for (DraggableSpriteCard* card : context->cards) {
        card->Setup<DropComponent>(
            boxes, picture.sprite,
            [weak](DraggableData<DropComponent> data) {
                auto c = weak.lock();
                // A box with number 3 takes cards at counts 0, 1 and 2 and refuses at 3; a box
                // with number 0 refuses from the start.
                return c && c->counts[data.Index] < c->numbers[data.Index];
            },
            [weak, card] {
                if (auto c = weak.lock()) IHasSortingOrderExtensionMethods::SetSortingOrders(c->cards, card, DraggableCardBase::ROW_SORTING_ORDER);
            },
            {}, [this, context, card](DraggableData<DropComponent> data) { AnswerAsync(context, data.Index, card, data.Component).Forget(); });
        card->SetShadowSprite(picture.sprite);
        // The next free place of the box, counted before this card is added.
        card->SetOnGetCorrectPosition([weak, boxes](DropComponent* box) {
            auto c = weak.lock();
            const auto at = std::find(boxes.begin(), boxes.end(), box);
            const glm::vec3 origin = box->GetNode()->Position();
            // Without a context or a known box, the card goes to the box's own position.
            if (!c || at == boxes.end()) return glm::vec2(origin);
            const size_t i = static_cast<size_t>(at - boxes.begin());
            const std::vector<glm::vec2>& places = c->places[i];
            // Clamped to the last place: with three places, counts 0, 1 and 2 give places 0, 1 and
            // 2, and a count of 3 gives 2 again. With no places the result is -1, which means no
            // offset.
            const int next = std::min(c->counts[i], static_cast<int>(places.size()) - 1);
            return glm::vec2(origin) + (next >= 0 ? places[static_cast<size_t>(next)] : glm::vec2(0.0f));
        });
        if (DragComponent* drag = card->Drag()) drag->SetWorkArea(area);
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(context->cards);

    const int a = context->numbers[0], b = context->numbers[1];
    setupData.SetRowTitle({{"thing", picture.row->Name(), picture.row->VoiceFileName()},
                           {"left", std::to_string(a), CountingChoice::NumberVoice(a)},
                           {"right", std::to_string(b), CountingChoice::NumberVoice(b)}});
    // When the first number is 0, its box accepts nothing, so the tutorial points at the second
    // box instead.
    if (DragTutorial* tutorial = m_dragTutorial.Get(); tutorial && !context->cards.empty())
        tutorial->Setup(setupData.IsFirstHalfMissionAndFirstTask(), context->cards.front(), boxes[a > 0 ? 0 : 1]);
}

// Runs once per right drop without being awaited; all but the run that completes both boxes end
// early.
Platform::Task<> NumberDecompose3Controller::AnswerAsync(std::shared_ptr<AnswerContext> context, int index, DraggableSpriteCard* card, DropComponent* box) {
    IWorkMixScene& scene = *context->workMixScene;
    auto block = NumberDecomposeCards::TakeRightCard(scene, card);
    // The card widget closes a box after every drop; this one stays open until it is full.
    if (box) box->SetCanDrop(true);

    // A full box has been opened again as well, so it is the count check in SetupAsync that turns
    // further cards away.
    const size_t i = static_cast<size_t>(index);
    context->counts[i] += 1;
    // The count grows by one at a time, so equality holds on just one drop and the checkmark plays
    // once.
    if (context->counts[i] == context->numbers[i] && box) TweenCheckmarkExtensionMethods::PlayCheckmarkIn(box);
    // Compares both boxes at once: counts of 2 and 1 against numbers 2 and 3 end here. A box with
    // number 0 matches from the start.
    if (context->counts != context->numbers) co_return;
    co_await CountingChoice::CorrectDelayAsync(this);
    co_await scene.Answer();
}

}  // namespace MyProject::NumberDecompose::NumberDecompose3
