#include "Tests/Work/Pattern/4.Outsourcing/Iiroironahikaku/IiroironahikakuWorkFinder.h"

#include "Tests/Work/Pattern/4.Outsourcing/ThreeButtonFinder.h"
#include "Work/Scripts/Pattern/4.Outsourcing/Iiroironahikaku/IiroironahikakuController.h"

namespace MyProject::IiroironahikakuWorkFinder {

WorkPlayerSupport::AnswerFinder Finder() {
    return ThreeButtonFinder::Finder<Work::IiroironahikakuController::IiroironahikakuController>();
}

}  // namespace MyProject::IiroironahikakuWorkFinder
