#pragma once
#include <cstdint>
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
// Without a graphics device nothing is drawn.
class RenderSystem final : public EngineSystem {
public:
    void OnPhase(FramePhase phase) override;
    void RenderFrame();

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
    // What the last drawn frame did.
    const FrameInfo& LastFrame() const { return m_last; }

    // Internal: components keep these lists current from OnEnable/OnDisable.
    void Register(Camera* camera);
    void Unregister(Camera* camera);
    void Register(Renderer* renderer);
    void Unregister(Renderer* renderer);
    size_t RendererCount() const { return m_renderers.size(); }

private:
    std::vector<Camera*> m_cameras;
    std::vector<Renderer*> m_renderers;
    std::vector<IRenderSource*> m_sources;
    DrawList m_list;
    std::vector<uint32_t> m_order;
    FrameInfo m_last;
    std::string m_lastError;
};

}  // namespace Platform
