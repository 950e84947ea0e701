#include "Tests/Work/Pattern/2.Kazu/NumberAdditionHundred/A/NumberAdditionHundredAFinders.h"
#include "Tests/Support/WorkPlayer/NumberButtonFinder.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::NumberAdditionHundredAFinders {

WorkPlayerSupport::AnswerFinder Layout1() {
    return WorkPlayerSupport::NumberButtonFinder([](Platform::Node* task) {
        return WorkPlayerSupport::NumberShownAt(task, "LeftNumber") + WorkPlayerSupport::NumberShownAt(task, "RightNumber");
    });
}

}  // namespace MyProject::NumberAdditionHundredAFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"NumberAdditionRoundNumber1Controller", {&NumberAdditionHundredAFinders::Layout1}},
};
}  // namespace
}  // namespace MyProject
