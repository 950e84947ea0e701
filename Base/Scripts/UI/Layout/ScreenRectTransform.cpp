/*
 * Supplies the rect behind the edge helpers; the transform is cached but its rect is read anew, so
 * a resize shows at once.
 */
#include "Base/Scripts/UI/Layout/ScreenRectTransform.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ScreenRectTransform, ScreenRectTransform);

Platform::Rect ScreenRectTransform::Rect() {
    if (!m_rectTransform) m_rectTransform = GetNode()->Rect();
    auto* rt = m_rectTransform.Get();
    return rt ? rt->rect() : Platform::Rect{};
}

}  // namespace MyProject
