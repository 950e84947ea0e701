/*
 * Lets the child drag pictures from a group into a box until both hold the same number. Setup
 * creates the cards and gives each a drop rule, a target place and a callback; each drop then runs
 * the answer coroutine, which updates the counts and labels and checks for the even split. A
 * shared context holds the counts and both card lists, and its moved count also picks the place
 * for the next card. Drops before the half end after a short effect, while the one that reaches it
 * closes up the group and reports the answer.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHalf/Scripts/NumberHalf6/NumberHalf6Controller.h"
#include <algorithm>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Sequence.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot1To1/TweenScaleOneShot1To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Utils/SequenceExtensionMethods.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHalf/Scripts/Common/NumberHalfProblem.h"

namespace MyProject::NumberHalf::NumberHalf6 {

PLATFORM_REGISTER_COMPONENT(NumberHalf6Controller, NumberHalf6Controller);

// The counts and lists change together: remaining is the size of groupCards, moved the size of
// movedCards, and their sum stays the total. boxPositions has one place per picture of the half.
struct NumberHalf6Controller::Context {
    IWorkMixScene* scene = nullptr;
    int half = 0;
    int remaining = 0;
    int moved = 0;
    std::vector<DraggableSpriteCard*> groupCards;
    std::vector<DraggableSpriteCard*> movedCards;
    std::vector<glm::vec2> boxPositions;
};

Platform::Task<> NumberHalf6Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto context = std::make_shared<Context>();
    context->scene = setupData.WorkMixScene();
    // Both flags are read before the first co_await, while the setupData reference is certain to
    // be valid; later code uses the copy.
    const bool isFirst = setupData.IsFirstHalfMissionAndFirstTask();
    const bool isLeftHanded = setupData.IsLeftHanded();
    const WorkMixPatternSetupData data = setupData;

    const Problem problem = co_await ChooseAsync(this, data, TOTAL_RULE, CountingChoice::PictureSize::SmallWidth);
    const int total = problem.total;
    context->half = problem.half;
    context->remaining = total;
    // An even total lies in two rows of the half; the box takes one row of the half.
    const std::vector<glm::vec2> groupPositions = LayoutPositionCalculator::GetPositions(total, total / 2, m_spriteCardLayoutSpacings);
    // For a total of 8 the group has two rows of 4 and the box a single row of 4, with the same
    // spacing.
    context->boxPositions = LayoutPositionCalculator::GetPositions(context->half, total / 2, m_spriteCardLayoutSpacings);
    Sorvel::TextExtensionMethods::SetText(m_totalNumberText.Get(), total);
    Sorvel::TextExtensionMethods::SetText(m_leftNumberText.Get(), 0);
    if (Platform::SpriteRenderer* arrow = m_arrowSpriteRenderer.Get()) arrow->SetFlipX(isLeftHanded);

    context->groupCards = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteCardSource.Get(), total, m_totalCountParent.Get(), groupPositions);
    // The place callback below needs the context only while it exists, so it takes a weak pointer;
    // the drop callback is the one that owns a share.
    std::weak_ptr<Context> weak = context;
    DropComponent* box = m_dropComponent.Get();
    const WorkArea& workArea = context->scene->WorkArea();
    // A copy that keeps every card. groupCards shrinks with each drop, but the sorting callback
    // must still cover the cards already in the box.
    const std::vector<DraggableSpriteCard*> cards = context->groupCards;
    for (DraggableSpriteCard* card : cards) {
        card->Setup(
            problem.sprite, [](DropComponent*) { return true; },
            [cards, card] { IHasSortingOrderExtensionMethods::SetSortingOrders(cards, card, DraggableCardBase::ROW_SORTING_ORDER); }, {},
            // The drop holds the task's state for as long as the cards live.
            [this, context, card](DropComponent*) { AnswerAsync(context, card).Forget(); });
        card->SetShadowSprite(problem.sprite);
        // The box's next place, laid out in the box's own (scaled) space; the card keeps its parent.
        card->SetOnGetCorrectPosition([weak](DropComponent* target) {
            // The moved count is the index of the next free place: with one card in the box, the
            // second gets place 1. It must be read before the drop raises the count, or a place
            // would be skipped. When the context is gone or the places are used up, the box's own
            // position serves instead.
            auto c = weak.lock();
            if (!c || c->moved >= static_cast<int>(c->boxPositions.size())) return glm::vec2(target->GetNode()->Position());
            return glm::vec2(target->GetNode()->TransformPoint(glm::vec3(c->boxPositions[static_cast<size_t>(c->moved)], 0.0f)));
        });
        if (DragComponent* drag = card->Drag()) drag->SetWorkArea(workArea);
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(context->groupCards);

    data.SetRowTitle({{"thing", problem.picture->Name(), problem.picture->VoiceFileName()}});
    if (DragTutorial* tutorial = m_dragTutorial.Get(); tutorial && !cards.empty()) tutorial->Setup(isFirst, cards.front(), box);
}

Platform::Task<> NumberHalf6Controller::AnswerAsync(std::shared_ptr<Context> context, DraggableSpriteCard* card) {
    // Stays in the coroutine frame until the end, so on the last drop it covers the whole closing
    // animation.
    auto block = TapBlocker::Block();
    IWorkMixScene& scene = *context->scene;
    SeTypeExtensionMethods::Play(true);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(scene);
    // The box has to go on accepting cards, as it takes half of the group one by one.
    if (DropComponent* box = m_dropComponent.Get()) box->SetCanDrop(true);
    // A dropped card cannot be picked up again, so no card is counted twice and the moved count
    // only grows.
    card->SetCanDrag(false);
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(card);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectAll(card);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOutAll(card);
    context->remaining -= 1;
    context->moved += 1;
    Sorvel::TextExtensionMethods::SetText(m_totalNumberText.Get(), context->remaining);
    Sorvel::TextExtensionMethods::SetText(m_leftNumberText.Get(), context->moved);
    // Removing the card keeps the order of the others, which decides their places when the group
    // closes up.
    context->groupCards.erase(std::remove(context->groupCards.begin(), context->groupCards.end(), card), context->groupCards.end());
    context->movedCards.push_back(card);
    // Speaks the new number of cards in the box, so the child hears a running count.
    VoiceUtils::Play(this, context->moved, nullptr);

    Platform::TextBase* labels[2] = {m_totalNumberText.Get(), m_leftNumberText.Get()};
    // An odd total never gets here: the rows of this screen hold even totals only.
    if (context->remaining != context->half || context->moved != context->remaining) {
        // With a total of 6 the counts go 5 and 1, then 4 and 2, and both drops end here; at 3 and
        // 3 the code goes on.
        for (Platform::TextBase* label : labels)
            if (label) TweenScaleOneShot1To1ExtensionMethods::PlayScaleOneShot1To1(label->AsComponent());
        co_return;
    }
    for (Platform::TextBase* label : labels) {
        if (!label) continue;
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(label->AsComponent());
        CommonSpriteColorTypeExtensionMethods::SetColor(*label, CommonSpriteColorType::RED);
    }
    std::vector<TweenCheckmark*> checkmarks;
    for (const auto& checkmark : m_tweenCheckmarks) checkmarks.push_back(checkmark.Get());
    TweenCheckmarkExtensionMethods::Play(checkmarks);
    co_await WorkMixConst::DelayCorrectSeconds(this);

    // The group closes up into the box's one-row shape.
    Platform::Sequence sequence = Platform::Sequence::Create();
    // Cards left in the group may have gaps between them. They take the places in their remaining
    // order: if cards 1, 2 and 5 of 6 are left, they go to places 0, 1 and 2. Exactly half remain,
    // so there is one place for each.
    SequenceExtensionMethods::DOLayoutPositions(sequence, SequenceExtensionMethods::Nodes(context->groupCards), context->boxPositions);
    co_await TweenAddToExtensionMethods::AddTo(sequence, this);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(context->groupCards);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(context->movedCards);
    // Said once for both groups, whose cards have just started the same effect.
    VoiceUtils::Play(this, context->half, nullptr);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Only the drop that evens the counts reaches this call, after its animations and the last
    // pause.
    co_await scene.Answer();
}

}  // namespace MyProject::NumberHalf::NumberHalf6
