#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "Platform/Core/Engine.h"
#include "Platform/Render/DrawList.h"

namespace Platform {

class Camera;
class Renderer;

// Something besides renderers that draws each frame (canvases, text, effects).
class IRenderSource {
public:
    virtual ~IRenderSource() = default;
    // World content seen by this camera.
    virtual void CollectForCamera(const Camera& /*camera*/, DrawList& /*list*/) {}
    // Content over every camera, in screen pixels from the bottom-left (z from -1000 to 1000).
    virtual void CollectOverlay(DrawList& /*list*/) {}
};

// Draws the frame in the Render phase: each enabled camera in depth order with the visible renderers
// (active, enabled, on a layer in its culling mask) and the registered sources, then the overlay.
// A frame that would draw exactly what the last drawn one did (same passes, triangles, states, material
// values and texture contents, no shader reading the clock) is not drawn again: the target still holds
// it. Without a graphics device nothing is drawn.
class RenderSystem final : public EngineSystem {
public:
    RenderSystem();
    ~RenderSystem() override;
    void OnPhase(FramePhase phase) override;
    void RenderFrame();
    // The next frame is drawn even when unchanged (the window was uncovered, its buffer was swapped away).
    void Invalidate() { m_invalid = true; }
    // True when the last RenderFrame drew; false when it found the picture unchanged or had no device.
    bool DrewLastFrame() const { return m_drewLast; }

    // The sorted items a camera would draw now; works without a device.
    void Collect(const Camera& camera, DrawList& list, std::vector<uint32_t>& order);

    // Enabled cameras in enable order, and in draw order (depth, then enable order).
    const std::vector<Camera*>& EnabledCameras() const { return m_cameras; }
    std::vector<Camera*> CamerasInDrawOrder() const;

    void AddSource(IRenderSource* source);
    void RemoveSource(IRenderSource* source);

    struct FrameInfo {
        int frame = -1;
        int cameras = 0;
        int items = 0;
        int drawCalls = 0;
    };
    // What the last drawn frame did (frames found unchanged leave it as it was).
    const FrameInfo& LastFrame() const { return m_last; }

    // Internal: components keep these lists current from OnEnable/OnDisable.
    void Register(Camera* camera);
    void Unregister(Camera* camera);
    void Register(Renderer* renderer);
    void Unregister(Renderer* renderer);
    size_t RendererCount() const { return m_renderers.size(); }

private:
    struct Pass;
    // Collects every pass of the frame; the signature of what it would draw.
    uint64_t CollectFrame(int width, int height, bool& pendingChange);
    void DrawFrame();

    std::vector<Camera*> m_cameras;
    std::vector<Renderer*> m_renderers;
    std::vector<IRenderSource*> m_sources;
    DrawList m_list;
    std::vector<uint32_t> m_order;
    std::vector<std::unique_ptr<Pass>> m_passes;
    size_t m_passCount = 0;
    FrameInfo m_last;
    std::string m_lastError;
    uint64_t m_lastSignature = 0;
    uint64_t m_lastDevice = 0;
    bool m_invalid = true;
    bool m_drewLast = false;
};

}  // namespace Platform
