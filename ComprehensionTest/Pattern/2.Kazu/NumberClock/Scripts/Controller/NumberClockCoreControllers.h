#pragma once
#include <memory>
#include <optional>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberClock/Scripts/SetupData/NumberClockSetupData.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberClock/Scripts/SetupDataCreator/NumberClockSetupDataCreator1.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

class ClockWithNumberButton;
class DigitalClockButton;
class ClockWithNumberSpriteRenderer;
class DigitalClockSpriteRenderer;

// The three clock screens, each the controller its levels' templates hold: it draws the question and builds
// it on the widget its template names, an analog or a digital one.

// Find the clock: the title names a time, one clock button per choice in a row.
class NumberClockCoreController1 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    // On the template's clock button, a ClockWithNumberButton or a DigitalClockButton.
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    // Button is ClockWithNumberButton or DigitalClockButton.
    template <class Button>
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData, NumberClock::SetupData1 question,
                                                                           Button* clockButtonSource);
    // The question on screen, also for the level player; empty before the set-up.
    const std::optional<NumberClock::SetupData1>& Question() const { return m_question; }

private:
    Platform::Task<> AnswerAsync(ChoiceQuestionFlow::QuestionPtr question, int index);

    float m_layoutSpacing = 5.5f;
    Platform::Ref<Platform::Component> m_clockButtonSource;
    Platform::Ref<NumberClock::SetupDataCreator1> m_setupDataCreator;
    // "{word}" is the asked time; the two-way title when two clocks are shown.
    std::optional<NumberClock::SetupData1> m_question;

public:
    PLATFORM_FIELDS(NumberClockCoreController1, m_layoutSpacing, m_clockButtonSource, m_setupDataCreator)
};

// Read the clock: one face shows the asked time, one time button per choice in a column.
class NumberClockCoreController2 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    // On the template's clock face, a ClockWithNumberSpriteRenderer or a DigitalClockSpriteRenderer.
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    // Face is ClockWithNumberSpriteRenderer or DigitalClockSpriteRenderer.
    template <class Face>
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData, NumberClock::SetupData1 question,
                                                                           Face* clockSpriteRenderer);
    const std::optional<NumberClock::SetupData1>& Question() const { return m_question; }

private:
    Platform::Task<> AnswerAsync(ChoiceQuestionFlow::QuestionPtr question, int index);

    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<Platform::Component> m_clockSpriteRenderer;
    Platform::Ref<NumberClock::SetupDataCreator1> m_setupDataCreator;
    Platform::Ref<Platform::Component> m_face;
    std::optional<NumberClock::SetupData1> m_question;

public:
    PLATFORM_FIELDS(NumberClockCoreController2, m_choiceButtonSource, m_clockSpriteRenderer, m_setupDataCreator)
};

// The true clock: every button holds a face and a time label; only one label tells its face's time.
class NumberClockCoreController5 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    // On the template's choice button.
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData, NumberClock::SetupData1 question,
                                                                           ChoiceButtonComponent* choiceButtonSource);
    const std::optional<NumberClock::SetupData1>& Question() const { return m_question; }

private:
    Platform::Task<> AnswerAsync(ChoiceQuestionFlow::QuestionPtr question, int index);

    float m_layoutSpacing = 8.5f;
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<NumberClock::SetupDataCreator1> m_setupDataCreator;
    std::optional<NumberClock::SetupData1> m_question;

public:
    PLATFORM_FIELDS(NumberClockCoreController5, m_layoutSpacing, m_choiceButtonSource, m_setupDataCreator)
};

}  // namespace MyProject
