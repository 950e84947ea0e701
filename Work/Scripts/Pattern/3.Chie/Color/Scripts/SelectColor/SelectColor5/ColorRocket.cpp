/*
 * Dresses a rocket in the picture and trail of its colour and passes the scene and drag callback
 * to its RocketCore.
 */
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/SelectColor5/ColorRocket.h"
#include <string>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::SelectColor5 {

PLATFORM_REGISTER_COMPONENT(ColorRocket, ColorRocket);

void ColorRocket::Setup(CommonSpriteColorType colorType, Platform::Color color, IWorkMixScene* scene, std::function<void()> onDrag) {
    // Colour values start at 1 and the list at 0, so colour 3 uses m_sprites[2], while colour 0
    // gives -1 and throws. The check comes before any change, so a refused colour leaves the
    // rocket as it was.
    const int index = static_cast<int>(colorType) - 1;
    if (index < 0 || index >= SpriteCount() || !m_sprites[static_cast<size_t>(index)])
        throw Platform::ArgumentOutOfRangeException("colorType: no rocket picture for colour " + std::to_string(static_cast<int>(colorType)));
    m_colorType = colorType;
    m_spriteRenderer->SetSprite(m_sprites[static_cast<size_t>(index)].Shared());
    // The trail is optional. Its alpha runs from 0.5 to 0 whatever alpha the given colour has.
    if (auto* trail = m_trailRenderer.Get()) {
        trail->SetStartColor(Platform::Color(color.r, color.g, color.b, 0.5f));
        trail->SetEndColor(Platform::Color(color.r, color.g, color.b, 0.0f));
    }
    m_rocketCore->OnDragAction = std::move(onDrag);
    m_rocketCore->Setup(scene);
}

}  // namespace MyProject::SelectColor5
