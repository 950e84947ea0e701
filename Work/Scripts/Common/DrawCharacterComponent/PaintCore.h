#pragma once
#include <memory>
#include <optional>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Color32.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/MeshRenderer.h"

namespace Platform {
class Camera;
}  // namespace Platform

namespace MyProject {

// Paints a black brush into the shared paint texture where a ray from the camera through a screen
// point hits the surface mesh. The painted texels live in a mask of its own; after each change the
// whole texture is rewritten from the mask, so the texture always equals the mask.
class PaintCore final : public Sorvel::CacheableBehaviour {
public:
    static constexpr int TEXTURE_SIZE = 512;
    static constexpr int PEN_SIZE = 14;
    static constexpr int LERP_NUM = 32;
    static constexpr Platform::Color32 BLACK_COLOR{0, 0, 0, 255};
    static constexpr Platform::Color32 CLEAR_COLOR{0, 0, 0, 0};

    struct DrawJob {
        bool* DrawIndices;
        glm::vec2 Point;
        int TextureSize;
        int PenSize;
        void Execute() const;
    };
    struct DrawLineJob {
        bool* DrawIndices;
        int TextureSize;
        int PenSize;
        glm::vec2 StartPoint;
        glm::vec2 EndPoint;
        int LerpNum;
        void Execute() const;
    };
    struct ApplyTextureJob {
        Platform::Color32* PixelData;
        const bool* DrawIndices;
        Platform::Color32 BlackColor;
        Platform::Color32 ClearColor;
        void Execute(int index) const { PixelData[index] = DrawIndices[index] ? BlackColor : ClearColor; }
    };

    void Start() override;
    void OnDestroy() override;

    void SetCamera(Platform::Camera* camera);
    // True when something new was painted.
    bool OnStarted(glm::vec2 screenPoint) { return OnMoved(screenPoint); }
    bool OnMoved(glm::vec2 screenPoint);
    void OnEnded() { m_prevPoint.reset(); }
    void ResetPaint();

    void DrawLine(glm::vec2 start, glm::vec2 end);
    void Draw(glm::vec2 point);

    Platform::Material* Material() const { return m_material.get(); }
    // The drawing's opacity (the surface renderer's colour alpha), faded by the canvas.
    float Alpha() const;
    void SetAlpha(float alpha);
    // Texel (column, row from the bottom) is in the painted mask.
    bool IsPainted(int column, int row) const;

private:
    void EnsureStarted();
    void ApplyTexture();

    Platform::Ref<Platform::MeshRenderer> m_meshRenderer;
    Platform::AssetRef<Platform::Material> m_sourceMaterial;
    // World size of the quad made for a surface renderer that has no mesh.
    glm::vec2 m_size{4.0f, 4.0f};
    std::shared_ptr<Platform::Material> m_material;
    std::optional<glm::vec2> m_prevPoint;
    std::unique_ptr<bool[]> m_drawIndices;
    std::unique_ptr<bool[]> m_clearIndices;
    int m_textureArrayLength = TEXTURE_SIZE * TEXTURE_SIZE;
    Platform::Ref<Platform::Camera> m_camera;
    bool m_isStarted = false;
    PLATFORM_FIELDS(PaintCore, m_meshRenderer, m_sourceMaterial, m_size)
};

}  // namespace MyProject
