#include "Platform/UI/Canvas.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include "Platform/Core/Node.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Screen.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/CanvasSystem.h"

namespace Platform {

PLATFORM_ENUM_NAMES(RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace)
PLATFORM_REGISTER_COMPONENT(Canvas, Canvas);

namespace {
bool Near(const glm::vec3& a, const glm::vec3& b) {
    glm::vec3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}
bool Near(const glm::quat& a, const glm::quat& b) { return std::abs(glm::dot(a, b)) > 1.0f - 1e-7f; }
}  // namespace

void Canvas::SetWorldCamera(Camera* camera) { m_camera.Reset(camera); }

bool Canvas::UsesCamera() const {
    return (m_renderMode == RenderMode::ScreenSpaceCamera && m_camera) || m_renderMode == RenderMode::WorldSpace;
}

Camera* Canvas::EventCamera() const {
    const Canvas* root = rootCanvas();
    if (!root) root = this;
    if (root->m_renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    if (root->m_renderMode == RenderMode::ScreenSpaceCamera) return root->m_camera.Get();
    return root->m_camera ? root->m_camera.Get() : Camera::main();
}

glm::vec2 Canvas::WorldToScreen(const glm::vec3& world) const {
    const Camera* camera = EventCamera();
    return camera ? glm::vec2(camera->WorldToScreenPoint(world)) : glm::vec2(world);
}

bool Canvas::isRootCanvas() const {
    for (Node* n = GetNode() ? GetNode()->Parent() : nullptr; n; n = n->Parent())
        for (auto* c : n->GetComponents<Canvas>())
            if (c->IsActiveAndEnabled()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (Node* n = GetNode() ? GetNode()->Parent() : nullptr; n; n = n->Parent())
        for (auto* c : n->GetComponents<Canvas>())
            if (c->IsActiveAndEnabled()) {
                root = c;
                break;
            }
    return root;
}

const Canvas* Canvas::sortingCanvas() const {
    if (m_overrideSorting) return this;
    for (Node* n = GetNode() ? GetNode()->Parent() : nullptr; n; n = n->Parent())
        for (auto* c : n->GetComponents<Canvas>())
            if (c->IsActiveAndEnabled() && c->m_overrideSorting) return c;
    return rootCanvas();
}

Rect Canvas::pixelRect() const {
    const Canvas* root = rootCanvas();
    if (root->m_renderMode == RenderMode::ScreenSpaceCamera && root->m_camera) return root->m_camera->pixelRect();
    return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void Canvas::UpdateRootRect() {
    Node* node = GetNode();
    if (!node || !isRootCanvas()) return;
    RectTransform* rt = node->Rect();
    if (!rt) rt = node->AddComponent<RectTransform>();
    if (auto* scaler = node->GetComponent<CanvasScaler>(); scaler && scaler->IsActiveAndEnabled()) {
        Rect px = pixelRect();
        m_scaleFactor = scaler->ScaleFactorFor({px.width, px.height});
        if (!(m_scaleFactor > 0) || !std::isfinite(m_scaleFactor)) m_scaleFactor = 1.0f;
        m_referencePixelsPerUnit = scaler->referencePixelsPerUnit();
    }
    if (m_renderMode == RenderMode::WorldSpace) return;

    const Rect px = pixelRect();
    const glm::vec2 size(px.width / m_scaleFactor, px.height / m_scaleFactor);
    if (rt->anchorMin() != glm::vec2(0.0f)) rt->SetAnchorMin(glm::vec2(0.0f));
    if (rt->anchorMax() != glm::vec2(0.0f)) rt->SetAnchorMax(glm::vec2(0.0f));
    if (rt->pivot() != glm::vec2(0.5f)) rt->SetPivot(glm::vec2(0.5f));
    if (rt->sizeDelta() != size) rt->SetSizeDelta(size);

    glm::vec3 position, scale;
    glm::quat rotation(1, 0, 0, 0);
    if (Camera* camera = UsesCamera() ? m_camera.Get() : nullptr) {
        Node* eye = camera->transform();
        const float d = m_planeDistance;
        // World units per screen pixel on the plane, so a canvas unit covers scaleFactor pixels.
        const float unitsPerPixel = camera->orthographic() ? 2.0f * camera->orthographicSize() / px.height
                                                           : 2.0f * d * std::tan(glm::radians(camera->fieldOfView()) * 0.5f) / px.height;
        position = eye->Position() + eye->Forward() * d;
        rotation = eye->Rotation();
        scale = glm::vec3(m_scaleFactor * unitsPerPixel);
    } else {
        position = glm::vec3(px.x + px.width * 0.5f, px.y + px.height * 0.5f, 0.0f);
        scale = glm::vec3(m_scaleFactor, m_scaleFactor, 1.0f);
    }
    if (!Near(node->LocalScale(), scale)) node->SetLocalScale(scale);
    if (!Near(node->Rotation(), rotation)) node->SetRotation(rotation);
    if (!Near(node->Position(), position)) node->SetPosition(position);
}

void Canvas::ForceUpdateCanvases() {
    if (auto* system = CanvasSystem::Get()) system->UpdateCanvases();
}

Event<>& Canvas::willRenderCanvases() {
    static Event<> e;
    return e;
}

void Canvas::OnEnable() {
    if (GetNode() && !GetNode()->Rect()) GetNode()->AddComponent<RectTransform>();
    Engine::Current().GetSystem<CanvasSystem>().Register(this);
}

void Canvas::OnDisable() {
    if (auto* system = CanvasSystem::Get()) system->Unregister(this);
}

void Canvas::VisitFields(FieldVisitor& v) {
    v.Visit("m_renderMode", ValueOf(m_renderMode));
    v.Visit("m_camera", ValueOf(m_camera));
    v.Visit("m_planeDistance", ValueOf(m_planeDistance));
    v.Visit("m_sortingOrder", ValueOf(m_sortingOrder));
    v.Visit("m_sortingLayerID", ValueOf(m_sortingLayerID));
    v.Visit("m_overrideSorting", ValueOf(m_overrideSorting));
    v.Visit("m_scaleFactor", ValueOf(m_scaleFactor));
    v.Visit("m_referencePixelsPerUnit", ValueOf(m_referencePixelsPerUnit));
}

}  // namespace Platform
