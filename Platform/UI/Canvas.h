#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include "Platform/Core/Component.h"
#include "Platform/Core/Event.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Ref.h"

namespace Platform {

class Camera;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a canvas UI tree. A root canvas sizes its node's rect to the screen (divided by the scale
// factor) and draws its graphics in hierarchy order: over every camera in pixels (overlay), on a plane in
// front of a camera (screen-space camera), or where its node stands (world space). A nested canvas
// with overrideSorting draws as its own batch with its own sorting order.
class Canvas final : public Component {
public:
    RenderMode renderMode() const { return m_renderMode; }
    void SetRenderMode(RenderMode mode) { m_renderMode = mode; }
    Camera* worldCamera() const { return m_camera.Get(); }
    void SetWorldCamera(Camera* camera);
    // Distance from the camera of a screen-space camera canvas.
    float planeDistance() const { return m_planeDistance; }
    void SetPlaneDistance(float d) { m_planeDistance = d; }

    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    int sortingLayerID() const { return m_sortingLayerID; }
    void SetSortingLayerID(int id) { m_sortingLayerID = id; }
    bool overrideSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool value) { m_overrideSorting = value; }

    // Canvas units per screen pixel ratio; a CanvasScaler on the node sets it each frame.
    float scaleFactor() const { return m_scaleFactor; }
    void SetScaleFactor(float value) { m_scaleFactor = value > 0 ? value : 1.0f; }
    // Sprite pixels per canvas unit at scale 1.
    float referencePixelsPerUnit() const { return m_referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float value) { m_referencePixelsPerUnit = value; }

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The canvas whose sorting this one draws with: itself when root or overriding, else its parent's.
    const Canvas* sortingCanvas() const;
    // Screen pixels covered by a screen-space canvas.
    Rect pixelRect() const;
    // The camera that sees this canvas; nullptr for overlay canvases.
    Camera* EventCamera() const;
    // World point -> screen pixels through the event camera (overlay: world is screen).
    glm::vec2 WorldToScreen(const glm::vec3& world) const;

    // Brings root rects, layouts and meshes of every canvas up to date now.
    static void ForceUpdateCanvases();
    // Raised before canvases are brought up to date for drawing.
    static Event<>& willRenderCanvases();

    // Internal (canvas system): sizes and places a root canvas's node for this frame.
    void UpdateRootRect();

    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(FieldVisitor& visitor) override;

private:
    bool UsesCamera() const;

    RenderMode m_renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> m_camera;
    float m_planeDistance = 100.0f;
    int m_sortingOrder = 0;
    int m_sortingLayerID = 0;
    bool m_overrideSorting = false;
    float m_scaleFactor = 1.0f;
    float m_referencePixelsPerUnit = 100.0f;
};

}  // namespace Platform
