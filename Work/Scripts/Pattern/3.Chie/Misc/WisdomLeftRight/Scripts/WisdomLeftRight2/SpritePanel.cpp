#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomLeftRight/Scripts/WisdomLeftRight2/SpritePanel.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::WisdomLeftRight2 {

PLATFORM_REGISTER_COMPONENT(SpritePanel, WisdomLeftRight2SpritePanel);

}  // namespace MyProject::WisdomLeftRight2
