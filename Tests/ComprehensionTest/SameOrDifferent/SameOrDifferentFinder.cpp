/*
 * Works out which button to tap on a same-or-different question. CorrectIndex asks three
 * controller types in turn for the right index in their question record, Choices collects the
 * active buttons, and Choice joins the two by position, so the buttons must come in the record's
 * index order. The registrations at the end pair each controller class name with TapChoice.
 */
#include "Tests/ComprehensionTest/SameOrDifferent/SameOrDifferentFinder.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Common/SameOrDifferent/SameOrDifferentLevels.h"
#include "Platform/Core/Node.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject::SameOrDifferentFinders {

namespace {

// Gives -2 when the task is null, holds no such controller or has no question, so that
// CorrectIndex tries the next type only then.
template <class Controller>
int CorrectIndexOf(Platform::Node* task) {
    const auto* controller = task ? task->GetComponentInChildren<Controller>(true) : nullptr;
    return controller && controller->Question() ? controller->Question()->m_correctIndex : -2;
}

// With three buttons and right index 1, isRight gives button 1 and otherwise button 0, the first
// that differs. An index outside the buttons gives nullptr for both.
Platform::Node* Choice(Platform::Node* task, bool isRight) {
    const std::vector<Platform::Node*> choices = Choices(task);
    const int right = CorrectIndex(task);
    if (right < 0 || static_cast<size_t>(right) >= choices.size()) return nullptr;
    if (isRight) return choices[static_cast<size_t>(right)];
    for (size_t i = 0; i < choices.size(); ++i)
        if (static_cast<int>(i) != right) return choices[i];
    return nullptr;
}

}  // namespace

std::vector<Platform::Node*> Choices(Platform::Node* task) {
    std::vector<Platform::Node*> out;
    if (!task) return out;
    // Button templates wait inactive; the active buttons are the choices, in the order they were made.
    for (ChoiceButtonComponent* button : task->GetComponentsInChildren<ChoiceButtonComponent>(false)) out.push_back(button->GetNode());
    return out;
}

int CorrectIndex(Platform::Node* task) {
    for (const int index : {CorrectIndexOf<SameOrDifferent::AnswerButtonsController>(task), CorrectIndexOf<SameOrDifferent::PictureButtonsController>(task),
                            CorrectIndexOf<SameOrDifferent::GroupButtonsController>(task)})
        if (index != -2) return index;
    return -1;
}

WorkPlayerSupport::AnswerFinder TapChoice() {
    return {[](Platform::Node* task) { return Choice(task, true); }, [](Platform::Node* task) { return Choice(task, false); }};
}

namespace {
// The pattern, same-object and shadow levels: one screen class per question, whatever the family.
const LevelAnswerRegistration registrations[]{
    {"SameOrDifferentAnswerButtonsController", &TapChoice},
    {"SameOrDifferentPictureButtonsController", &TapChoice},
    {"SameOrDifferentGroupButtonsController", &TapChoice},
};
}  // namespace

}  // namespace MyProject::SameOrDifferentFinders
