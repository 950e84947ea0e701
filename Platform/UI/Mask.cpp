/*
 * Decides whether a mask is in effect and limits pointer hits to its rect while it is.
 */
#include "Platform/UI/Mask.h"

#include "Platform/Core/Node.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/UI/RectTransformUtility.h"

namespace Platform {

PLATFORM_REGISTER_COMPONENT(Mask, Mask);

Graphic* Mask::graphic() const { return GetNode() ? GetNode()->GetComponent<Graphic>() : nullptr; }

bool Mask::MaskEnabled() const {
    if (!IsActiveAndEnabled()) return false;
    Graphic* g = graphic();
    return g && g->IsActiveAndEnabled();
}

bool Mask::IsRaycastLocationValid(glm::vec2 screenPoint, const Camera* eventCamera) {
    // A mask that is not in effect clips nothing, so it must not reject hits either.
    if (!MaskEnabled()) return true;
    // The test uses the node's rectangle, not the texels of the graphic.
    return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint, eventCamera);
}

void Mask::VisitFields(FieldVisitor& v) { v.Visit("m_showMaskGraphic", ValueOf(m_showMaskGraphic)); }

}  // namespace Platform
