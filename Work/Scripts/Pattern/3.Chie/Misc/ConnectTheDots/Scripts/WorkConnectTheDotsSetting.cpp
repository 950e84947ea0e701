/*
 * Converts a screen point to a world point and keeps it inside the drawing area.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/WorkConnectTheDotsSetting.h"
#include <algorithm>
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Camera.h"

namespace MyProject::ConnectTheDots {

PLATFORM_REGISTER_COMPONENT_SCOPED(WorkConnectTheDotsSetting, ConnectTheDotsSetting, "ConnectTheDots::WorkConnectTheDotsSetting");

glm::vec2 WorkConnectTheDotsSetting::ScreenPointToWorldPoint(glm::vec2 screenPoint, const Platform::Camera& camera) const {
    const glm::vec3 world = camera.ScreenToWorldPoint({screenPoint, 0.0f});
    // The width counts from the centre to each side, so 8 allows x from -8 to 8, while top and
    // bottom are separate limits. With the defaults, (9.2, -6) becomes (8, -4.5). The bottom must
    // not exceed the top, as std::clamp requires ordered bounds.
    return {std::clamp(world.x, -m_workAreaWidth, m_workAreaWidth), std::clamp(world.y, m_workAreaBottom, m_workAreaTop)};
}

}  // namespace MyProject::ConnectTheDots
