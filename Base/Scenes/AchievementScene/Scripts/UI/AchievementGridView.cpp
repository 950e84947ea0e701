/*
 * Registers the album grid as a component; its behaviour comes from EntranceCellGridView.
 */
#include "Base/Scenes/AchievementScene/Scripts/UI/AchievementGridView.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(AchievementGridView, AchievementGridView);

}  // namespace MyProject
