#pragma once
#include <cstdint>
#include <vector>
#include "Platform/Core/Engine.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Ref.h"
#include "Platform/Render/DrawList.h"
#include "Platform/Render/RenderSystem.h"

namespace Platform {

class Camera;
class Canvas;
class Component;
class Graphic;
class ILayoutWatcher;
class Material;
class Node;
class RectTransform;
class Text;

// Internal: the per-engine canvas service. Before the frame is drawn (LateUpdate phase) it sizes root
// canvases, rebuilds dirty layouts and steps colour fades; as a render source it turns each canvas into
// draw items: graphics in hierarchy order with group alpha, stencil masks and rect clipping, runs of
// the same texture and state merged into one item.
class CanvasSystem final : public EngineSystem, public IRenderSource {
public:
    CanvasSystem();
    ~CanvasSystem() override;

    // The running engine's; nullptr when no engine runs or none was made.
    static CanvasSystem* Get();
    // The running engine's, made on first use; nullptr when no engine runs or it is shutting down.
    static CanvasSystem* Ensure();

    void OnPhase(FramePhase phase) override;
    void CollectForCamera(const Camera& camera, DrawList& list) override;
    void CollectOverlay(DrawList& list) override;

    // Root rects, layouts and fades, now.
    void UpdateCanvases();
    // Rebuilds the layouts marked dirty (cheap when none is).
    void RebuildLayouts();

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    const std::vector<Canvas*>& Canvases() const { return m_canvases; }

    void AddFading(Graphic* graphic);
    void MarkLayoutRoot(Node* root);
    void AddLayoutWatcher(ILayoutWatcher* watcher);
    void RemoveLayoutWatcher(ILayoutWatcher* watcher);
    bool IsRebuildingLayout() const { return m_rebuildingLayout; }

    // Graphics that a ray cast over this canvas considers, in draw order (later ones on top), with
    // the canvas whose sorting each draws with. Nested canvases that carry their own ray caster
    // are left to it.
    struct RaycastEntry {
        Graphic* graphic;
        const Canvas* sortingCanvas;
    };
    void GraphicsForRaycast(Canvas* canvas, std::vector<RaycastEntry>& out);

    struct Stats {
        int canvases = 0;
        int graphics = 0;
        int items = 0;
        int vertices = 0;
    };
    // What the last collection emitted (overlay and camera passes together).
    const Stats& LastStats() const { return m_stats; }

    // The material mask graphics write the stencil with: fragments below a tiny alpha are dropped.
    static Material& MaskMaterial();

private:
    struct Context;
    struct Batch;
    void EmitRoot(Canvas* canvas, const Camera* camera, DrawList& list);
    void Visit(Node* node, const Context& ctx, bool isRoot);
    void AdvanceFades();
    void Emit(Graphic* graphic, const Context& ctx, const StencilState& stencil, uint8_t colorMask, Material* material);
    void EmitText(Text* text, const Context& ctx, const StencilState& stencil);
    // Adds the piece in m_piece to the batch it can join: the last one of its state that nothing
    // drawn since overlaps (so moving it earlier changes no pixel), or a new one.
    void Place(const DrawItem& state);
    bool Culled(Node* node, const Context& ctx) const;
    void Flush(DrawList& list);

    std::vector<Canvas*> m_canvases;
    std::vector<Ref<Graphic>> m_fading;
    std::vector<Ref<Node>> m_layoutRoots;
    std::vector<ILayoutWatcher*> m_watchers;
    bool m_rebuildingLayout = false;
    int m_updatedFrame = -1;

    // Collection state.
    std::vector<Canvas*> m_nested;
    struct Batch {
        DrawItem state;
        std::vector<Vertex> vertices;
        std::vector<uint32_t> indices;
        Rect bounds{};  // screen area its pieces cover
    };
    std::vector<Batch> m_batches;  // kept between frames for their storage
    size_t m_batchCount = 0;
    std::vector<Vertex> m_pieceVertices;
    std::vector<uint32_t> m_pieceIndices;
    DrawItem m_keys;
    const Camera* m_camera = nullptr;
    uint64_t m_sequence = 0;
    int m_depth = 0;
    int m_statsFrame = -1;
    Stats m_stats;
};

}  // namespace Platform
