/*
 * Fills one basket button from a grid by passing the look to its panel, the tap callback to its
 * button, and sizing the tap area and placing the checkmark to match.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomFallShape/Scripts/WisdomFallShape1/ShapeButton.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::WisdomFallShape1 {

PLATFORM_REGISTER_COMPONENT(ShapeButton, WisdomFallShape1ShapeButton);

void ShapeButton::Setup(const FaceShapeData& shapeData, std::span<const Platform::Color> colors, std::span<const Platform::Color> shadowColors,
                        glm::vec2 shapeSpriteLayoutSpacing, float basketPositionY, float basketSize, glm::vec2 basketSizeOffset,
                        std::function<void()> onClick) {
    m_shapePanel->Setup(shapeData, colors, shadowColors, shapeSpriteLayoutSpacing, basketPositionY, basketSize, basketSizeOffset);
    m_button->SetOnClick(std::move(onClick));
    // The x spacing serves both sides: the tap area stays square per ball.
    m_collider->SetSize({shapeSpriteLayoutSpacing.x * static_cast<float>(shapeData.Width()), shapeSpriteLayoutSpacing.x * static_cast<float>(shapeData.Height())});
    // Read after the panel's Setup, since it depends on the ball sprites of this grid. The
    // position is multiplied by the scale base's scale, while the offset is added unscaled: a last
    // ball at (0.8, -0.8) with scale 0.5 and offset (0.1, 0.1) puts the mark at (0.5, -0.3).
    const glm::vec3 last = m_shapePanel->LastShapeSprite()->GetNode()->LocalPosition();
    const glm::vec3 scale = m_scaleBase->LocalScale();
    m_tweenCheckmark->GetNode()->SetLocalPosition(glm::vec3(m_checkMarkOffset + glm::vec2(last.x * scale.x, last.y * scale.y), 0.0f));
}

}  // namespace MyProject::WisdomFallShape1
