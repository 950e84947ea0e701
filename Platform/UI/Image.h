#pragma once
#include <memory>
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/UI/Graphic.h"
#include "Platform/Core/LayoutInterfaces.h"

namespace Platform {

class Sprite;

// The canvas picture is UI::Image: Platform::Image is already the in-memory pixel buffer.
namespace UI {

// Draws a sprite in its rect: stretched (Simple), nine-sliced by the sprite's border (Sliced), repeated
// (Tiled) or cut to a fill amount along an axis or around a centre (Filled). Without a sprite it is a
// plain rect in its colour. Its preferred size is the sprite's size in canvas units.
class Image final : public Graphic, public ILayoutElement, public ICanvasRaycastFilter {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
    enum class Origin180 { Bottom, Left, Top, Right };
    enum class Origin360 { Bottom, Right, Top, Left };

    const std::shared_ptr<Sprite>& sprite() const { return m_sprite.Shared(); }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    // Swapped in by selectable transitions without touching the sprite.
    const std::shared_ptr<Sprite>& overrideSprite() const;
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite);

    Type type() const { return m_type; }
    void SetType(Type type);
    bool preserveAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool value);
    bool fillCenter() const { return m_fillCenter; }
    void SetFillCenter(bool value);
    FillMethod fillMethod() const { return m_fillMethod; }
    void SetFillMethod(FillMethod method);
    // 0..1; values outside are clamped.
    float fillAmount() const { return m_fillAmount; }
    void SetFillAmount(float value);
    bool fillClockwise() const { return m_fillClockwise; }
    void SetFillClockwise(bool value);
    // An Origin* value of the fill method, as an int.
    int fillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(int origin);
    float pixelsPerUnitMultiplier() const { return m_pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float value);
    // Sprite pixels per canvas unit: the sprite's over the canvas's reference, times the multiplier.
    float pixelsPerUnit() const;
    // Pointers pass through texels whose alpha is below this (0: the whole rect hits).
    float alphaHitTestMinimumThreshold() const { return m_alphaHitTestMinimumThreshold; }
    void SetAlphaHitTestMinimumThreshold(float value) { m_alphaHitTestMinimumThreshold = value; }
    bool hasBorder() const;

    Texture* mainTexture() const override;
    // Sizes the rect to the sprite's size in canvas units.
    void SetNativeSize() override;
    bool IsRaycastLocationValid(glm::vec2 screenPoint, const Camera* eventCamera) override;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return 0; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1; }
    int layoutPriority() const override { return 0; }

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    const Sprite* activeSprite() const;
    void GenerateSimple(VertexHelper& vh, bool preserveAspect);
    void GenerateSliced(VertexHelper& vh);
    void GenerateTiled(VertexHelper& vh);
    void GenerateFilled(VertexHelper& vh);
    Rect DrawingRect(bool preserveAspect) const;

    AssetRef<Sprite> m_sprite;
    std::shared_ptr<Sprite> m_overrideSprite;
    Type m_type = Type::Simple;
    bool m_preserveAspect = false;
    bool m_fillCenter = true;
    FillMethod m_fillMethod = FillMethod::Radial360;
    float m_fillAmount = 1.0f;
    bool m_fillClockwise = true;
    int m_fillOrigin = 0;
    float m_pixelsPerUnitMultiplier = 1.0f;
    float m_alphaHitTestMinimumThreshold = 0.0f;
};

}  // namespace UI

}  // namespace Platform
