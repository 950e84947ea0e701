#pragma once
#include "Platform/Core/Component.h"
#include "Platform/UI/Graphic.h"

namespace Platform {

// Shows the node's children only inside the shape of the node's graphic (through the stencil
// buffer; transparent texels of the graphic do not count). Masks nest up to 8 deep.
class Mask final : public Component, public ICanvasRaycastFilter {
public:
    static constexpr int kMaxDepth = 8;

    bool showMaskGraphic() const { return m_showMaskGraphic; }
    void SetShowMaskGraphic(bool value) { m_showMaskGraphic = value; }
    // The graphic on the same node, which gives the shape.
    Graphic* graphic() const;
    // Enabled with an enabled graphic to give it a shape.
    bool MaskEnabled() const;

    bool IsRaycastLocationValid(glm::vec2 screenPoint, const Camera* eventCamera) override;
    void VisitFields(FieldVisitor& visitor) override;

private:
    bool m_showMaskGraphic = true;
};

}  // namespace Platform
