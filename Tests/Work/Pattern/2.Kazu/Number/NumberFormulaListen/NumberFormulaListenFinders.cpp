#include "Tests/Work/Pattern/2.Kazu/Number/NumberFormulaListen/NumberFormulaListenFinders.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberFormulaListen/Scripts/NumberFormulaListenCore1/NumberFormulaListenCore1Controller.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::NumberFormulaListenFinders {

namespace {

Platform::Node* Heard(Platform::Node* task, bool isRight) {
    // The listening screen is the task's root.
    auto* core = task->GetComponent<NumberFormulaListenCore1Controller>();
    if (!core) return nullptr;
    for (size_t i = 0; i < core->Buttons().size(); ++i)
        if ((core->Numbers().at(i) == core->CorrectNumber()) == isRight) return core->Buttons()[i]->GetNode();
    return nullptr;
}

}  // namespace

WorkPlayerSupport::AnswerFinder ListenAndPick() { return WorkPlayerSupport::ListenThenTapFinder(Heard); }

}  // namespace MyProject::NumberFormulaListenFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"NumberFormulaListen1Controller", {&NumberFormulaListenFinders::ListenAndPick}},
};
}  // namespace
}  // namespace MyProject
