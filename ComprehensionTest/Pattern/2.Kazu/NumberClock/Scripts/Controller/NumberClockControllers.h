#pragma once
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

// The six levels differ only in what their template hands the core: a clock button, a face or a choice button.
#define NUMBER_CLOCK_CONTROLLER(Name, Core, Field, FieldType)                                                                    \
    class Name final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {                      \
    public:                                                                                                                     \
        Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override; \
        Core* CoreController() const { return m_coreController.Get(); }                                                        \
                                                                                                                                \
    private:                                                                                                                    \
        Platform::Ref<FieldType> Field;                                                                                         \
        Platform::Ref<Core> m_coreController;                                                                                   \
        Platform::Ref<NumberClock::SetupDataCreator1> m_setupDataCreator;                                                       \
                                                                                                                                \
    public:                                                                                                                     \
        PLATFORM_FIELDS(Name, Field, m_coreController, m_setupDataCreator)                                                      \
    };

NUMBER_CLOCK_CONTROLLER(NumberClockAnalogController1, NumberClockCoreController1, m_clockButtonSource, ClockWithNumberButton)
NUMBER_CLOCK_CONTROLLER(NumberClockDigitalController1, NumberClockCoreController1, m_clockButtonSource, DigitalClockButton)
NUMBER_CLOCK_CONTROLLER(NumberClockAnalogController2, NumberClockCoreController2, m_clockSpriteRenderer, ClockWithNumberSpriteRenderer)
NUMBER_CLOCK_CONTROLLER(NumberClockDigitalController2, NumberClockCoreController2, m_clockSpriteRenderer, DigitalClockSpriteRenderer)
NUMBER_CLOCK_CONTROLLER(NumberClockAnalogController5, NumberClockCoreController5, m_choiceButtonSource, ChoiceButtonComponent)
NUMBER_CLOCK_CONTROLLER(NumberClockDigitalController5, NumberClockCoreController5, m_choiceButtonSource, ChoiceButtonComponent)

#undef NUMBER_CLOCK_CONTROLLER

}  // namespace MyProject
