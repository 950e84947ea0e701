/*
 * Carries a canvas rect's corners through screen space into the main camera's world space, then
 * centres the node on their bounding box and scales it evenly to fit. It runs at the start and in
 * each LateUpdate, and leaves the node as it is when the rect, the camera or a positive size is
 * lacking.
 */
#include "Base/Scripts/System/LayoutRule/WorldOverRect.h"

#include <algorithm>
#include <glm/common.hpp>
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Camera.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/RectTransformUtility.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WorldOverRect, WorldOverRect);

void WorldOverRect::Fit() {
    auto* rect = m_rect.Get();
    Platform::Camera* camera = Platform::Camera::main();
    if (!rect || !camera || m_size.x <= 0.0f || m_size.y <= 0.0f) return;
    Platform::Canvas* canvas = rect->GetNode()->GetComponentInParent<Platform::Canvas>(true);
    glm::vec2 lo(0.0f), hi(0.0f);
    bool first = true;
    for (glm::vec2 corner : Platform::RectTransformUtility::ScreenCorners(rect, canvas ? canvas->EventCamera() : nullptr)) {
        const glm::vec2 world(camera->ScreenToWorldPoint(glm::vec3(corner, 0.0f)));
        // The first corner seeds both bounds; starting from zero would stretch the box to the
        // world origin.
        lo = first ? world : glm::min(lo, world);
        hi = first ? world : glm::max(hi, world);
        first = false;
    }
    const glm::vec2 size = hi - lo;
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    // The smaller ratio fits both ways: a 6 by 4 box over 2 by 2 content gives min(3, 2) = 2.
    const float scale = std::min(size.x / m_size.x, size.y / m_size.y);
    Platform::Node* node = GetNode();
    const glm::vec2 centre = (lo + hi) * 0.5f;
    node->SetPosition({centre, node->Position().z});
    node->SetLocalScale({scale, scale, node->LocalScale().z});
}

}  // namespace MyProject
