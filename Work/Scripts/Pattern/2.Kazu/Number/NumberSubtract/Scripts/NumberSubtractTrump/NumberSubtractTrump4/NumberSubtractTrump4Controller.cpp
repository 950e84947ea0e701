/*
 * Runs a screen that shows a whole as two parts, one of them a missing card to drag in. SetupAsync
 * gets the problem from NewScreen, adds the choices, fills a Layout from the component's fields
 * and hands them to the shared missing-card setup with a callback. That callback starts
 * AnswerAsync, which places the card, reads the formula aloud piece by piece and reports the
 * answer to the scene. The shared Screen carries the problem, the voice player and the scene from
 * setup to answer.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTrump/NumberSubtractTrump4/NumberSubtractTrump4Controller.h"
#include <functional>
#include <algorithm>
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

namespace MyProject::NumberSubtractTrump::NumberSubtractTrump4 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractTrump4Controller, NumberSubtractTrump4Controller);

namespace {
constexpr int kDragSortingOrder = 5;
}

std::vector<int> NumberSubtractTrump4Controller::CreateChoiceNumbers(const WorkRow& row, int firstNumber, int resultNumber) {
    // The fixed pair of a whole of 2 cannot answer 2 - 2; such a task takes the usual pair instead.
    if (firstNumber == 2 && (resultNumber == 1 || resultNumber == 2)) {
        // 2 - 1 = 1 comes here and offers 1 and 2 in random order. A result of 0, or another whole
        // such as 5 - 2 = 3, goes on to the row's choices.
        std::vector<int> pair{1, 2};
        return Sorvel::EnumerableExtensionMethods::Shuffle(pair);
    }
    return NumberSubtractRowPicker::ChoiceNumbers(row, resultNumber);
}

Platform::Task<> NumberSubtractTrump4Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto screen = NumberTrumpMissingCard::NewScreen(this, setupData);
    // NewScreen has to run first, since the choices are worked out from its problem, and they must
    // be in the screen before it is passed to the setup below.
    screen->choiceNumbers = CreateChoiceNumbers(setupData.Row(), screen->problem.firstNumber, screen->problem.resultNumber);

    NumberTrumpMissingCard::Layout layout;
    for (const auto& panel : m_trumpPanels) layout.panels.push_back(panel.Get());
    layout.cardSource = m_trumpCardSource.Get();
    layout.dropComponent = m_dropComponent.Get();
    layout.dragTutorial = m_dragTutorial.Get();
    layout.cardLayoutSpacing = m_trumpCardLayoutSpacings;
    layout.dragSortingOrder = kDragSortingOrder;
    // This and the voice name are copied out now because the answer comes later, when the
    // setupData reference may no longer be valid.
    const bool isLeftHanded = setupData.IsLeftHanded();
    const std::string andVoice = setupData.Row().String("and_voice");
    // Named, not a temporary of the co_await: the compiler destroys such a temporary twice.
    std::function<Platform::Task<>(DraggableSpriteCard*)> onCorrect = [this, screen, isLeftHanded, andVoice](DraggableSpriteCard* card) {
        return AnswerAsync(screen, isLeftHanded, andVoice, card);
    };
    co_await NumberTrumpMissingCard::SetupAsync(this, setupData, screen, layout, onCorrect);
    const int totalNumber = screen->problem.firstNumber;
    // Set after the await, so setupData has to stay alive until this task ends. For 7 - 3 the
    // title's whole is 7.
    setupData.SetRowTitle({{"whole", std::to_string(totalNumber), VoiceUtils::GetVoiceFileName(totalNumber)}});
}

// The screen and the voice name come by value: the coroutine frame then holds its own copies
// across the awaits, whatever happens to the callback that started it.
Platform::Task<> NumberSubtractTrump4Controller::AnswerAsync(std::shared_ptr<NumberTrumpMissingCard::Screen> screen, bool isLeftHanded,
                                                             std::string andVoice, DraggableSpriteCard* card) {
    auto block = TapBlocker::Block("NumberSubtractTrump4.Answer");
    NumberTrumpMissingCard::Place(*screen, card, m_tweenCheckmark.Get(), m_parent->GetNode());
    co_await WorkMixConst::DelayCorrectSeconds(this);

    // The parts are read in the order they stand on screen, which follows the hand.
    const NumberTrumpProblem::Problem& problem = screen->problem;
    const Platform::Component* shownPart = m_trumpPanels.at(1).Get();
    const Platform::Component* answerPart = m_parent.Get();
    const Platform::Component* firstPart = isLeftHanded ? answerPart : shownPart;
    const Platform::Component* secondPart = isLeftHanded ? shownPart : answerPart;
    // Swapped by the same test as the components above, so that the number voiced belongs to the
    // part that moves. For 7 - 3 = 4 the reading is 7, equals, 3, and, 4, or for the left hand 7,
    // equals, 4, and, 3.
    const int firstPartNumber = isLeftHanded ? problem.resultNumber : problem.secondNumber;
    const int secondPartNumber = isLeftHanded ? problem.secondNumber : problem.resultNumber;
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_trumpPanels.at(0).Get(), problem.firstNumber);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_equalText->AsComponent(), WorkTexts::Shipped("formula.equal").voice);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(firstPart, firstPartNumber);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_andText->AsComponent(), andVoice);
    // The last part does not jump: its number is voiced to the end and then it gets the correct
    // effect, which is not awaited, so the delay below runs alongside it.
    co_await screen->workVoicePlayer->PlayAsync(VoiceUtils::GetVoiceFileName(secondPartNumber), false);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(secondPart);

    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await screen->scene->Answer();
}

}  // namespace MyProject::NumberSubtractTrump::NumberSubtractTrump4
