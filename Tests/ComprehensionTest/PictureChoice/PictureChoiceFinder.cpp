/*
 * Finds the node to tap for a right or a wrong answer by asking whichever of three controller
 * types the task holds for its shown question, and registers that pair of finders under each
 * controller's name.
 */
#include "Tests/ComprehensionTest/PictureChoice/PictureChoiceFinder.h"
#include "ComprehensionTest/Common/PictureChoice/PictureChoiceControllers.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject::PictureChoiceFinders {

namespace {

// A null task or a missing controller gives false and leaves out untouched, so the caller can try
// the next type.
template <class Controller>
bool ShownOf(Platform::Node* task, PictureChoice::ShownQuestion& out) {
    const auto* controller = task ? task->GetComponentInChildren<Controller>(true) : nullptr;
    if (!controller) return false;
    out = controller->Shown();
    return true;
}

}  // namespace

Platform::Node* Choice(Platform::Node* task, bool isRight) {
    PictureChoice::ShownQuestion shown;
    if (!ShownOf<PictureChoiceController1>(task, shown) && !ShownOf<PictureChoiceController2>(task, shown) && !ShownOf<PictureChoiceController5>(task, shown))
        return nullptr;
    // Takes the first match: with correctIndex 0 a wrong tap is choice 1, otherwise choice 0.
    for (size_t i = 0; i < shown.choices.size(); ++i)
        if ((static_cast<int>(i) == shown.correctIndex) == isRight) return shown.choices[i];
    return nullptr;
}

WorkPlayerSupport::AnswerFinder TapChoice() {
    return {[](Platform::Node* task) { return Choice(task, true); }, [](Platform::Node* task) { return Choice(task, false); }};
}

namespace {
const LevelAnswerRegistration registrations[]{
    {"PictureChoiceController1", &TapChoice}, {"PictureChoiceController2", &TapChoice}, {"PictureChoiceController5", &TapChoice}};
}  // namespace

}  // namespace MyProject::PictureChoiceFinders
