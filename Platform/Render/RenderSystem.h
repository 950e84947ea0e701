#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "Platform/Core/Engine.h"
#include "Platform/Render/DrawList.h"

namespace Platform {

class Camera;
class DamageTracker;
class Renderer;
class RenderTexture;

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
// it. A frame that differs is drawn only inside the rectangles where its items changed (old and new
// places), over the pixels kept from the last frame; a change of camera, size or target, or anything that
// cannot be bounded, draws the whole frame. The first items of the frame that stayed the same over the
// last drawn frames are kept drawn in a layer of their own and copied in, not drawn again. A back buffer
// that holds an older picture (a swap chain's, by the device's BackBufferAge) also gets what changed in
// the frames since, or everything when its age is unknown. Without a graphics device nothing is drawn.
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
    // Off: every drawn frame is drawn in full (the reference the partial frames must equal).
    void SetPartialRedraw(bool enabled);
    bool PartialRedraw() const { return m_partial; }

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
        // Drawn in full, else inside `regions` rectangles covering `pixels` pixels.
        bool full = true;
        int regions = 0;
        int64_t pixels = 0;
        // Items copied in from the still layer instead of drawn.
        int stillItems = 0;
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
    // Collects every pass of the frame; the signature of what it would draw, and of its passes alone.
    uint64_t CollectFrame(int width, int height, bool& pendingChange, uint64_t& passSignature);
    // Where this frame differs from the last drawn one; false when it must be drawn in full.
    bool FindRedrawRegions(int width, int height, bool mustDrawAll);
    // The largest opaque rectangle drawn over earlier items, which need no drawing beneath it.
    void FindOccluder();
    // The whole frame, or only inside the redraw regions.
    void DrawFrame(bool full);
    // Passes and items from one place in the frame's draw order to another, inside `rect`.
    void DrawSpan(const ScissorRect& rect, size_t fromPass, size_t fromItem, size_t toPass, size_t toItem);
    // How many first items of the frame come from the still layer (0: none), rebuilding it when the
    // items that stay the same have changed.
    size_t PrepareStillLayer();
    // The pass and the place in its draw order of the item at `position` over all passes.
    void Locate(size_t position, size_t& pass, size_t& item) const;

    std::vector<Camera*> m_cameras;
    std::vector<Renderer*> m_renderers;
    std::vector<IRenderSource*> m_sources;
    DrawList m_list;
    std::vector<uint32_t> m_order;
    std::vector<std::unique_ptr<Pass>> m_passes;
    std::unique_ptr<DamageTracker> m_damage;
    size_t m_passCount = 0;
    FrameInfo m_last;
    std::string m_lastError;
    uint64_t m_lastSignature = 0;
    uint64_t m_lastPassSignature = 0;
    std::vector<ScissorRect> m_regions;
    std::vector<ScissorRect> m_pieces;
    // Where each of the last drawn frames changed, the newest first (a frame drawn in full: the screen),
    // for a back buffer that holds an older picture than the last; this frame's until it is drawn.
    static constexpr size_t kRememberedFrames = 3;
    std::vector<std::vector<ScissorRect>> m_earlierDamage;
    std::vector<ScissorRect> m_ownDamage;
    struct Occluder {
        bool found = false;
        size_t pass = 0, position = 0;   // in that pass's draw order
        ScissorRect rect;
    } m_occluder;
    bool m_anyDepthStencil = false;
    std::shared_ptr<RenderTexture> m_still;
    size_t m_stillCount = 0;   // items it holds, counted over the passes in draw order
    uint64_t m_stillSignature = 0;
    // By item position over the passes: a running hash of the items up to it.
    std::vector<uint64_t> m_prefix, m_lastPrefix;
    size_t m_lastSame = 0;
    size_t m_lastKept = 0;   // the fewer of the last two frames' same first items
    int m_sameRun = 0;   // drawn frames in a row that kept m_lastKept first items
    size_t m_drawnStill = 0;
    uint64_t m_framePasses = 0;   // the pass signature of the frame being drawn
    uint64_t m_lastDevice = 0;
    bool m_invalid = true;
    bool m_drawingOwed = false;
    bool m_drewLast = false;
    bool m_partial = true;
    bool m_lastFull = true;
};

}  // namespace Platform
