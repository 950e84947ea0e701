/*
 * Fits one vessel's parts to its width and water height. The frame and the tap area take the new
 * width but keep their own heights.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberWaterVolume/Scripts/Common/WaterSpriteRenderer.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberWaterVolume {

PLATFORM_REGISTER_COMPONENT(WaterSpriteRenderer, WaterSpriteRenderer);

void WaterSpriteRenderer::Setup(const float& width, const float& height) {
    m_boxCollider2D->SetSize({width, m_boxCollider2D->size().y});
    const float frameHeight = m_frameSpriteRenderer->size().y;
    m_frameSpriteRenderer->SetSize({width, frameHeight});
    m_waterSpriteRenderer->SetSize({width, height});
    Platform::Node* water = m_waterSpriteRenderer->GetNode();
    const glm::vec3 at = water->LocalPosition();
    // The position is the water's centre, so half the height is added to keep its foot in place:
    // bottom -2 and height 3 give y = -0.5.
    water->SetLocalPosition({at.x, m_waterBottom + 0.5f * height, at.z});
    // The bottom-right corner of the vessel.
    if (m_tweenCheckmark) {
        Platform::Node* mark = m_tweenCheckmark->GetNode();
        mark->SetLocalPosition({width * 0.5f, -0.5f * frameHeight, mark->LocalPosition().z});
    }
}

}  // namespace MyProject::NumberWaterVolume
