#pragma once
#include <memory>
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/UI/Graphic.h"

namespace Platform {

// Draws a texture (any: pictures, render targets) over its rect through a UV rect.
class RawImage final : public Graphic {
public:
    Texture* texture() const { return m_texture.Get(); }
    const std::shared_ptr<Texture>& sharedTexture() const { return m_texture.Shared(); }
    void SetTexture(std::shared_ptr<Texture> texture);
    // Normalised x, y, width, height of the texture shown.
    Rect uvRect() const { return {m_uvRect.x, m_uvRect.y, m_uvRect.z, m_uvRect.w}; }
    void SetUvRect(const Rect& r);

    Texture* mainTexture() const override { return m_texture.Get(); }
    // Sizes the rect to the texture's pixels times the UV rect.
    void SetNativeSize() override;
    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    AssetRef<Texture> m_texture;
    glm::vec4 m_uvRect{0, 0, 1, 1};  // x, y, width, height
};

}  // namespace Platform
