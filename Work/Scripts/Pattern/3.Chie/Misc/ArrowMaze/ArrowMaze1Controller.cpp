/*
 * Sets up the arrow maze work by showing the formatted row title with its voices and then handing
 * the setup data and the arrow source to the core controller.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/ArrowMaze/ArrowMaze1Controller.h"
#include <string>
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ArrowMaze1Controller, ArrowMaze1Controller);

Platform::Task<> ArrowMaze1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkTitle title = WorkRowTitleFormat::Format(setupData.Row().Title(), {});
    IWorkMixSceneExtensionMethods::SetTitleText(*setupData.WorkMixScene(), title.text, title.voices);
    // Awaited, so this setup ends only once the core's own setup has ended.
    co_await m_coreController->SetupAsync(setupData, m_arrowSource.Get());
}

}  // namespace MyProject
