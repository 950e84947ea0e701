#pragma once
#include <memory>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include "Platform/Core/Color.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/UI/VertexHelper.h"

namespace Platform {

class Camera;
class Canvas;
class Material;
class Texture;

// Rewrites a graphic's mesh after the graphic has built it (flips, fills, outlines). Components on
// the same node as the graphic that implement it run in component order.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vh) = 0;
};

// Decides whether a screen point may hit the graphics at or below its node (masks, groups, alpha tests).
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(glm::vec2 screenPoint, const Camera* eventCamera) = 0;
};

// Base of everything a canvas draws: a mesh in the node's rect, tinted by its colour, that can
// receive pointer ray casts. The mesh is rebuilt before drawing when marked dirty or when the rect
// changed size; the OnPopulateMesh stream passes through the node's mesh modifiers.
class Graphic : public Component, public IColorTarget {
public:
    ~Graphic() override;

    Color color() const { return m_color; }
    Color GetColor() const override { return m_color; }
    void SetColor(const Color& c) override;

    bool raycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool value) { m_raycastTarget = value; }
    // Insets the hit area from the rect: left, bottom, right, top (negative values grow it).
    glm::vec4 raycastPadding() const { return m_raycastPadding; }
    void SetRaycastPadding(glm::vec4 value) { m_raycastPadding = value; }

    // nullptr: the default UI material.
    Material* material() const { return m_material.Get(); }
    const std::shared_ptr<Material>& sharedMaterial() const { return m_material.Shared(); }
    void SetMaterial(std::shared_ptr<Material> material);
    // What the graphic samples; nullptr draws plain white.
    virtual Texture* mainTexture() const { return nullptr; }

    // The nearest enabled canvas at or above the node.
    Canvas* canvas() const;
    // Draw order within its canvas at the last draw or ray cast; -1 before either.
    int depth() const { return m_depth; }

    void SetVerticesDirty() { m_verticesDirty = true; }
    // Materials are read at every draw; kept for callers that mark them.
    void SetMaterialDirty() {}
    // Asks the layout around this graphic to be rebuilt (its preferred size may have changed).
    virtual void SetLayoutDirty();
    void SetAllDirty() {
        SetVerticesDirty();
        SetLayoutDirty();
    }
    virtual void SetNativeSize() {}

    // Whether a screen point inside the rect hits this graphic: its own filter and those above it.
    virtual bool Raycast(glm::vec2 screenPoint, const Camera* eventCamera);
    Rect GetPixelAdjustedRect() const;

    // A tint on top of the graphic's own colour, for state transitions; white when untouched.
    Color canvasRendererColor() const { return m_tint; }
    void SetCanvasRendererColor(const Color& c);
    // Fades the tint to target over duration seconds (0: at once).
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    // Internal (canvas): the local mesh, rebuilt here when dirty or when the rect changed.
    const VertexHelper& Mesh();
    void SetDepth(int depth) { m_depth = depth; }
    // Steps a running fade; false once it is done.
    bool AdvanceFade(float deltaTime, float unscaledDeltaTime);

    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(FieldVisitor& visitor) override;

protected:
    Graphic() = default;
    // Fills vh with the graphic's triangles in local space; the default is the rect in its colour.
    virtual void OnPopulateMesh(VertexHelper& vh);

    AssetRef<Material> m_material;
    Color m_color = Color::White();
    bool m_raycastTarget = true;
    glm::vec4 m_raycastPadding{0.0f};

private:
    VertexHelper m_mesh;
    bool m_verticesDirty = true;
    Rect m_meshRect{};
    int m_depth = -1;

    Color m_tint = Color::White();
    Color m_fadeFrom = Color::White();
    Color m_fadeTo = Color::White();
    float m_fadeElapsed = 0;
    float m_fadeDuration = 0;
    bool m_fadeIgnoreTimeScale = true;
    bool m_fading = false;
};

}  // namespace Platform
