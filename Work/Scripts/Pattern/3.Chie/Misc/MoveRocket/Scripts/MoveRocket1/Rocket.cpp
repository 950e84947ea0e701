/*
 * Dresses a stage's rocket for one task: picture and trail take the task's colour, and the core
 * gets the scene. The picture index and the colour row are both checked before the first change,
 * so a refused call leaves the rocket as it was.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/MoveRocket/Scripts/MoveRocket1/Rocket.h"
#include <string>
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMasterTable.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::WisdomMoveRocket1 {

// "Rocket" alone is another work's.
PLATFORM_REGISTER_COMPONENT(Rocket, WisdomMoveRocket1Rocket);

void Rocket::Setup(int colorTypeIndex, CommonSpriteColorType colorType, IWorkMixScene* workMixScene) {
    // The sign is tested before the cast, which would turn -1 into a huge index. An empty picture
    // slot is refused too.
    if (colorTypeIndex < 0 || static_cast<size_t>(colorTypeIndex) >= m_sprites.size() || !m_sprites[static_cast<size_t>(colorTypeIndex)])
        throw Platform::ArgumentOutOfRangeException("colorTypeIndex: no rocket picture at " + std::to_string(colorTypeIndex));
    const CommonSpriteColorMaster* color = CommonSpriteColorMasterTable::FindByColorType(colorType);
    if (!color) throw Platform::ArgumentOutOfRangeException("colorType: no colour " + std::to_string(static_cast<int>(colorType)));
    m_spriteRenderer->SetSprite(m_sprites[static_cast<size_t>(colorTypeIndex)].Shared());
    // The trail is optional. It keeps its own alpha, half at the start and 0 at the end.
    if (auto* trail = m_trailRenderer.Get()) {
        const Platform::Color c = color->Color();
        trail->SetStartColor(Platform::Color(c.r, c.g, c.b, 0.5f));
        trail->SetEndColor(Platform::Color(c.r, c.g, c.b, 0.0f));
    }
    m_rocketCore->Setup(workMixScene);
}

}  // namespace MyProject::WisdomMoveRocket1
