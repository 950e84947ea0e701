#include "Platform/UI/CanvasSystem.h"
#include "Platform/Core/Scene.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/gtc/quaternion.hpp>
#include "Platform/Core/Node.h"
#include "Platform/Core/Time.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Shader.h"
#include "Platform/Render/SortingLayer.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/GraphicRaycaster.h"
#include "Platform/Core/LayoutInterfaces.h"
#include "Platform/UI/LayoutRebuilder.h"
#include "Platform/UI/Mask.h"
#include "Platform/UI/RectMask2D.h"
#include "Platform/UI/RectTransformUtility.h"

namespace Platform {

namespace {

constexpr const char* kMaskFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D u_mainTexture;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() {
    vec4 c = texture(u_mainTexture, v_uv) * v_color;
    if (c.a < 0.001) discard;
    o_color = c;
}
)";

// Canvas masks count nesting depth in the stencil's low bits; the top bit belongs to world sprite masks.
constexpr uint8_t kStencilBits = 0x7F;

// Canvas items come after world renderers with the same sort key, in the order the canvases emit them.
constexpr uint64_t kSequenceBase = uint64_t(1) << 62;

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool Overlaps(const Rect& a, const Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

ScissorRect ToScissor(const Rect& r) {
    int x0 = static_cast<int>(std::floor(r.xMin() + 0.5f)), y0 = static_cast<int>(std::floor(r.yMin() + 0.5f));
    int x1 = static_cast<int>(std::floor(r.xMax() + 0.5f)), y1 = static_cast<int>(std::floor(r.yMax() + 0.5f));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

uint8_t Scale(uint8_t v, float f) { return static_cast<uint8_t>(std::lround(std::clamp(v * f, 0.0f, 255.0f))); }

}  // namespace

struct CanvasSystem::Context {
    float alpha = 1.0f;
    int stencilDepth = 0;
    bool clip = false;
    Rect clipRect{};  // screen pixels
};

CanvasSystem::CanvasSystem() { Engine::Current().GetSystem<RenderSystem>().AddSource(this); }

CanvasSystem::~CanvasSystem() {
    if (Engine* engine = Engine::CurrentOrNull())
        if (auto* render = engine->FindSystem<RenderSystem>()) render->RemoveSource(this);
}

CanvasSystem* CanvasSystem::Get() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->FindSystem<CanvasSystem>() : nullptr;
}

CanvasSystem* CanvasSystem::Ensure() {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine || !engine->IsPlaying()) return Get();
    return &engine->GetSystem<CanvasSystem>();
}

Material& CanvasSystem::MaskMaterial() {
    static Material material(Shader::Create("UI/StencilMask", Shader::SpriteVertexSource(), kMaskFragment));
    return material;
}

void CanvasSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::LateUpdate) return;
    UpdateCanvases();
    AdvanceFades();
}

void CanvasSystem::Register(Canvas* canvas) {
    if (std::find(m_canvases.begin(), m_canvases.end(), canvas) == m_canvases.end()) m_canvases.push_back(canvas);
}

void CanvasSystem::Unregister(Canvas* canvas) { std::erase(m_canvases, canvas); }

void CanvasSystem::AddFading(Graphic* graphic) {
    for (auto& r : m_fading)
        if (r.Get() == graphic) return;
    m_fading.emplace_back(graphic);
}

void CanvasSystem::AdvanceFades() {
    if (m_fading.empty()) return;
    const float dt = Time::deltaTime(), unscaled = Time::unscaledDeltaTime();
    std::erase_if(m_fading, [&](const Ref<Graphic>& r) {
        Graphic* g = r.Get();
        return !g || !g->AdvanceFade(dt, unscaled);
    });
}

void CanvasSystem::MarkLayoutRoot(Node* root) {
    for (auto& r : m_layoutRoots)
        if (r.Get() == root) return;
    m_layoutRoots.emplace_back(root);
}

void CanvasSystem::AddLayoutWatcher(ILayoutWatcher* watcher) {
    if (std::find(m_watchers.begin(), m_watchers.end(), watcher) == m_watchers.end()) m_watchers.push_back(watcher);
}

void CanvasSystem::RemoveLayoutWatcher(ILayoutWatcher* watcher) { std::erase(m_watchers, watcher); }

void CanvasSystem::UpdateCanvases() {
    Canvas::willRenderCanvases().Invoke();
    std::vector<Ref<Canvas>> canvases(m_canvases.begin(), m_canvases.end());
    for (auto& r : canvases)
        if (Canvas* c = r.Get(); c && c->IsActiveAndEnabled()) c->UpdateRootRect();
    RebuildLayouts();
}

void CanvasSystem::RebuildLayouts() {
    if (m_rebuildingLayout) return;
    m_rebuildingLayout = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{m_rebuildingLayout};
    auto poll = [&] {
        auto watchers = m_watchers;
        for (ILayoutWatcher* w : watchers)
            if (w->PollLayoutChange())
                if (auto* c = dynamic_cast<Component*>(w)) LayoutRebuilder::MarkLayoutForRebuild(c->rectTransform());
    };
    poll();
    // A rebuild can change the input of another layout (a fitted parent resizes a stretched child).
    for (int round = 0; round < 8 && !m_layoutRoots.empty(); ++round) {
        std::vector<Ref<Node>> roots = std::move(m_layoutRoots);
        m_layoutRoots.clear();
        auto depthOf = [](Node* n) {
            int d = 0;
            for (; n; n = n->Parent()) ++d;
            return d;
        };
        std::vector<std::pair<int, Node*>> ordered;
        for (auto& r : roots)
            if (Node* n = r.Get(); n && n->ActiveInHierarchy()) ordered.emplace_back(depthOf(n), n);
        std::stable_sort(ordered.begin(), ordered.end(), [](auto& a, auto& b) { return a.first < b.first; });
        for (auto& [depth, node] : ordered) {
            LayoutRebuilder::Rebuild(node);
            // What the rebuild itself changed inside the subtree is already laid out.
            auto watchers = m_watchers;
            for (ILayoutWatcher* w : watchers)
                if (auto* c = dynamic_cast<Component*>(w); c && c->GetNode() && c->GetNode()->IsChildOf(node)) w->PollLayoutChange();
        }
        poll();
    }
}

// Drawing ----------------------------------------------------------------------------------------

void CanvasSystem::CollectOverlay(DrawList& list) {
    const int frame = Time::frameCount();
    if (frame != m_statsFrame) {
        m_stats = {};
        m_statsFrame = frame;
    }
    m_sequence = kSequenceBase;
    std::vector<Canvas*> canvases = m_canvases;
    for (Canvas* c : canvases) {
        if (!c->IsActiveAndEnabled() || !c->isRootCanvas() || InHiddenScene(c->GetNode())) continue;
        // A camera canvas without its camera falls back to the overlay; a world canvas never does.
        const bool overlay = c->renderMode() == RenderMode::ScreenSpaceOverlay ||
                             (c->renderMode() == RenderMode::ScreenSpaceCamera && !c->worldCamera());
        if (!overlay) continue;
        EmitRoot(c, nullptr, list);
    }
}

void CanvasSystem::CollectForCamera(const Camera& camera, DrawList& list) {
    const int frame = Time::frameCount();
    if (frame != m_statsFrame) {
        m_stats = {};
        m_statsFrame = frame;
    }
    m_sequence = kSequenceBase;
    std::vector<Canvas*> canvases = m_canvases;
    for (Canvas* c : canvases) {
        if (!c->IsActiveAndEnabled() || !c->isRootCanvas() || InHiddenScene(c->GetNode())) continue;
        if (c->renderMode() == RenderMode::ScreenSpaceCamera) {
            if (c->worldCamera() != &camera) continue;
        } else if (c->renderMode() == RenderMode::WorldSpace) {
            if (!camera.SeesLayer(c->GetNode()->Layer())) continue;
        } else {
            continue;
        }
        EmitRoot(c, &camera, list);
    }
}

void CanvasSystem::EmitRoot(Canvas* root, const Camera* camera, DrawList& list) {
    m_camera = camera;
    m_depth = 0;
    ++m_stats.canvases;
    float distance = 0;
    if (camera) {
        Node* eye = camera->transform();
        distance = root->renderMode() == RenderMode::ScreenSpaceCamera
                       ? root->planeDistance()
                       : glm::dot(root->GetNode()->Position() - eye->Position(), eye->Forward());
    }
    m_nested.clear();
    m_nested.push_back(root);
    for (size_t i = 0; i < m_nested.size(); ++i) {
        Canvas* canvas = m_nested[i];
        m_keys = DrawItem{};
        m_keys.sortingLayerValue = SortingLayer::GetLayerValueFromID(canvas->sortingLayerID());
        m_keys.sortingOrder = canvas->sortingOrder();
        m_keys.distance = distance;
        Context ctx;
        ctx.alpha = canvas->GetNode()->Parent() ? CanvasGroup::InheritedAlpha(canvas->GetNode()->Parent()) : 1.0f;
        Visit(canvas->GetNode(), ctx, true);
        Flush(list);
    }
    m_nested.clear();
    m_camera = nullptr;
}

void CanvasSystem::Visit(Node* node, const Context& ctx, bool isRoot) {
    if (!node->ActiveInHierarchy()) return;
    Graphic* graphic = nullptr;
    Text* text = nullptr;
    Mask* mask = nullptr;
    RectMask2D* rectMask = nullptr;
    Context inner = ctx;
    bool groupIgnoresParents = false;
    float groupAlpha = 1.0f;
    for (auto& c : node->Components()) {
        Component* comp = c.get();
        if (!comp->IsActiveAndEnabled()) continue;
        if (!graphic)
            if (auto* g = dynamic_cast<Graphic*>(comp)) {
                graphic = g;
                continue;
            }
        if (auto* group = dynamic_cast<CanvasGroup*>(comp)) {
            groupAlpha *= group->alpha();
            groupIgnoresParents = groupIgnoresParents || group->ignoreParentGroups();
            continue;
        }
        if (!mask)
            if (auto* m = dynamic_cast<Mask*>(comp)) {
                mask = m;
                continue;
            }
        if (!rectMask)
            if (auto* rm = dynamic_cast<RectMask2D*>(comp)) {
                rectMask = rm;
                continue;
            }
        if (!text)
            if (auto* t = dynamic_cast<Text*>(comp)) {
                text = t;
                continue;
            }
        if (!isRoot)
            if (auto* canvas = dynamic_cast<Canvas*>(comp); canvas && canvas->overrideSorting()) {
                // Drawn after this canvas as a batch of its own, with its own sorting.
                m_nested.push_back(canvas);
                return;
            }
    }
    inner.alpha = groupIgnoresParents ? groupAlpha : inner.alpha * groupAlpha;
    if (rectMask) {
        RectTransform* rt = node->Rect();
        Rect local = rectMask->canvasRect();
        glm::vec2 lo(0.0f), hi(0.0f);
        const glm::vec2 corners[4] = {{local.xMin(), local.yMin()}, {local.xMin(), local.yMax()}, {local.xMax(), local.yMax()}, {local.xMax(), local.yMin()}};
        for (int i = 0; i < 4 && rt; ++i) {
            glm::vec2 p = RectTransformUtility::WorldToScreenPoint(m_camera, node->TransformPoint(glm::vec3(corners[i], 0.0f)));
            lo = i == 0 ? p : glm::min(lo, p);
            hi = i == 0 ? p : glm::max(hi, p);
        }
        Rect screen{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
        inner.clipRect = inner.clip ? Intersect(inner.clipRect, screen) : screen;
        inner.clip = true;
    }

    // Past the stencil's depth a mask no longer masks; its graphic still draws.
    const bool masking = graphic && mask && mask->graphic() == graphic && ctx.stencilDepth < Mask::kMaxDepth;
    StencilState test;
    if (ctx.stencilDepth > 0) {
        test.enabled = true;
        test.ref = static_cast<uint8_t>(ctx.stencilDepth);
        test.compare = CompareFunction::Equal;
        test.readMask = kStencilBits;
        test.writeMask = 0;
    }
    if (graphic) {
        if (masking) {
            StencilState write;
            write.enabled = true;
            write.ref = static_cast<uint8_t>(ctx.stencilDepth);
            write.compare = CompareFunction::Equal;
            write.readMask = write.writeMask = kStencilBits;
            write.pass = StencilOp::IncrementSaturate;
            Material* material = graphic->material() ? graphic->material() : &MaskMaterial();
            Emit(graphic, inner, write, mask->showMaskGraphic() ? ColorWriteMask::All : ColorWriteMask::None, material);
        } else {
            Emit(graphic, inner, test, ColorWriteMask::All, graphic->material());
        }
    }
    if (text) EmitText(text, inner, test);
    Context childCtx = inner;
    if (masking) childCtx.stencilDepth = ctx.stencilDepth + 1;
    for (int i = 0; i < node->ChildCount(); ++i) Visit(node->GetChild(i), childCtx, false);
    if (masking) {
        // Take the mask's shape back out so siblings drawn later are not cut by it.
        StencilState unwind;
        unwind.enabled = true;
        unwind.ref = static_cast<uint8_t>(ctx.stencilDepth + 1);
        unwind.compare = CompareFunction::Equal;
        unwind.readMask = unwind.writeMask = kStencilBits;
        unwind.pass = StencilOp::DecrementSaturate;
        Emit(graphic, inner, unwind, ColorWriteMask::None, graphic->material() ? graphic->material() : &MaskMaterial());
    }
}

bool CanvasSystem::Culled(Node* node, const Context& ctx) const {
    if (!ctx.clip) return false;
    if (ctx.clipRect.width <= 0 || ctx.clipRect.height <= 0) return true;
    RectTransform* rt = node->Rect();
    return rt && !Overlaps(RectTransformUtility::ScreenRect(rt, m_camera), ctx.clipRect);
}

void CanvasSystem::Place(const DrawItem& state) {
    if (m_pieceIndices.empty()) return;
    glm::vec2 lo(m_pieceVertices.front().position), hi = lo;
    for (const Vertex& v : m_pieceVertices) {
        lo = glm::min(lo, glm::vec2(v.position));
        hi = glm::max(hi, glm::vec2(v.position));
    }
    const Rect bounds{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    auto touches = [](const Rect& a, const Rect& b) {
        return a.xMin() <= b.xMax() && b.xMin() <= a.xMax() && a.yMin() <= b.yMax() && b.yMin() <= a.yMax();
    };
    // Overlay world space is the screen; through a camera only the last batch is safe to join.
    const size_t searchLimit = m_camera ? 1 : 32;
    Batch* target = nullptr;
    for (size_t k = m_batchCount, looked = 0; k > 0 && looked < searchLimit; --k, ++looked) {
        Batch& b = m_batches[k - 1];
        if (b.state.SameState(state)) {
            target = &b;
            break;
        }
        if (touches(b.bounds, bounds)) break;
    }
    if (!target) {
        if (m_batches.size() <= m_batchCount) m_batches.emplace_back();
        target = &m_batches[m_batchCount++];
        target->state = state;
        target->vertices.clear();
        target->indices.clear();
        target->bounds = bounds;
    } else {
        const float x0 = std::min(target->bounds.xMin(), bounds.xMin()), y0 = std::min(target->bounds.yMin(), bounds.yMin());
        const float x1 = std::max(target->bounds.xMax(), bounds.xMax()), y1 = std::max(target->bounds.yMax(), bounds.yMax());
        target->bounds = {x0, y0, x1 - x0, y1 - y0};
    }
    const uint32_t base = static_cast<uint32_t>(target->vertices.size());
    target->vertices.insert(target->vertices.end(), m_pieceVertices.begin(), m_pieceVertices.end());
    for (uint32_t i : m_pieceIndices) target->indices.push_back(base + i);
}

void CanvasSystem::Emit(Graphic* graphic, const Context& ctx, const StencilState& stencil, uint8_t colorMask, Material* material) {
    const VertexHelper& mesh = graphic->Mesh();
    if (stencil.pass != StencilOp::DecrementSaturate) graphic->SetDepth(m_depth++);
    const auto& vertices = mesh.Vertices();
    const auto& indices = mesh.Indices();
    if (vertices.empty() || indices.empty()) return;
    Node* node = graphic->GetNode();
    if (Culled(node, ctx)) return;

    DrawItem state = m_keys;
    state.texture = graphic->mainTexture();
    state.material = material;
    state.stencil = stencil;
    state.colorMask = colorMask;
    state.owner = graphic;
    if (ctx.clip) {
        state.scissorEnabled = true;
        state.scissor = ToScissor(ctx.clipRect);
    }
    const glm::mat4& m = node->LocalToWorldMatrix();
    const Color tint = graphic->canvasRendererColor();
    const float r = tint.r, g = tint.g, b = tint.b, a = tint.a * ctx.alpha;
    const bool plain = r == 1 && g == 1 && b == 1 && a == 1;
    m_pieceVertices.clear();
    for (const UIVertex& v : vertices) {
        Vertex out;
        out.position = glm::vec3(m * glm::vec4(v.position, 1.0f));
        out.uv = v.uv0;
        out.color = plain ? v.color : Color32(Scale(v.color.r, r), Scale(v.color.g, g), Scale(v.color.b, b), Scale(v.color.a, a));
        m_pieceVertices.push_back(out);
    }
    m_pieceIndices.assign(indices.begin(), indices.end());
    Place(state);
    ++m_stats.graphics;
    m_stats.vertices += static_cast<int>(vertices.size());
}

void CanvasSystem::EmitText(Text* text, const Context& ctx, const StencilState& stencil) {
    Node* node = text->GetNode();
    if (Culled(node, ctx)) return;
    const glm::mat4& m = node->LocalToWorldMatrix();
    // Glyphs are rasterised at the size they are seen: screen pixels per local unit.
    float pixelsPerUnit = glm::length(glm::vec3(m[0]));
    if (m_camera) {
        if (Canvas* root = text->GetNode()->GetComponentInParent<Canvas>()) {
            root = root->rootCanvas();
            const float rootScale = root->GetNode()->LossyScale().x;
            if (rootScale > 0) pixelsPerUnit *= root->scaleFactor() / rootScale;
        }
    }
    if (!(pixelsPerUnit > 0)) return;
    const TextGeometry& geometry = text->GetGeometry(pixelsPerUnit);
    const float a = ctx.alpha;
    for (const TextMeshBatch& batch : geometry.batches) {
        if (batch.indices.empty()) continue;
        DrawItem state = m_keys;
        state.texture = batch.texture.get();
        state.material = text->fontMaterial().get();
        state.stencil = stencil;
        state.owner = text;
        if (ctx.clip) {
            state.scissorEnabled = true;
            state.scissor = ToScissor(ctx.clipRect);
        }
        m_pieceVertices.clear();
        for (const Vertex& v : batch.vertices) {
            Vertex out = v;
            out.position = glm::vec3(m * glm::vec4(v.position, 1.0f));
            if (a < 1.0f) out.color.a = Scale(v.color.a, a);
            m_pieceVertices.push_back(out);
        }
        m_pieceIndices.assign(batch.indices.begin(), batch.indices.end());
        Place(state);
        m_stats.vertices += static_cast<int>(batch.vertices.size());
    }
    ++m_stats.graphics;
}

void CanvasSystem::Flush(DrawList& list) {
    for (size_t i = 0; i < m_batchCount; ++i) {
        Batch& b = m_batches[i];
        if (b.indices.empty()) continue;
        b.state.sequence = m_sequence++;
        list.Add(b.state, b.vertices, b.indices);
        ++m_stats.items;
    }
    m_batchCount = 0;
}

// Ray casts ---------------------------------------------------------------------------------------

void CanvasSystem::GraphicsForRaycast(Canvas* canvas, std::vector<RaycastEntry>& out) {
    out.clear();
    if (!canvas || !canvas->GetNode()) return;
    struct Walk {
        std::vector<RaycastEntry>& out;
        void operator()(Node* node, const Canvas* sorting, bool isRoot) {
            if (!node->ActiveInHierarchy()) return;
            Graphic* graphic = nullptr;
            for (auto& c : node->Components()) {
                if (!c->IsActiveAndEnabled()) continue;
                if (!isRoot) {
                    if (dynamic_cast<GraphicRaycaster*>(c.get())) return;
                    if (auto* cv = dynamic_cast<Canvas*>(c.get()); cv && cv->overrideSorting()) sorting = cv;
                }
                if (!graphic) graphic = dynamic_cast<Graphic*>(c.get());
            }
            if (graphic) out.push_back({graphic, sorting});
            for (int i = 0; i < node->ChildCount(); ++i) (*this)(node->GetChild(i), sorting, false);
        }
    };
    Walk{out}(canvas->GetNode(), canvas->sortingCanvas(), true);
}

}  // namespace Platform
