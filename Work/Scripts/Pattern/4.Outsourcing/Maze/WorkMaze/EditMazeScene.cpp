/*
 * Registers the scene's own sound-effect player as the shared instance, then sets the option
 * volume to 1.
 */
#include "Work/Scripts/Pattern/4.Outsourcing/Maze/WorkMaze/EditMazeScene.h"
#include "Base/Scripts/Audio/Audio/Player/SePlayer.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(EditMazeScene, EditMazeScene);

void EditMazeScene::Start() {
    SePlayer::SetInstance(GetNode(), m_sePlayer.Get());
    SePlayer::SetOptionVolume(1);
}

}  // namespace MyProject
