/*
 * Negates vertex coordinates on the chosen axes in ModifyMesh; the setters mark the graphic dirty
 * only when a flag really changes.
 */
#include "Base/Scripts/UI/Layout/UIFlip.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/UI/VertexHelper.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(UIFlip, UIFlip);

void UIFlip::SetIsHorizontal(bool value) {
    if (m_isHorizontal == value) return;
    m_isHorizontal = value;
    SetGraphicDirty();
}

void UIFlip::SetIsVertical(bool value) {
    if (m_isVertical == value) return;
    m_isVertical = value;
    SetGraphicDirty();
}

void UIFlip::ModifyMesh(Platform::VertexHelper& vh) {
    for (auto& v : vh.Vertices()) {
        // The pivot is at 0 here, so x 30 becomes -30; z is set to 0 even when neither flag is on.
        v.position = {m_isHorizontal ? -v.position.x : v.position.x, m_isVertical ? -v.position.y : v.position.y, 0.0f};
    }
}

}  // namespace MyProject
