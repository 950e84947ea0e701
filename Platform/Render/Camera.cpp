/*
 * Turns a camera's fields and its node's pose into matrices, pixel sizes and rays, and finds the
 * enabled cameras through the engine's render system. Points pass through world, view, viewport
 * and screen space, and the world-to-screen calls chain the viewport ones. Nothing derived is
 * cached: matrices and rects are worked out on each call from the current fields, node and target
 * size. Only the two textures the renderer draws into are kept between calls.
 */
#include "Platform/Render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/RenderSystem.h"
#include "Platform/Render/RenderTexture.h"
#include "Platform/Render/Screen.h"

namespace Platform {

PLATFORM_REGISTER_COMPONENT(Camera, Camera);

Camera* Camera::main() {
    Engine* engine = Engine::CurrentOrNull();
    RenderSystem* system = engine ? engine->FindSystem<RenderSystem>() : nullptr;
    // With no engine or render system there is no main camera, so callers must handle nullptr.
    if (!system) return nullptr;
    const auto& cameras = system->EnabledCameras();
    for (Camera* c : cameras)
        if (c->GetNode()->Tag() == "MainCamera") return c;
    return cameras.empty() ? nullptr : cameras.front();
}

std::vector<Camera*> Camera::allCameras() {
    Engine* engine = Engine::CurrentOrNull();
    RenderSystem* system = engine ? engine->FindSystem<RenderSystem>() : nullptr;
    return system ? system->CamerasInDrawOrder() : std::vector<Camera*>{};
}

// Enabling needs a current engine, while OnDisable looks up engine and system with null checks, so
// a camera disabled after either is gone skips unregistering.
void Camera::OnEnable() { Engine::Current().GetSystem<RenderSystem>().Register(this); }

void Camera::OnDisable() {
    if (Engine* engine = Engine::CurrentOrNull())
        if (auto* system = engine->FindSystem<RenderSystem>()) system->Unregister(this);
}

// The target texture, the post-process material and the renderer's own textures are not visited,
// so a visitor does not see them.
void Camera::VisitFields(FieldVisitor& v) {
    v.Visit("m_orthographic", ValueOf(m_orthographic));
    v.Visit("m_orthographicSize", ValueOf(m_orthographicSize));
    v.Visit("m_fieldOfView", ValueOf(m_fieldOfView));
    v.Visit("m_near", ValueOf(m_near));
    v.Visit("m_far", ValueOf(m_far));
    v.Visit("m_background", ValueOf(m_background));
    v.Visit("m_clearFlags", ValueOf(m_clearFlags));
    v.Visit("m_depth", ValueOf(m_depth));
    v.Visit("m_cullingMask", ValueOf(m_cullingMask));
    v.Visit("m_rect", ValueOf(m_rect));
    v.Visit("m_depthTextureMode", ValueOf(m_depthTextureMode));
}

void Camera::SetTargetTexture(std::shared_ptr<RenderTexture> target) { m_target = std::move(target); }

namespace {
// Replaces the caller's pointer only when the size differs, so a steady size reuses one texture.
// The returned reference may dangle once a call with another size replaces it, unless someone else
// shares ownership.
RenderTexture& Sized(std::shared_ptr<RenderTexture>& texture, int width, int height) {
    if (!texture || texture->width() != width || texture->height() != height) texture = RenderTexture::Create(width, height);
    return *texture;
}
}  // namespace

RenderTexture& Camera::PostProcessSource(int width, int height) { return Sized(m_postSource, width, height); }
RenderTexture& Camera::DepthNormalsTarget(int width, int height) { return Sized(m_depthNormals, width, height); }

glm::vec2 Camera::TargetSize() const {
    if (m_target) return {static_cast<float>(m_target->width()), static_cast<float>(m_target->height())};
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

Rect Camera::pixelRect() const {
    glm::vec2 size = TargetSize();
    // Parts of the rect outside the target are cut off.
    Rect n = rect();
    // Edges are clamped, not the width and height: a rect at (0.5, -0.5) of size 1 by 1 on an
    // 800x600 target gives x 400, y 0, width 400, height 300.
    float x0 = std::clamp(n.x, 0.0f, 1.0f), y0 = std::clamp(n.y, 0.0f, 1.0f);
    float x1 = std::clamp(n.xMax(), 0.0f, 1.0f), y1 = std::clamp(n.yMax(), 0.0f, 1.0f);
    return {x0 * size.x, y0 * size.y, (x1 - x0) * size.x, (y1 - y0) * size.y};
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
    Rect r = pixelRect();
    // A rect with no height would divide by zero, so it counts as square.
    return r.height > 0 ? r.width / r.height : 1.0f;
}

glm::mat4 Camera::cameraToWorldMatrix() const {
    Node* node = transform();
    // The node's scale is left out, so scaling a node does not change its camera's view.
    glm::mat4 rigid = glm::translate(glm::mat4(1.0f), node->Position()) * glm::mat4_cast(node->Rotation());
    // The flip acts first: view point (0, 0, -5) becomes (0, 0, 5) in the node's frame, five units
    // along its forward axis.
    return rigid * glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1));
}

glm::mat4 Camera::worldToCameraMatrix() const { return glm::inverse(cameraToWorldMatrix()); }

glm::mat4 Camera::projectionMatrix() const {
    if (m_orthographic) {
        // The size is half the height: 5.4 on a 1280x720 rect spans 9.6 to each side and 5.4 up
        // and down.
        float h = m_orthographicSize, w = h * aspect();
        return glm::ortho(-w, w, -h, h, m_near, m_far);
    }
    return glm::perspective(glm::radians(m_fieldOfView), aspect(), m_near, m_far);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    glm::vec4 view = worldToCameraMatrix() * glm::vec4(world, 1.0f);
    glm::vec4 clip = projectionMatrix() * view;
    float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    // Clip range -1..1 maps to 0..1, and z is negative for points behind the camera.
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, -view.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    float nx = viewport.x * 2.0f - 1.0f, ny = viewport.y * 2.0f - 1.0f, distance = viewport.z;
    glm::vec3 view;
    if (m_orthographic) {
        float h = m_orthographicSize, w = h * aspect();
        view = {nx * w, ny * h, -distance};
    } else {
        // Half the view height at distance 1: at 60 degrees it is about 0.577, so the top edge at
        // distance 10 lies about 5.77 above the axis.
        float t = std::tan(glm::radians(m_fieldOfView) * 0.5f);
        view = {nx * t * aspect() * distance, ny * t * distance, -distance};
    }
    return glm::vec3(cameraToWorldMatrix() * glm::vec4(view, 1.0f));
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& viewport) const {
    Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
    Rect r = pixelRect();
    // A rect with no width or height yields 0 on that axis instead of a division by zero.
    return {r.width > 0 ? (screen.x - r.x) / r.width : 0.0f, r.height > 0 ? (screen.y - r.y) / r.height : 0.0f, screen.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(const glm::vec3& viewport) const {
    // The ray starts on the near plane and the given z is ignored. A second point one unit deeper
    // sets the direction, which works for both projections: orthographic rays run parallel,
    // perspective ones spread.
    glm::vec3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, m_near});
    glm::vec3 farPoint = ViewportToWorldPoint({viewport.x, viewport.y, m_near + 1.0f});
    return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

Ray Camera::ScreenPointToRay(const glm::vec3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

}  // namespace Platform
