#include "Work/Scripts/Pattern/3.Chie/Misc/ArrowMaze/ArrowMaze1Controller.h"
#include <string>
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ArrowMaze1Controller, ArrowMaze1Controller);

Platform::Task<> ArrowMaze1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    IWorkMixSceneExtensionMethods::SetTitleText(*setupData.WorkMixScene(),
                                                "<style=em>やじるし</style>の  <style=em>ほうこう</style>に  すすんで  ゴールを  めざそう",
                                                std::string("work_header_2/262_work_header_2.ogg"));
    co_await m_coreController->SetupAsync(setupData, m_arrowSource.Get());
}

}  // namespace MyProject
