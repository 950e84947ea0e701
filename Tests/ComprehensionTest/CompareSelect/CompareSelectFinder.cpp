// The comparison level answered from the question its controller asks.
#include "Tests/ComprehensionTest/CompareSelect/CompareSelectFinder.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Pattern/3.Chie/CompareSelect/Scripts/Controller/CompareSelectController1.h"
#include "Platform/Core/Node.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject::CompareSelectFinders {

Platform::Node* PictureChoice(Platform::Node* task, bool isRight) {
    const auto* controller = task ? task->GetComponentInChildren<CompareSelectController1>(true) : nullptr;
    if (!controller || !controller->Question()) return nullptr;
    const auto buttons = task->GetComponentsInChildren<ChoiceButtonComponent>(false);
    // Buttons are matched to the question by position. With m_correctIndex 2, asking for the right
    // one gives button 2, and asking for a wrong one gives button 0, the first whose index
    // differs.
    for (size_t i = 0; i < buttons.size(); ++i)
        if ((static_cast<int>(i) == controller->Question()->m_correctIndex) == isRight) return buttons[i]->GetNode();
    // Reached when no button fits, for example when m_correctIndex lies beyond the buttons found.
    return nullptr;
}

WorkPlayerSupport::AnswerFinder TapPicture() {
    return {[](Platform::Node* task) { return PictureChoice(task, true); }, [](Platform::Node* task) { return PictureChoice(task, false); }};
}

namespace {
// Constructed during static initialisation, which hands over the controller's name with
// TapPicture; no other code here refers to it.
const LevelAnswerRegistration registrations[]{{"CompareSelectController1", &TapPicture}};
}  // namespace

}  // namespace MyProject::CompareSelectFinders
