/*
 * Runs the task of dragging the missing result card into one slot. SetupAsync makes the screen,
 * fills in its choices, gathers the component's references into a Layout and leaves cards,
 * pictures and drag wiring to NumberTrumpMissingCard. A right drop comes back through onCorrect to
 * AnswerAsync, which fixes the card, reads the formula aloud and answers the scene. The Screen is
 * the shared state; the callback and the running answer each hold a share of it.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTrump/NumberTrump3/NumberTrump3Controller.h"
#include <functional>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractRowPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTrump/NumberTrumpMissingCard.h"

namespace MyProject::NumberTrump::NumberTrump3 {

PLATFORM_REGISTER_COMPONENT(NumberTrump3Controller, NumberTrump3Controller);

namespace {
}

std::vector<int> NumberTrump3Controller::CreateChoiceNumbers(const WorkRow& row, int resultNumber) {
    return NumberSubtractRowPicker::ChoiceNumbers(row, resultNumber);
}

Platform::Task<> NumberTrump3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto screen = NumberTrumpMissingCard::NewScreen(this, setupData);
    // The choices must be in before NumberTrumpMissingCard::SetupAsync, which clones one card per
    // choice. RequireChoices returns its argument by reference, so the copy has to be made within
    // this statement: the list from CreateChoiceNumbers is gone at the semicolon. With a
    // choice_count of 3, two choices throw.
    screen->choiceNumbers = NumberTrumpProblem::RequireChoices(CreateChoiceNumbers(setupData.Row(), screen->problem.resultNumber),
                                                               setupData.Row().Int("choice_count"), screen->problem.resultNumber, setupData.TaskId());

    // Passed on by reference and read after waits; as a local of this coroutine it lives until the
    // co_await below is done.
    NumberTrumpMissingCard::Layout layout;
    for (const auto& panel : m_trumpPanels) layout.panels.push_back(panel.Get());
    layout.cardSource = m_trumpCardSource.Get();
    layout.dropComponent = m_dropComponent.Get();
    layout.dragTutorial = m_dragTutorial.Get();
    layout.cardLayoutSpacing = m_trumpCardLayoutSpacing;
    layout.dragSortingOrder = DraggableCardBase::LIFTED_SORTING_ORDER;
    layout.offeredCardsAtRandom = setupData.Row().Is("offered_cards", "random");
    // Named, not a temporary of the co_await: the compiler destroys such a temporary twice.
    std::function<Platform::Task<>(DraggableSpriteCard*)> onCorrect = [this, screen](DraggableSpriteCard* card) { return AnswerAsync(screen, card); };
    co_await NumberTrumpMissingCard::SetupAsync(this, setupData, screen, layout, onCorrect);
    setupData.SetRowTitle({});
}

Platform::Task<> NumberTrump3Controller::AnswerAsync(std::shared_ptr<NumberTrumpMissingCard::Screen> screen, DraggableSpriteCard* card) {
    auto block = TapBlocker::Block("NumberTrump3.Answer");
    // Comes before the first wait, so the card can no longer be dragged while the delay runs.
    NumberTrumpMissingCard::Place(*screen, card, m_tweenCheckmark.Get(), m_parent->GetNode());
    co_await WorkMixConst::DelayCorrectSeconds(this);

    const NumberTrumpProblem::Problem& problem = screen->problem;
    // Each jump is awaited in turn, so 9 - 4 = 5 is read as 9, the sign, 4, the equal sign and
    // then 5.
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_firstTrumpPanel.Get(), problem.firstNumber);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_symbolText->AsComponent(), WorkTexts::Shipped(screen->signKey).voice);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_secondTrumpPanel.Get(), problem.secondNumber);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_equalText->AsComponent(), WorkTexts::Shipped("formula.equal").voice);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_parent.Get());
    co_await screen->workVoicePlayer->PlayAsync(VoiceUtils::GetVoiceFileName(problem.resultNumber), false);

    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await screen->scene->Answer();
}

}  // namespace MyProject::NumberTrump::NumberTrump3
