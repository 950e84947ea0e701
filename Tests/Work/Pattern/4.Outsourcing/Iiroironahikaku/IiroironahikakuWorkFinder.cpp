#include "Tests/Work/Pattern/4.Outsourcing/Iiroironahikaku/IiroironahikakuWorkFinder.h"

#include "Tests/Work/Pattern/4.Outsourcing/ThreeButtonFinder.h"
#include "Work/Scripts/Pattern/4.Outsourcing/Iiroironahikaku/IiroironahikakuController.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::IiroironahikakuWorkFinder {

WorkPlayerSupport::AnswerFinder Finder() {
    return ThreeButtonFinder::Finder<Work::IiroironahikakuController::IiroironahikakuController>();
}

}  // namespace MyProject::IiroironahikakuWorkFinder

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"IiroironahikakuController", {&IiroironahikakuWorkFinder::Finder}},
};
}  // namespace
}  // namespace MyProject
