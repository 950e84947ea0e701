/*
 * Works out a node's padded clip rect and turns away pointers outside it; an inactive or disabled
 * mask lets them through.
 */
#include "Platform/UI/RectMask2D.h"

#include "Platform/Core/Node.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/UI/RectTransformUtility.h"

namespace Platform {

PLATFORM_REGISTER_COMPONENT(RectMask2D, RectMask2D);

Rect RectMask2D::canvasRect() const {
    RectTransform* rt = rectTransform();
    if (!rt) return {};
    Rect r = rt->rect();
    // Left and bottom padding also move the origin: 100 wide from x = 0, with 10 left and 20
    // right, becomes 70 wide from 10.
    return {r.x + m_padding.x, r.y + m_padding.y, r.width - m_padding.x - m_padding.z, r.height - m_padding.y - m_padding.w};
}

bool RectMask2D::IsRaycastLocationValid(glm::vec2 screenPoint, const Camera* eventCamera) {
    if (!IsActiveAndEnabled()) return true;
    glm::vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint, eventCamera, local)) return false;
    return canvasRect().Contains(local);
}

void RectMask2D::VisitFields(FieldVisitor& v) { v.Visit("m_padding", ValueOf(m_padding)); }

}  // namespace Platform
