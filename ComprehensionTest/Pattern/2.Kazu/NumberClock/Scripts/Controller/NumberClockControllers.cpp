#include "ComprehensionTest/Pattern/2.Kazu/NumberClock/Scripts/Controller/NumberClockControllers.h"
#include <string>
#include <utility>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(NumberClockAnalogController1, NumberClockAnalogController1);
PLATFORM_REGISTER_COMPONENT(NumberClockDigitalController1, NumberClockDigitalController1);
PLATFORM_REGISTER_COMPONENT(NumberClockAnalogController2, NumberClockAnalogController2);
PLATFORM_REGISTER_COMPONENT(NumberClockDigitalController2, NumberClockDigitalController2);
PLATFORM_REGISTER_COMPONENT(NumberClockAnalogController5, NumberClockAnalogController5);
PLATFORM_REGISTER_COMPONENT(NumberClockDigitalController5, NumberClockDigitalController5);

namespace {

template <class Creator, class Core>
void Require(const Creator& creator, const Core& core, const char* level) {
    if (!creator) throw Platform::NullReferenceException(std::string(level) + " has no setup data creator");
    if (!core) throw Platform::NullReferenceException(std::string(level) + " has no core");
}

}  // namespace

// The question is drawn here and handed to the core with the template's own widget.
#define NUMBER_CLOCK_SETUP(Name, Field)                                                                                           \
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> Name::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) { \
        Require(m_setupDataCreator, m_coreController, #Name);                                                                      \
        NumberClock::SetupData1 question = m_setupDataCreator->Create(setupData);                                                  \
        co_return co_await m_coreController->SetupAsync(std::move(setupData), std::move(question), Field.Get());                    \
    }

NUMBER_CLOCK_SETUP(NumberClockAnalogController1, m_clockButtonSource)
NUMBER_CLOCK_SETUP(NumberClockDigitalController1, m_clockButtonSource)
NUMBER_CLOCK_SETUP(NumberClockAnalogController2, m_clockSpriteRenderer)
NUMBER_CLOCK_SETUP(NumberClockDigitalController2, m_clockSpriteRenderer)
NUMBER_CLOCK_SETUP(NumberClockAnalogController5, m_choiceButtonSource)
NUMBER_CLOCK_SETUP(NumberClockDigitalController5, m_choiceButtonSource)

#undef NUMBER_CLOCK_SETUP

}  // namespace MyProject
