/*
 * Runs a card addition in which one addend is shown and the other has to be dragged in. SetupAsync
 * fills a shared Screen with the shown number, the right number and the choices, describes the
 * scene's parts in a Layout and leaves the card handling to NumberTrumpMissingCard. AnswerAsync is
 * passed along as the callback for the right card; it places the card, waits and reports the
 * answer to the scene.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionTrump/NumberAdditionTrump4/NumberAdditionTrump4Controller.h"
#include <functional>
#include <string>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTrump/NumberTrumpMissingCard.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionTrump/Common/NumberAdditionTrumpChoices.h"

namespace MyProject::NumberAdditionTrump::NumberAdditionTrump4 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionTrump4Controller, NumberAdditionTrump4Controller);

namespace {
}

Platform::Task<> NumberAdditionTrump4Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto screen = NumberTrumpMissingCard::NewScreen(this, setupData);
    // Only the left card is shown; the right one is the answer.
    screen->panelNumbers = {screen->problem.firstNumber};
    // For 3 + 4 the panel shows 3, the right card is 4 and the title below names the total 7.
    screen->rightNumber = screen->problem.secondNumber;
    // Must be filled in before the shared set-up below, which receives this screen.
    screen->choiceNumbers = NumberAdditionTrumpChoices::AroundRight(setupData.Row(), screen->rightNumber, setupData.TaskId());

    NumberTrumpMissingCard::Layout layout;
    layout.panels = {m_firstTrumpPanel.Get()};
    layout.cardSource = m_trumpCardSource.Get();
    layout.dropComponent = m_dropComponent.Get();
    layout.dragTutorial = m_dragTutorial.Get();
    layout.cardLayoutSpacing = m_trumpCardLayoutSpacing;
    layout.dragSortingOrder = DraggableCardBase::LIFTED_SORTING_ORDER;
    layout.offeredCardsAtRandom = true;
    // Named, not a temporary of the co_await: the compiler destroys such a temporary twice.
    std::function<Platform::Task<>(DraggableSpriteCard*)> onCorrect = [this, screen](DraggableSpriteCard* card) { return AnswerAsync(screen, card); };
    // The setup data is read again after this wait, so the caller's object has to stay alive until
    // the whole task has finished.
    co_await NumberTrumpMissingCard::SetupAsync(this, setupData, screen, layout, onCorrect);
    const int total = screen->problem.resultNumber;
    setupData.SetRowTitle({{"total", std::to_string(total), VoiceUtils::GetVoiceFileName(total)}});
}

Platform::Task<> NumberAdditionTrump4Controller::AnswerAsync(std::shared_ptr<NumberTrumpMissingCard::Screen> screen, DraggableSpriteCard* card) {
    // The handle stays in the coroutine frame to the end, so it spans both the delay and the
    // scene's answer.
    auto block = TapBlocker::Block("NumberAdditionTrump4.Answer");
    NumberTrumpMissingCard::Place(*screen, card, m_tweenCheckmark.Get(), m_parent->GetNode());
    // Leaves the placed card and its checkmark visible for a moment before the scene is told.
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await screen->scene->Answer();
}

}  // namespace MyProject::NumberAdditionTrump::NumberAdditionTrump4
