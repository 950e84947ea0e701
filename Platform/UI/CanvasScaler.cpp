#include "Platform/UI/CanvasScaler.h"

#include <algorithm>
#include <cmath>
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Core/TypeRegistry.h"

namespace Platform {

PLATFORM_ENUM_NAMES(CanvasScaler::ScaleMode, ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize)
PLATFORM_ENUM_NAMES(CanvasScaler::ScreenMatchMode, MatchWidthOrHeight, Expand, Shrink)
PLATFORM_REGISTER_COMPONENT(CanvasScaler, CanvasScaler);

float CanvasScaler::ScaleFactorFor(glm::vec2 screen) const {
    switch (m_uiScaleMode) {
        case ScaleMode::ConstantPixelSize: return m_scaleFactor;
        case ScaleMode::ConstantPhysicalSize: return m_fallbackScreenDPI / m_defaultSpriteDPI;
        case ScaleMode::ScaleWithScreenSize: break;
    }
    if (m_referenceResolution.x <= 0 || m_referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
    const float sx = screen.x / m_referenceResolution.x, sy = screen.y / m_referenceResolution.y;
    switch (m_screenMatchMode) {
        case ScreenMatchMode::Expand: return std::min(sx, sy);
        case ScreenMatchMode::Shrink: return std::max(sx, sy);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    // Blending in log space keeps the result symmetric: half-way between x2 and x0.5 is x1.
    const float t = std::clamp(m_matchWidthOrHeight, 0.0f, 1.0f);
    const float logWeighted = std::log2(sx) + (std::log2(sy) - std::log2(sx)) * t;
    return std::exp2(logWeighted);
}

void CanvasScaler::VisitFields(FieldVisitor& v) {
    v.Visit("m_uiScaleMode", ValueOf(m_uiScaleMode));
    v.Visit("m_scaleFactor", ValueOf(m_scaleFactor));
    v.Visit("m_referenceResolution", ValueOf(m_referenceResolution));
    v.Visit("m_screenMatchMode", ValueOf(m_screenMatchMode));
    v.Visit("m_matchWidthOrHeight", ValueOf(m_matchWidthOrHeight));
    v.Visit("m_referencePixelsPerUnit", ValueOf(m_referencePixelsPerUnit));
    v.Visit("m_fallbackScreenDPI", ValueOf(m_fallbackScreenDPI));
    v.Visit("m_defaultSpriteDPI", ValueOf(m_defaultSpriteDPI));
}

}  // namespace Platform
