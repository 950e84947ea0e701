/*
 * Builds a board of two panels and four cards, lets the rules judge each drop, and plays the
 * ending once both numbers stand. SetupAsync creates a shared Context that the card callbacks and
 * AnswerAsync keep alive and work on. A drop is first checked against the context's digits, then
 * written into them, and only then passed to AnswerAsync, which looks there for a place still
 * empty. The drop that fills the last place carries on to gather the digits, speak each number and
 * report to the scene.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberPair/Scripts/NumberPair1/NumberPair1Controller.h"
#include <algorithm>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/SortingGroup.h"
#include "Platform/Tween/Sequence.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Common/Common/Utils/SequenceExtensionMethods.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberPair/Scripts/Common/NumberPairRules.h"

namespace MyProject::NumberPair::NumberPair1 {

PLATFORM_REGISTER_COMPONENT(NumberPair1Controller, NumberPair1Controller);

namespace {
// The finished number's digits draw by their own orders, beside the panel's pictures.
void RemoveSortingGroup(DraggableNumberCard* card) {
    // A card without a sorting group is left as it is.
    if (auto* group = card->GetNode()->GetComponent<Platform::SortingGroup>()) Platform::Destroy(group);
}
}  // namespace

// Board state of one task. digits and placed share the index [p][k] and are written together in
// the drop callback, so a full digits board means that no placed pointer is null.
struct NumberPair1Controller::Context {
    std::vector<Platform::SpriteRenderer*> panels;
    std::vector<DropComponent*> slots;  // panel p's place k at 2p + k
    NumberPairRules::DigitPanels digits{{{NumberPairRules::kEmptyDigit, NumberPairRules::kEmptyDigit},
                                         {NumberPairRules::kEmptyDigit, NumberPairRules::kEmptyDigit}}};
    std::array<std::array<DraggableNumberCard*, 2>, 2> placed{};
    std::vector<DraggableNumberCard*> cards;
    IWorkMixScene* scene = nullptr;
};

// Throws on unusable digits, too few colours or a panel without exactly two places. Nothing is
// awaited here, so the record is used by reference; an await added before its last use would call
// for a copy, as NumberPair3 makes.
Platform::Task<> NumberPair1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const std::vector<int>& candidates = NumberPairRules::Digits(setupData, 2);
    // Checked before anything is cloned, since the colours are later indexed by panel.
    if (m_colorTypes.size() < 2) throw Platform::InvalidOperationException("NumberPair1 needs a colour for each of its two panels");
    auto context = std::make_shared<Context>();
    context->scene = setupData.WorkMixScene();
    const std::vector<int> picked = UsedValuesStatic::GetMultiple(candidates, 2);
    // Picking 4 and 7 gives cards 4, 4, 7, 7, which can only end as 47 and 74.
    const std::vector<int> cardDigits{picked[0], picked[0], picked[1], picked[1]};

    context->panels = CloneExtensionMethods::Clone(m_panelSource.Get(), 2, 3, glm::vec2(m_panelLayoutSpacing));
    for (Platform::SpriteRenderer* panel : context->panels) {
        const std::vector<DropComponent*> slots = panel->GetNode()->GetComponentsInChildren<DropComponent>();
        // The callbacks turn a slot index into a panel and a place by dividing by 2, so one place
        // more or less would shift every later panel.
        if (slots.size() != 2) throw Platform::InvalidOperationException("NumberPair1: a panel needs two drop places");
        context->slots.insert(context->slots.end(), slots.begin(), slots.end());
    }
    context->cards = CloneExtensionMethods::Clone(m_numberCardSource.Get(), 4, 4, glm::vec2(m_numberCardLayoutSpacing));
    for (size_t i = 0; i < context->panels.size(); ++i) SetColorComponentExtensionMethods::SetColor2All(context->panels[i], m_colorTypes[i]);

    WorkVoicePlayerComponent* voicePlayer = m_workVoicePlayer.Get();
    for (size_t i = 0; i < context->cards.size(); ++i) {
        DraggableNumberCard* card = context->cards[i];
        const int digit = cardDigits[i];
        // Slot index 3 means panel 1, place 1: 3 / 2 and 3 % 2. The check captures the shared
        // context, so it sees the digits as they are at the time of the drop, not as they were at
        // setup.
        card->Setup<DropComponent>(
            context->slots, digit,
            [context, digit](DraggableData<DropComponent> data) { return NumberPairRules::AcceptsDigit(context->digits, data.Index / 2, data.Index % 2, digit); },
            [context, card, voicePlayer, digit] {
                IHasSortingOrderExtensionMethods::SetSortingOrders(context->cards, card, DraggableCardBase::LIFTED_SORTING_ORDER);
                voicePlayer->Play(VoiceUtils::GetVoiceFileName(digit), true);
            },
            [this, context, card, digit](DraggableData<DropComponent> data) {
                const size_t p = static_cast<size_t>(data.Index / 2), k = static_cast<size_t>(data.Index % 2);
                // Recorded before AnswerAsync runs, because that looks for empty places in digits.
                context->digits[p][k] = digit;
                context->placed[p][k] = card;
                // The panel's own picture fades once its other place is filled too, whichever of
                // the two came first.
                if (context->digits[p][1 - k] != NumberPairRules::kEmptyDigit) TweenFadeOutOneShotExtensionMethods::PlayFadeOut(context->panels[p]);
                // Moves the card under its panel, where its number gathers at the end.
                card->GetNode()->SetParent(context->panels[p]->GetNode(), true);
                TweenFadeOutOneShotExtensionMethods::PlayFadeOutAll(card);
                // Not awaited, so the drop callback returns at once; the context passed by value
                // keeps the state alive for the ending.
                AnswerAsync(context, card).Forget();
            });
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(context->cards);
    // On an empty board the rules take any digit in any place, so the first card and the first
    // place always make a valid hint.
    m_dragTutorial->Setup(setupData.TaskId() == 1, context->cards.front(), context->slots.front());
    setupData.SetRowTitle({});
    co_return;
}

// Runs once for each accepted drop. A place is never filled twice and placed cards stop being
// draggable, so just one call finds the board full and plays the ending.
Platform::Task<> NumberPair1Controller::AnswerAsync(std::shared_ptr<Context> context, DraggableNumberCard* card) {
    // Held by a local, so the block lasts until this coroutine ends: briefly for an earlier drop,
    // through the whole ending for the last one.
    auto block = TapBlocker::Block("NumberPair1.Answer");
    m_workVoicePlayer->Stop();
    SeTypeExtensionMethods::Play(true);
    card->SetCanDrag(false);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(card);
    // An empty place in either panel ends the call here, with only the feedback for this card
    // played.
    for (const auto& panel : context->digits)
        if (std::find(panel.begin(), panel.end(), NumberPairRules::kEmptyDigit) != panel.end()) co_return;

    co_await WorkMixConst::DelayCorrectSeconds(this);
    for (DraggableNumberCard* c : context->cards) RemoveSortingGroup(c);
    // Each finished number gathers in its panel, tens on the left.
    const std::vector<glm::vec2> places = LayoutPositionCalculator::GetPositions(2, glm::vec2(m_correctNumberTextLayoutSpacing));
    // Both panels add their moves to one sequence, so a single await covers the gathering of both
    // numbers.
    Platform::Sequence sequence = Platform::Sequence::Create();
    for (size_t p = 0; p < context->panels.size(); ++p) {
        std::vector<Platform::Node*> nodes;
        // Goes by place and not by drop order, so the tens card takes the first position even if
        // it was dropped last.
        for (DraggableNumberCard* placed : context->placed[p]) nodes.push_back(placed->GetNode());
        SequenceExtensionMethods::DOLayoutPositions(sequence, nodes, places);
    }
    co_await TweenAddToExtensionMethods::AddTo(sequence, this);

    for (size_t p = 0; p < context->panels.size(); ++p) {
        std::vector<const Platform::Component*> texts{context->placed[p][0], context->placed[p][1]};
        const std::vector<int> number{context->digits[p][0], context->digits[p][1]};
        const std::string voice = VoiceUtils::GetVoiceFileName(NumberPairRules::NumberOf(number));
        // Awaited inside the loop, so the second number starts only after the first has finished
        // and paused. Digits 4 and 7 on panel 0 are spoken as 47.
        co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(texts, m_workVoicePlayer.Get(), voice);
        co_await WorkMixConst::DelayCorrectSecondsShort(this);
    }
    // Adds to the pause at the end of the loop, so the last number is followed by two short
    // delays.
    co_await WorkMixConst::DelayCorrectSecondsShort(this);
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberPair::NumberPair1
