#pragma once
#include <optional>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberClock/Scripts/Controller/NumberClockCoreControllers.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberClock/Scripts/SetupDataCreator/NumberClockSetupDataCreator1.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockWithNumberButton.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockWithNumberSpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/DigitalClockButton.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/DigitalClockSpriteRenderer.h"

namespace MyProject {

// Every clock level: its template hands one of the three cores (find the clock, read the clock, the true
// clock) the widget it builds from, an analog or a digital one.
class NumberClockController final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    // The core's question, also for the level player; null without a core.
    const std::optional<NumberClock::SetupData1>* Question() const;

private:
    // Find the clock: a ClockWithNumberButton or a DigitalClockButton.
    Platform::Ref<Platform::Component> m_clockButtonSource;
    // Read the clock: a ClockWithNumberSpriteRenderer or a DigitalClockSpriteRenderer.
    Platform::Ref<Platform::Component> m_clockSpriteRenderer;
    // The true clock.
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<Sorvel::CacheableBehaviour> m_coreController;
    Platform::Ref<NumberClock::SetupDataCreator1> m_setupDataCreator;

public:
    PLATFORM_FIELDS(NumberClockController, m_clockButtonSource, m_clockSpriteRenderer, m_choiceButtonSource, m_coreController, m_setupDataCreator)
};

}  // namespace MyProject
