/*
 * Update keeps the node's local scale equal to the factor Scale computes from the current area and
 * the layout size.
 */
#include "Base/Scenes/ThemeWorkCertificateScene/Scripts/UI/ExpandPanel.h"

#include <algorithm>
#include <cmath>

#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::ThemeWorkCertificate {

PLATFORM_REGISTER_COMPONENT(ExpandPanel, ThemeWorkCertificateExpandPanel);

float ExpandPanel::Scale() const {
    auto* area = m_rectTransform.Get();
    if (!area || m_size.x <= 0.0f || m_size.y <= 0.0f) return 1.0f;
    const Platform::Rect r = area->rect();
    // The smaller ratio wins so neither side overflows: a 2400 by 1080 area gives min(1.25, 1.0) =
    // 1.0.
    return std::min(r.width / m_size.x, r.height / m_size.y);
}

void ExpandPanel::Update() {
    if (!m_rectTransform.Get()) return;
    const float s = Scale();
    Platform::Node* node = GetNode();
    const glm::vec3 scale = node->LocalScale();
    if (std::abs(scale.x - s) >= 0.0001f) node->SetLocalScale({s, s, scale.z});
}

}  // namespace MyProject::ThemeWorkCertificate
