/*
 * Drives the fill of the Image on the same node, which is looked up when first needed and then
 * kept.
 */
#include "Base/Scripts/UI/ParentalGate/LongPressGauge.h"
#include <algorithm>
#include "Platform/Core/TypeRegistry.h"
#include "Platform/UI/Image.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(LongPressGauge, LongPressGauge);

Platform::UI::Image* LongPressGauge::Filled() {
    if (!m_image) m_image = GetNode()->GetComponent<Platform::UI::Image>();
    return m_image.Get();
}

void LongPressGauge::SetFillAmount(float fillAmount) {
    if (auto* image = Filled()) image->SetFillAmount(std::clamp(fillAmount, 0.0f, 1.0f));
}

// Without an Image this reads 0, and SetFillAmount has no effect.
float LongPressGauge::FillAmount() {
    auto* image = Filled();
    return image ? image->fillAmount() : 0.0f;
}

}  // namespace MyProject
