/*
 * Registers the grid component; its behaviour lives in the header and base class.
 */
#include "Base/Scenes/SpriteCollectionScene/Scripts/UI/CommonSpriteCellGridView.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CommonSpriteCellGridView, CommonSpriteCellGridView);

}  // namespace MyProject
