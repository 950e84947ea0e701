/*
 * Shows a number that the child builds by dragging digit cards onto slots. SetupAsync pairs the
 * slots with the tens and ones digits, clones the numbered cards and registers a drop callback.
 * AnswerAsync runs once per accepted card, and the shared Context counts those calls until the
 * slots are filled and the scene can be told.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTwoDigit/Scripts/NumberTwoDigit3/NumberTwoDigit3Controller.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/CompositeFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::NumberTwoDigit::NumberTwoDigit3 {

PLATFORM_REGISTER_COMPONENT(NumberTwoDigit3Controller, NumberTwoDigit3Controller);

// One instance serves all the drops of a task, so placed carries over from one AnswerAsync call to
// the next.
struct NumberTwoDigit3Controller::Context {
    IWorkMixScene* scene = nullptr;
    int placed = 0;
};

Platform::Task<> NumberTwoDigit3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto context = std::make_shared<Context>();
    context->scene = setupData.WorkMixScene();
    const Problem problem = Choose(setupData, DIGIT_RULE);
    // Order matters: entry i belongs to slot i, so m_dropComponents must list the tens slot first.
    // For 47, slot 0 takes 4 and slot 1 takes 7.
    const std::vector<int> slotNumbers{problem.tens, problem.ones};
    std::vector<DropComponent*> slots;
    for (const auto& slot : m_dropComponents) slots.push_back(slot.Get());
    std::vector<int> cardNumbers;
    // One card per number, counted from 1. A number with equal digits would need the same card
    // twice, which is why the two digits must differ.
    for (int k = 0; k < CARD_COUNT; ++k) cardNumbers.push_back(k + 1);
    const std::vector<DraggableNumberCard*> cards =
        CloneExtensionMethods::Clone(m_numberCardSource.Get(), CARD_COUNT, m_numberCardColumn, m_numberCardLayoutSpacings);
    m_messageText->SetText(Sorvel::CompositeFormat::Format(m_format, {problem.Number()}));
    // Matching cards to slots is left to this setup; the callback gets a card that already counts
    // as right.
    DraggableNumberCardExtensionMethods::Setup<DropComponent>(
        cards, slots, slotNumbers, cardNumbers, [this, context](int, DraggableNumberCard* card) { AnswerAsync(context, card).Forget(); }, {});
    setupData.SetRowTitle({});
    co_return;
}

// Does no judging: each call is treated as a right placement, with the sound and effects to match.
Platform::Task<> NumberTwoDigit3Controller::AnswerAsync(std::shared_ptr<Context> context, DraggableNumberCard* card) {
    auto block = TapBlocker::Block("NumberTwoDigit3.Answer");
    SeTypeExtensionMethods::Play(true);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*context->scene);
    // A placed card is fixed at once, so it cannot be dragged again and counted twice.
    card->SetCanDrag(false);
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(card);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(card);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOutAll(card);
    SetColorComponentExtensionMethods::MarkAsRed2(card);
    // Counted before the first await, so overlapping calls still see the right total. With two
    // slots the first card gives 1 and returns; the second gives 2 and goes on to finish the task.
    if (++context->placed < static_cast<int>(m_dropComponents.size())) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberTwoDigit::NumberTwoDigit3
