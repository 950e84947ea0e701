#pragma once
#include <glm/vec4.hpp>
#include "Platform/Core/Component.h"
#include "Platform/UI/Graphic.h"

namespace Platform {

// Clips the graphics at and below its node to its rect (a scissor rectangle on screen; graphics wholly
// outside are not drawn at all). Pointers outside the rect do not reach what is below it.
class RectMask2D final : public Component, public ICanvasRaycastFilter {
public:
    // Shrinks the clip rect: left, bottom, right, top, in the node's units.
    glm::vec4 padding() const { return m_padding; }
    void SetPadding(glm::vec4 value) { m_padding = value; }
    // The clip rect in the node's space.
    Rect canvasRect() const;

    bool IsRaycastLocationValid(glm::vec2 screenPoint, const Camera* eventCamera) override;
    void VisitFields(FieldVisitor& visitor) override;

private:
    glm::vec4 m_padding{0.0f};
};

}  // namespace Platform
