/*
 * Completes without doing any work; the component passed in is ignored.
 */
#include "Base/Scripts/System/AgingTest/NewInstallationChecker.h"

namespace MyProject {

Platform::Task<> NewInstallationChecker::CheckAsync(Platform::Component*) { co_return; }

}  // namespace MyProject
