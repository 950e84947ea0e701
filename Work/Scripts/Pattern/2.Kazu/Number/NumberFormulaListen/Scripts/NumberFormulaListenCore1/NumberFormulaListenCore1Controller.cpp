/*
 * Builds the listening screen and judges the taps on it. Setup shuffles the right and the wrong
 * number, makes one button for each, turns the formula into a list of voice files and gives the
 * listen button that list together with the hidden buttons. A tap leads to AnswerAsync, which
 * finds its number by the button's index, so the two lists must keep the same order.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberFormulaListen/Scripts/NumberFormulaListenCore1/NumberFormulaListenCore1Controller.h"
#include <array>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/IWorkNumberFormulaMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(NumberFormulaListenCore1Controller, NumberFormulaListenCore1Controller);

// The numbers 3 and 5 with a plus give 3, plus, 5, equals; 9, 2 and 4 with a minus give 9, minus,
// 2, minus, 4, equals. Without numbers the list is empty, with no lone "equals".
std::vector<std::string> NumberFormulaListenCore1Controller::FormulaVoices(bool isSubtract, const std::vector<int>& numbersWithoutResult) {
    const std::string& sign = WorkTexts::Shipped(isSubtract ? "formula.minus" : "formula.plus").voice;
    const std::string& equal = WorkTexts::Shipped("formula.equal").voice;
    std::vector<std::string> voices;
    for (size_t i = 0; i < numbersWithoutResult.size(); ++i) {
        voices.push_back(VoiceUtils::GetVoiceFileName(numbersWithoutResult[i]));
        voices.push_back(i + 1 == numbersWithoutResult.size() ? equal : sign);
    }
    return voices;
}

Platform::Task<> NumberFormulaListenCore1Controller::SetupAsync(const WorkMixPatternSetupData& setupData, int correctResultNumber,
                                                                 int incorrectResultNumber, const IWorkNumberAdditionSubtractFormulaMaster& formulaMaster) {
    // The copy lives in this coroutine's frame, so the reference passed on stays valid until the
    // awaited overload ends.
    const WorkMixPatternSetupData data = setupData;
    const std::vector<int>& numbers = formulaMaster.NumbersWithoutResult();
    const bool isSubtract = formulaMaster.IsSubtract();
    co_await SetupAsync(data, correctResultNumber, incorrectResultNumber, isSubtract, numbers);
}

Platform::Task<> NumberFormulaListenCore1Controller::SetupAsync(const WorkMixPatternSetupData& setupData, int correctResultNumber,
                                                                 int incorrectResultNumber, bool isSubtract, const std::vector<int>& numbersWithoutResult) {
    // Taps come after this method has ended, so AnswerAsync works from members; of the setup
    // record only the scene pointer is kept.
    m_scene = setupData.WorkMixScene();
    m_correct = correctResultNumber;
    std::array<int, 2> shuffled{correctResultNumber, incorrectResultNumber};
    // The right result may land on either button, so a tap is judged by its number and not by its
    // place.
    Sorvel::EnumerableExtensionMethods::Shuffle(shuffled);
    m_numbers.assign(shuffled.begin(), shuffled.end());
    m_buttons = CloneExtensionMethods::Clone(m_textButtonSource.Get(), static_cast<int>(m_numbers.size()), m_layoutSpacing);
    m_voices = FormulaVoices(isSubtract, numbersWithoutResult);

    std::vector<const Platform::Component*> components;
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        ButtonEvent* button = m_buttons[i];
        SetTextComponentExtensionMethods::SetText2(button, m_numbers[i]);
        // Captured by value, because the loop is long over when a tap arrives.
        const int index = static_cast<int>(i);
        ButtonEventExtensionMethods::SetOnClick2(button, [this, index] { AnswerAsync(index).Forget(); });
        // Hidden, and so out of reach of taps, until the formula has been heard.
        const glm::vec3 scale = button->GetNode()->LocalScale();
        button->GetNode()->SetLocalScale({0.0f, 0.0f, scale.z});
        components.push_back(button);
    }
    // Has to follow the loop: the listen button needs the full list of hidden buttons.
    m_listenButton->Setup(m_scene, m_voices, components);
    SetTextComponentExtensionMethods::SetText2(m_listenButton.Get(), setupData.Row().String(isSubtract ? "minus_label" : "plus_label"));
    m_listenEntrance = TweenSequenceInExtensionMethods::TweenSequenceIn(m_listenButton.Get());
    setupData.SetRowTitle(isSubtract ? "minus" : "plus", {});
    // Nothing is awaited here, so this statement is what makes the method a coroutine.
    co_return;
}

Platform::Task<> NumberFormulaListenCore1Controller::AnswerAsync(int index) {
    // A local of the coroutine, so it lives across the awaits: to the end of the scene's answer
    // after a right tap, only to the early return after a wrong one.
    auto block = TapBlocker::Block("NumberFormulaListenCore1.Answer");
    ButtonEvent* button = m_buttons.at(static_cast<size_t>(index));
    const int number = m_numbers.at(static_cast<size_t>(index));
    const bool isCorrect = number == m_correct;
    // Whatever this player is still speaking ends before the tapped number is voiced.
    m_workVoicePlayer->Stop();
    SeTypeExtensionMethods::Play(isCorrect);
    VoiceUtils::Play(this, number, nullptr, false);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    if (!isCorrect) {
        // The buttons and m_correct stay as they are, so the child can tap again after a miss.
        m_scene->Miss();
        co_return;
    }
    SetColorComponentExtensionMethods::MarkAsRed2(button);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // Leaves the red number and the checkmark on view before the scene takes the answer.
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_scene->Answer();
}

}  // namespace MyProject
