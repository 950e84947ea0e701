#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include "Platform/Render/Renderer.h"

namespace Platform {

class Sprite;

// Marks the stencil where its sprite's alpha reaches the cutoff; renderers whose mask interaction is
// set show only inside (or only outside) the union of the masks of the camera pass. By default a mask
// acts on every renderer of the pass; with a custom range only on those whose sorting key lies after
// the back key (exclusive) and up to the front key (inclusive).
//
// Stencil: world sprite masks own bit 7 (0x80) of the camera pass's stencil; canvas masks drawn in a
// camera pass keep to bits 0-6 (read and write masks 0x7F). Each camera clears the stencil when it
// clears depth.
class SpriteMask final : public Renderer {
public:
    static constexpr uint8_t kStencilBit = 0x80;
    // The stencil test a renderer with this interaction draws with.
    static StencilState StencilFor(SpriteMaskInteraction interaction);

    SpriteMask();
    ~SpriteMask() override;

    const std::shared_ptr<Sprite>& sprite() const { return m_sprite.Shared(); }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_sprite.Set({}, std::move(sprite)); }
    // Texels with less alpha do not mask (0.5 unless set).
    float alphaCutoff() const { return m_alphaCutoff; }
    void SetAlphaCutoff(float cutoff) { m_alphaCutoff = cutoff; }

    bool isCustomRangeActive() const { return m_isCustomRangeActive; }
    void SetCustomRangeActive(bool active) { m_isCustomRangeActive = active; }
    const std::string& frontSortingLayerName() const { return m_frontSortingLayerName; }
    void SetFrontSortingLayerName(std::string_view name) { m_frontSortingLayerName = name; }
    int frontSortingOrder() const { return m_frontSortingOrder; }
    void SetFrontSortingOrder(int order) { m_frontSortingOrder = order; }
    const std::string& backSortingLayerName() const { return m_backSortingLayerName; }
    void SetBackSortingLayerName(std::string_view name) { m_backSortingLayerName = name; }
    int backSortingOrder() const { return m_backSortingOrder; }
    void SetBackSortingOrder(int order) { m_backSortingOrder = order; }

    Bounds bounds() const override;
    void CollectDraws(const Camera& camera, DrawList& list) override;
    void VisitFields(FieldVisitor& visitor) override;

private:
    AssetRef<Sprite> m_sprite;
    float m_alphaCutoff = 0.5f;
    bool m_isCustomRangeActive = false;
    std::string m_frontSortingLayerName = "Default";
    int m_frontSortingOrder = 0;
    std::string m_backSortingLayerName = "Default";
    int m_backSortingOrder = 0;
    // Holds this mask's cutoff for the alpha-test shader.
    std::shared_ptr<Material> m_stencilMaterial;
};

}  // namespace Platform
