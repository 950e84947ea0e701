#include "Work/Scripts/Pattern/4.Outsourcing/Maze/WorkMaze/CWorkMazeController.h"
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/4.Outsourcing/Maze/WorkMaze/MazeWorkHost.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CWorkMazeController, CWorkMazeController);

Platform::Task<> CWorkMazeController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    IWorkMixScene& scene = *setupData.WorkMixScene();
    if (!loadFromMaster) {
        IWorkMixSceneExtensionMethods::SetTitleText(scene, MazeWorkHost::DefaultTitle, std::vector<std::string>{});
        _currentMazeController = MazeWorkHost::ConnectFromChildren(transform(), scene);
        co_return;
    }
    if (!m_table) m_table = CmazeTaskMaster::LoadTableObject(m_masterTable);
    const CmazeTaskMaster& row = MazeWorkHost::FindRow(*m_table, setupData.MissionNumber().Value(), setupData.TaskNumber());
    IWorkMixSceneExtensionMethods::SetTitleText(scene, row.TitleText(), row.SpeechFile());
    const std::string path = std::string(BasePath) + row.TemplateName() + MazeWorkHost::TemplateExtension;
    _currentMazeController = co_await MazeWorkHost::LoadAndConnectAsync(this, path, scene);
}

}  // namespace MyProject
