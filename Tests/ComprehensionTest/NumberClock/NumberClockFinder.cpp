// The clock levels answered from the question their core shows and the order of the buttons it made.
#include "Tests/ComprehensionTest/NumberClock/NumberClockFinder.h"
#include <optional>
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberClock/Scripts/Controller/NumberClockCoreControllers.h"
#include "Tests/ComprehensionTest/Common/ChoiceControllerFinder.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockWithNumberButton.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/DigitalClockButton.h"
#include "Platform/Core/Node.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject::NumberClockFinders {

namespace {

// Covers the three core controllers of the family in one search, so the callers need not know
// which kind of screen is open. A null result means no question was found, and Choice passes that
// on as null.
const NumberClock::SetupData1* Asked(Platform::Node* task) {
    return ChoiceControllerFinder::AskedOf<NumberClock::SetupData1, NumberClockCoreController1, NumberClockCoreController2, NumberClockCoreController5>(task);
}

template <class C>
std::vector<Platform::Node*> Nodes(Platform::Node* task) {
    std::vector<Platform::Node*> out;
    for (C* c : task->GetComponentsInChildren<C>(false)) out.push_back(c->GetNode());
    return out;
}

}  // namespace

// Tries the button kinds in a fixed order and returns the first kind that yields a node, so kinds
// are never mixed in one list. The result may be empty: for a null task, or when none of the three
// kinds is found.
std::vector<Platform::Node*> Choices(Platform::Node* task) {
    if (!task) return {};
    // A true-clock choice holds a clock button that takes no taps: the choice buttons come first.
    if (auto choices = Nodes<ChoiceButtonComponent>(task); !choices.empty()) return choices;
    if (auto clocks = Nodes<ClockWithNumberButton>(task); !clocks.empty()) return clocks;
    return Nodes<DigitalClockButton>(task);
}

// With three choices and m_correctIndex 1, the right answer is choices[1] and the wrong one is
// choices[0], the first place that is not the correct one. A lone clock has no wrong place, so
// asking for one gives null.
Platform::Node* Choice(Platform::Node* task, bool isRight) {
    const NumberClock::SetupData1* asked = Asked(task);
    if (!asked) return nullptr;
    const std::vector<Platform::Node*> choices = Choices(task);
    // A place on screen stands for the same place in m_choiceClockMasters, so an index means
    // nothing unless both lists have the same length.
    if (choices.size() != asked->m_choiceClockMasters.size()) return nullptr;
    for (size_t i = 0; i < choices.size(); ++i)
        if ((static_cast<int>(i) == asked->m_correctIndex) == isRight) return choices[i];
    return nullptr;
}

WorkPlayerSupport::AnswerFinder TapClock() {
    return {[](Platform::Node* task) { return Choice(task, true); }, [](Platform::Node* task) { return Choice(task, false); }};
}

namespace {
// One finder serves the three controllers, since Choice goes by the place of the answer and not by
// the kind of button.
const LevelAnswerRegistration registrations[]{
    {"NumberClockCoreController1", &TapClock}, {"NumberClockCoreController2", &TapClock}, {"NumberClockCoreController5", &TapClock}};
}  // namespace

}  // namespace MyProject::NumberClockFinders
