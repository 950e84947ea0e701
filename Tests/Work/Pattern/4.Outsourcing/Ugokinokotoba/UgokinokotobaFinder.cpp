#include "Tests/Work/Pattern/4.Outsourcing/Ugokinokotoba/UgokinokotobaFinder.h"

#include "Tests/Work/Pattern/4.Outsourcing/ThreeButtonFinder.h"
#include "Work/Scripts/Pattern/4.Outsourcing/Ugokinokotoba/Scripts/UgokinokotobaController.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::UgokinokotobaWorks {

WorkPlayerSupport::AnswerFinder VerbButtons() {
    return ThreeButtonFinder::Finder<Work::UgokinokotobaController::UgokinokotobaController>();
}

}  // namespace MyProject::UgokinokotobaWorks

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"UgokinokotobaController", {&UgokinokotobaWorks::VerbButtons}},
};
}  // namespace
}  // namespace MyProject
