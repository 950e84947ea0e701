/*
 * Declares the tappable basket that pairs a shape panel with a button, a collider and a checkmark.
 * One Setup call wires them together for a single grid and a single tap callback.
 */
#pragma once
#include <functional>
#include <span>
#include <glm/vec2.hpp>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/FallBalls/ShapePanel.h"

namespace MyProject::WisdomFallShape1 {

// One answer basket: its grid, the tap on it and the checkmark by its bottom-right ball.
class ShapeButton final : public Sorvel::CacheableBehaviour {
public:
    // The callback is moved into the button, so whatever it captures must stay alive as long as
    // the button can be tapped.
    void Setup(const FaceShapeData& shapeData, std::span<const Platform::Color> colors, std::span<const Platform::Color> shadowColors,
               glm::vec2 shapeSpriteLayoutSpacing, float basketPositionY, float basketSize, glm::vec2 basketSizeOffset, std::function<void()> onClick);
    ShapePanel* Panel() const { return m_shapePanel.Get(); }

    // Its local scale converts the last ball's position when the checkmark is placed.
    Platform::Ref<Platform::Node> m_scaleBase;
    Platform::Ref<ShapePanel> m_shapePanel;
    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<Platform::BoxCollider2D> m_collider;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    // Added after that scaling, so it keeps its size whatever the scale base's scale is.
    glm::vec2 m_checkMarkOffset{0.0f};
    PLATFORM_FIELDS(ShapeButton, m_scaleBase, m_shapePanel, m_button, m_collider, m_tweenCheckmark, m_checkMarkOffset)
};

}  // namespace MyProject::WisdomFallShape1
