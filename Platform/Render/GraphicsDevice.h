#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>
#include <glm/fwd.hpp>
#include "Platform/Core/Color.h"
#include "Platform/Render/Image.h"

namespace Platform {

class DrawList;
class RenderTexture;
struct ScissorRect;

// The GL ES 3 state behind a window: the shared vertex layout, render targets, clears, batched draws and
// read-back. At most one exists at a time; textures and shaders make their GL objects on it lazily.
class GraphicsDevice {
public:
    // Needs the window's GL ES 3 context to be current.
    GraphicsDevice(int backBufferWidth, int backBufferHeight);
    ~GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

    static GraphicsDevice* Current();
    // Changes with every device, so GL objects of an earlier one are never reused; 0 with no device.
    static uint64_t CurrentSerial();

    int BackBufferWidth() const { return m_width; }
    int BackBufferHeight() const { return m_height; }
    void SetBackBufferSize(int width, int height);
    std::string RendererName() const;

    // nullptr selects the back buffer: the kept frame when there is one.
    void SetRenderTarget(RenderTexture* target);
    // Draws for the window go into a colour target of our own that keeps its pixels from frame to frame and
    // follows SetBackBufferSize, for windows whose buffer is undefined after a swap or cannot change size
    // (an offscreen surface); PresentFrame copies it over before the swap.
    void SetKeepsFrame(bool keep);
    bool KeepsFrame() const { return m_keepsFrame; }
    // Copies the kept frame to the window's buffer (nothing without one).
    void PresentFrame();
    // Where the window's buffer comes from a chain whose pixels a swap does not keep: `age` tells how many
    // presents ago the buffer now drawn into was drawn (1: the last frame, 2: the one before, 0: unknown).
    // Without it the back buffer holds the last frame (a kept frame, a surface that keeps its pixels).
    void SetBackBufferAge(void* owner, int (*age)(void* owner));
    int BackBufferAge() const { return m_age ? m_age(m_ageOwner) : 1; }
    // Where the frames drawn since the last present changed, for a window that shows only that: the
    // renderer adds each region it drew (a frame drawn in full, the whole buffer), the present takes them.
    // Regions close enough that copying what lies between costs less than one more copy are joined; past a
    // few dozen they stand as the whole buffer.
    void AddPresentDamage(const ScissorRect& rect);
    const std::vector<ScissorRect>& PresentDamage() const;
    void ClearPresentDamage();
    // Every clear and draw stays inside this rectangle of the back buffer until ClearRedrawRect.
    void SetRedrawRect(int x, int y, int width, int height);
    void ClearRedrawRect();
    // Internal (renderer): while set, what goes to the back buffer goes into `layer` (of its size) instead.
    void SetBackBufferLayer(RenderTexture* layer);
    // Copies a rectangle of `layer` to the same place on the back buffer.
    void CopyFromLayer(RenderTexture& layer, int x, int y, int width, int height);
    void SetViewport(int x, int y, int width, int height);
    void Clear(bool color, bool depthAndStencil, const Color& background);
    // Draws the items in `order`; runs of items with the same state share one draw call.
    void Draw(const DrawList& list, std::span<const uint32_t> order, const glm::mat4& viewProjection);

    // Pixels of the current render target, bottom row first.
    Image ReadPixels(int x, int y, int width, int height);
    // The back buffer; a frame owed (below) is drawn first.
    Image ReadBackBuffer();
    // Pictures read by tests: while set, a frame is drawn only when a read-back asks for it, from the
    // scene as it stands then. The frames in between are never looked at, and a software rasteriser
    // spends most of a picture test drawing them.
    void SetDrawOnRead(bool value) { m_drawOnRead = value; }
    bool DrawsOnRead() const { return m_drawOnRead; }
    // Internal (renderer): the frame it left undrawn, drawn by the next read-back; forgotten with its owner.
    void OweFrame(void* owner, void (*draw)(void* owner));
    void ForgetOwedFrame(const void* owner);
    // The back buffer as an opaque PNG (rows top first, as files keep them).
    void SaveScreenshot(const std::string& path);

    // Ends a frame's GL work: at most one earlier frame stays queued behind it. A context with no swap
    // to throttle it (offscreen) would otherwise queue frames faster than a software rasteriser draws
    // them, and hold their commands and buffers in memory.
    void EndFrame();
    // Waits until every queued command has run (exit, read-backs).
    void Finish();

    struct Stats {
        int drawCalls = 0;
        int items = 0;
        int vertices = 0;
        int passes = 0;
        // A shader read the frame clock: the next frame differs even when nothing else does.
        bool readsTime = false;
    };
    const Stats& FrameStats() const { return m_stats; }
    void ResetFrameStats() { m_stats = {}; }
    void CountPass() { ++m_stats.passes; }

private:
    struct Gl;
    std::unique_ptr<Gl> m_gl;
    uint64_t m_serial;
    int m_width;
    int m_height;
    RenderTexture* m_target = nullptr;
    RenderTexture* m_layer = nullptr;
    Stats m_stats;
    bool m_keepsFrame = false;
    bool m_drawOnRead = false;
    void* m_ageOwner = nullptr;
    int (*m_age)(void*) = nullptr;
    void* m_owedOwner = nullptr;
    void (*m_owedDraw)(void*) = nullptr;
};

}  // namespace Platform
