#pragma once
#include <glm/vec2.hpp>
#include "Platform/Core/Component.h"

namespace Platform {

// Sets the scale factor of the canvas on its node from the screen size, each frame before it is used.
class CanvasScaler final : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode() const { return m_uiScaleMode; }
    void SetUiScaleMode(ScaleMode mode) { m_uiScaleMode = mode; }
    // ConstantPixelSize: the factor itself.
    float scaleFactor() const { return m_scaleFactor; }
    void SetScaleFactor(float value) { m_scaleFactor = value; }
    glm::vec2 referenceResolution() const { return m_referenceResolution; }
    void SetReferenceResolution(glm::vec2 value) { m_referenceResolution = value; }
    ScreenMatchMode screenMatchMode() const { return m_screenMatchMode; }
    void SetScreenMatchMode(ScreenMatchMode mode) { m_screenMatchMode = mode; }
    // 0 matches the width, 1 the height, in between a logarithmic blend.
    float matchWidthOrHeight() const { return m_matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float value) { m_matchWidthOrHeight = value; }
    float referencePixelsPerUnit() const { return m_referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float value) { m_referencePixelsPerUnit = value; }
    // ConstantPhysicalSize: screen dots per inch assumed when the device does not tell, and the design DPI.
    float fallbackScreenDPI() const { return m_fallbackScreenDPI; }
    float defaultSpriteDPI() const { return m_defaultSpriteDPI; }

    // The factor for a screen of this size in pixels.
    float ScaleFactorFor(glm::vec2 screenSize) const;

    void VisitFields(FieldVisitor& visitor) override;

private:
    ScaleMode m_uiScaleMode = ScaleMode::ConstantPixelSize;
    float m_scaleFactor = 1.0f;
    glm::vec2 m_referenceResolution{1920.0f, 1080.0f};
    ScreenMatchMode m_screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float m_matchWidthOrHeight = 0.0f;
    float m_referencePixelsPerUnit = 100.0f;
    float m_fallbackScreenDPI = 96.0f;
    float m_defaultSpriteDPI = 96.0f;
};

}  // namespace Platform
