/*
 * Blends a shadow's colour by the alpha of a canvas group, once on waking and then in every late
 * update, after that frame's updates have run.
 */
#include "Base/Scenes/WorkSearchScene/Scripts/UI/WorkCategoryButtonCellShadow.h"
#include <algorithm>
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WorkCategoryButtonCellShadow, WorkCategoryButtonCellShadow);

Platform::Color WorkCategoryButtonCellShadow::ColorAt(const Platform::Color& from, const Platform::Color& to, float alpha) {
    // With the default colours, an alpha of 0.5 gives black at 0 + 0.15 * 0.5 = 0.075.
    const float t = std::clamp(alpha, 0.0f, 1.0f);
    return Platform::Color(from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t);
}

void WorkCategoryButtonCellShadow::Apply() {
    auto* group = m_canvasGroup.Get();
    auto* image = m_image.Get();
    if (!group || !image) return;
    image->SetColor(ColorAt(m_colorFrom, m_colorTo, group->alpha()));
}

}  // namespace MyProject
