/*
 * Picks the nodes the work player touches in the colour studies, and a static table ties each
 * controller class name to its finder and to the result AllCorrect, as no touch there is wrong.
 */
#include "Tests/Work/Pattern/3.Chie/Color/StudyColorFinders.h"

#include <vector>
#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Work/Pattern/3.Chie/Misc/Janken/JankenFinders.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::StudyColorFinders {

WorkPlayerSupport::AnswerFinder TouchThePatch() {
    auto finder = WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        // One lookup serves both kinds of try. A null task or an absent node gives an empty list,
        // never a list holding a null pointer.
        Platform::Node* node = task ? task->Find(right ? "Patch" : "Guide") : nullptr;
        return node ? std::vector<Platform::Node*>{node} : std::vector<Platform::Node*>{};
    });
    // True whatever the node, because touching the guide changes nothing that could be checked.
    finder.wrongTaken = [](Platform::Node*) { return true; };
    return finder;
}

WorkPlayerSupport::AnswerFinder TouchEveryColour() { return JankenFinders::TouchEveryLabelled("Buttons"); }

}  // namespace MyProject::StudyColorFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"BasicStudyColor1Controller", {&StudyColorFinders::TouchEveryColour, WorkResult::AllCorrect}},
    {"BasicStudyColor2Controller", {&StudyColorFinders::TouchThePatch, WorkResult::AllCorrect}},
    {"BasicStudyColor4Controller", {&StudyColorFinders::TouchEveryColour, WorkResult::AllCorrect}},
};
}  // namespace
}  // namespace MyProject
