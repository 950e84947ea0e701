#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayerComponent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/ListenButton/ListenButton.h"

namespace MyProject {

class IWorkMixScene;
class IWorkNumberAdditionSubtractFormulaMaster;
class TweenSequenceIn;
class WorkMixPatternSetupData;

// Listen to a formula: it is never written, only spoken from the listen button number by number with
// its sign words; once heard through, two number buttons pop in and the child taps the result. The
// row's kind titles ("plus", "minus") and the listen button's label ("plus_label", "minus_label") follow
// the formula's sign. The caller makes sure the two numbers differ and the right one is the result.
class NumberFormulaListenCore1Controller final : public Sorvel::CacheableBehaviour {
public:
    // Reads the row's sign and its numbers without the result.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, int correctResultNumber, int incorrectResultNumber,
                                const IWorkNumberAdditionSubtractFormulaMaster& formulaMaster);
    // Ends once the screen is built; the answers reach the host later.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, int correctResultNumber, int incorrectResultNumber, bool isSubtract,
                                const std::vector<int>& numbersWithoutResult);

    // Each number's voice, then the sign's word after it, "equals" after the last.
    static std::vector<std::string> FormulaVoices(bool isSubtract, const std::vector<int>& numbersWithoutResult);

    const std::vector<ButtonEvent*>& Buttons() const { return m_buttons; }
    // In the buttons' order.
    const std::vector<int>& Numbers() const { return m_numbers; }
    int CorrectNumber() const { return m_correct; }
    const std::vector<std::string>& Voices() const { return m_voices; }

    Platform::Ref<ButtonEvent> m_textButtonSource;
    Platform::Ref<ListenButton> m_listenButton;
    Platform::Ref<WorkVoicePlayerComponent> m_workVoicePlayer;
    float m_layoutSpacing = 6.0f;
    PLATFORM_FIELDS(NumberFormulaListenCore1Controller, m_textButtonSource, m_listenButton, m_workVoicePlayer, m_layoutSpacing)

private:
    Platform::Task<> AnswerAsync(int index);

    IWorkMixScene* m_scene = nullptr;
    std::vector<ButtonEvent*> m_buttons;
    std::vector<int> m_numbers;
    int m_correct = 0;
    std::vector<std::string> m_voices;
    std::shared_ptr<TweenSequenceIn> m_listenEntrance;
};

}  // namespace MyProject
