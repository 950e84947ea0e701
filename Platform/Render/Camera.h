#pragma once
#include <cstdint>
#include <memory>
#include <vector>
#include <glm/fwd.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include "Platform/Core/Color.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Serialization/Fields.h"

namespace Platform {

class Material;
class RenderTexture;

// What a camera renders besides its picture, as flags.
namespace DepthTextureMode {
constexpr int None = 0;
// The view-space normals and nearness of the solids it sees (Camera::depthNormalsTexture).
constexpr int DepthNormals = 2;
}  // namespace DepthTextureMode

enum class CameraClearFlags { SolidColor, Depth, Nothing };
PLATFORM_ENUM_NAMES(CameraClearFlags, SolidColor, Depth, Nothing)

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// Looks along its node's forward (+z) axis and draws the renderers of the layers in its culling mask.
// Screen points are pixels of its target from the bottom-left, z the distance in front of the camera;
// viewport points run 0..1 over the camera's rect.
class Camera final : public Component {
public:
    // The first enabled camera tagged "MainCamera", else the first enabled camera; nullptr when none.
    static Camera* main();
    // Enabled cameras in the order they draw (depth, then the order they were enabled).
    static std::vector<Camera*> allCameras();

    bool orthographic() const { return m_orthographic; }
    void SetOrthographic(bool value) { m_orthographic = value; }
    // Half the view height in world units.
    float orthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float value) { m_orthographicSize = value; }
    // Vertical, in degrees, for perspective cameras.
    float fieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float value) { m_fieldOfView = value; }
    float nearClipPlane() const { return m_near; }
    float farClipPlane() const { return m_far; }
    void SetNearClipPlane(float value) { m_near = value; }
    void SetFarClipPlane(float value) { m_far = value; }

    Color backgroundColor() const { return m_background; }
    void SetBackgroundColor(const Color& c) { m_background = c; }
    CameraClearFlags clearFlags() const { return m_clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { m_clearFlags = flags; }
    float depth() const { return m_depth; }
    void SetDepth(float value) { m_depth = value; }
    // Bit n set: nodes on layer n are drawn.
    uint32_t cullingMask() const { return static_cast<uint32_t>(m_cullingMask); }
    void SetCullingMask(uint32_t mask) { m_cullingMask = static_cast<int>(mask); }
    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask() >> layer & 1u) != 0; }
    // Normalised part of the target drawn to.
    Rect rect() const { return {m_rect.x, m_rect.y, m_rect.z, m_rect.w}; }
    void SetRect(const Rect& r) { m_rect = {r.x, r.y, r.width, r.height}; }
    // nullptr: the screen.
    const std::shared_ptr<RenderTexture>& targetTexture() const { return m_target; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> target);

    // DepthTextureMode flags.
    int depthTextureMode() const { return m_depthTextureMode; }
    void SetDepthTextureMode(int flags) { m_depthTextureMode = flags; }
    // With DepthNormals, each frame, before its picture, the camera draws the solids it sees into this
    // texture of its pixel size (made by the renderer); the colour a solid's view-space normal times 0.5
    // plus 0.5, the alpha its nearness, 0 where no solid is. nullptr before the first frame.
    const std::shared_ptr<RenderTexture>& depthNormalsTexture() const { return m_depthNormals; }

    // Set: the camera draws its picture into a texture of its own, then passes it through the material
    // (one full pass over its pixel rect, the picture as the main texture, the depth-and-normals texture
    // as "_CameraDepthNormalsTexture") into its target. The material's blending decides how it lays over
    // what the target holds. nullptr: drawn straight to the target.
    const std::shared_ptr<Material>& postProcessMaterial() const { return m_postProcess; }
    void SetPostProcessMaterial(std::shared_ptr<Material> material) { m_postProcess = std::move(material); }

    // Internal (renderer): the texture the camera draws into before its post-process pass.
    RenderTexture& PostProcessSource(int width, int height);
    RenderTexture& DepthNormalsTarget(int width, int height);

    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // View space looks down -z, as GL expects.
    glm::mat4 worldToCameraMatrix() const;
    glm::mat4 cameraToWorldMatrix() const;
    glm::mat4 projectionMatrix() const;

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
    Ray ScreenPointToRay(const glm::vec3& screen) const;
    Ray ViewportPointToRay(const glm::vec3& viewport) const;

    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(FieldVisitor& visitor) override;

private:
    // Size of what the camera draws to, in pixels.
    glm::vec2 TargetSize() const;

    bool m_orthographic = true;
    float m_orthographicSize = 5.4f;
    float m_fieldOfView = 60.0f;
    float m_near = 0.3f;
    float m_far = 1000.0f;
    Color m_background = Color::FromBytes(49, 77, 121, 0);
    CameraClearFlags m_clearFlags = CameraClearFlags::SolidColor;
    float m_depth = 0;
    int m_cullingMask = -1;               // every layer; files keep the bits as a signed integer
    glm::vec4 m_rect{0.0f, 0.0f, 1.0f, 1.0f};  // x, y, width, height
    std::shared_ptr<RenderTexture> m_target;
    int m_depthTextureMode = DepthTextureMode::None;
    std::shared_ptr<RenderTexture> m_depthNormals;
    std::shared_ptr<Material> m_postProcess;
    std::shared_ptr<RenderTexture> m_postSource;
};

}  // namespace Platform
