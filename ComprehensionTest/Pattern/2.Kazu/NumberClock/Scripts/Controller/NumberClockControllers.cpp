/*
 * Passes a clock question to whichever of the three cores the template refers to. SetupAsync draws
 * the question once with this controller's own creator, finds the core's concrete type by casting,
 * and calls the core's overload that takes a ready question and a widget, so the core's own
 * creator is not used on this path. Question uses the same casts to reach the question that the
 * chosen core stored.
 */
#include "ComprehensionTest/Pattern/2.Kazu/NumberClock/Scripts/Controller/NumberClockControllers.h"
#include <utility>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(NumberClockController, NumberClockController);

namespace {

// The template's widget as the one the core takes, analog or digital; null when it is neither.
template <class Analog, class Digital, class Core>
Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupOn(Core& core, ComprehensionTestWorkPatternSetupData setupData, NumberClock::SetupData1 question,
                                                                    Platform::Component* widget) {
    // A widget that is null or of neither type fails both casts, so the core receives a null
    // pointer and throws its own exception for the missing widget.
    if (auto* digital = dynamic_cast<Digital*>(widget)) co_return co_await core.SetupAsync(std::move(setupData), std::move(question), digital);
    co_return co_await core.SetupAsync(std::move(setupData), std::move(question), dynamic_cast<Analog*>(widget));
}

}  // namespace

// The question is drawn here and handed to the core with the template's own widget.
Platform::Task<ComprehensionTestWorkPatternSetupReturnData> NumberClockController::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    // Both references are checked before Create, so a template that lacks either one fails before
    // a question is drawn.
    if (!m_setupDataCreator) throw Platform::NullReferenceException("NumberClockController has no setup data creator");
    Sorvel::CacheableBehaviour* core = m_coreController.Get();
    if (!core) throw Platform::NullReferenceException("NumberClockController has no core");
    // Drawn before the branches below, since each of them moves setupData away.
    NumberClock::SetupData1 question = m_setupDataCreator->Create(setupData);
    // The three core classes are final and unrelated, so at most one of these casts matches and
    // their order does not matter.
    if (auto* find = dynamic_cast<NumberClockCoreController1*>(core))
        co_return co_await SetupOn<ClockWithNumberButton, DigitalClockButton>(*find, std::move(setupData), std::move(question), m_clockButtonSource.Get());
    if (auto* read = dynamic_cast<NumberClockCoreController2*>(core))
        co_return co_await SetupOn<ClockWithNumberSpriteRenderer, DigitalClockSpriteRenderer>(*read, std::move(setupData), std::move(question),
                                                                                            m_clockSpriteRenderer.Get());
    if (auto* trueClock = dynamic_cast<NumberClockCoreController5*>(core))
        co_return co_await trueClock->SetupAsync(std::move(setupData), std::move(question), m_choiceButtonSource.Get());
    throw Platform::InvalidOperationException("NumberClockController: the core is no clock core");
}

// The pointer leads into the core's own member: it must not outlive the core, and the optional
// behind it is empty until the core's set-up has stored a question. A null core fails all three
// casts and so ends at the null return as well.
const std::optional<NumberClock::SetupData1>* NumberClockController::Question() const {
    Sorvel::CacheableBehaviour* core = m_coreController.Get();
    if (auto* find = dynamic_cast<NumberClockCoreController1*>(core)) return &find->Question();
    if (auto* read = dynamic_cast<NumberClockCoreController2*>(core)) return &read->Question();
    if (auto* trueClock = dynamic_cast<NumberClockCoreController5*>(core)) return &trueClock->Question();
    return nullptr;
}

}  // namespace MyProject
