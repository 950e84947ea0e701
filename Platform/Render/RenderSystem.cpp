#include "Platform/Render/RenderSystem.h"
#include "Platform/Core/Scene.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <utility>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Time.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/DamageTracker.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/RenderTexture.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Render/Shader.h"
#include "Platform/Render/Texture.h"
#include "Platform/Render/Texture2D.h"

namespace Platform {

void RenderSystem::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Render) RenderFrame();
}

void RenderSystem::Register(Camera* camera) {
    if (std::find(m_cameras.begin(), m_cameras.end(), camera) == m_cameras.end()) m_cameras.push_back(camera);
}

void RenderSystem::Unregister(Camera* camera) { std::erase(m_cameras, camera); }

void RenderSystem::Register(Renderer* renderer) {
    if (renderer->m_registrySlot >= 0) return;
    renderer->m_registrySlot = static_cast<int>(m_renderers.size());
    m_renderers.push_back(renderer);
}

void RenderSystem::Unregister(Renderer* renderer) {
    int slot = renderer->m_registrySlot;
    if (slot < 0 || slot >= static_cast<int>(m_renderers.size()) || m_renderers[slot] != renderer) return;
    // Order here does not matter: draw order comes from the sort key.
    m_renderers[slot] = m_renderers.back();
    m_renderers[slot]->m_registrySlot = slot;
    m_renderers.pop_back();
    renderer->m_registrySlot = -1;
}

void RenderSystem::AddSource(IRenderSource* source) {
    if (std::find(m_sources.begin(), m_sources.end(), source) == m_sources.end()) m_sources.push_back(source);
}

void RenderSystem::RemoveSource(IRenderSource* source) { std::erase(m_sources, source); }

std::vector<Camera*> RenderSystem::CamerasInDrawOrder() const {
    std::vector<Camera*> cameras = m_cameras;
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
    return cameras;
}

void RenderSystem::Collect(const Camera& camera, DrawList& list, std::vector<uint32_t>& order) {
    list.Clear();
    for (Renderer* r : m_renderers)
        if (camera.SeesLayer(r->GetNode()->Layer()) && !InHiddenScene(r->GetNode())) r->CollectDraws(camera, list);
    for (IRenderSource* s : m_sources) s->CollectForCamera(camera, list);
    list.Sort(order);
}

namespace {
// A running 64-bit hash of what a frame draws; equal signatures mean equal pictures.
struct Signature {
    uint64_t h = 0xcbf29ce484222325ull;
    void Mix(uint64_t v) {
        h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        h *= 0x100000001b3ull;
    }
    void Bytes(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (; size >= 8; p += 8, size -= 8) {
            uint64_t v;
            std::memcpy(&v, p, 8);
            Mix(v);
        }
        uint64_t tail = size;
        std::memcpy(&tail, p, size);
        Mix(tail);
    }
    void Pointer(const void* p) { Mix(reinterpret_cast<uintptr_t>(p)); }
};
static_assert(sizeof(Vertex) == 24, "vertices are hashed as bytes: no padding");

// An item of more triangle pairs than this is compared as a whole.
constexpr uint32_t kMaxGroups = 1024;

}  // namespace

// One camera's part of the frame (or the overlay), collected before anything is drawn.
struct RenderSystem::Pass {
    RenderTexture* target = nullptr;
    int x = 0, y = 0, width = 0, height = 0;
    bool clearColor = false, clearDepth = false;
    // An item of the pass tests or writes depth or stencil: only then are they cleared.
    bool usesDepthStencil = false;
    Color background;
    glm::mat4 viewProjection{1.0f};
    DrawList list;
    std::vector<uint32_t> order;
    // By item: a hash of everything that decides its pixels, whether they change anyway (new texels, a
    // shader reading the clock), and the pixels it may touch.
    std::vector<uint64_t> contents;
    std::vector<uint64_t> states;   // the render state alone
    std::vector<bool> fresh;
    std::vector<ScissorRect> boxes;
    std::vector<uint32_t> ordinals;
    // Scratch: the items of `order` that reach the region being drawn.
    std::vector<uint32_t> regionOrder;
};

RenderSystem::RenderSystem() : m_damage(std::make_unique<DamageTracker>()) {}
RenderSystem::~RenderSystem() {
    if (GraphicsDevice* device = GraphicsDevice::Current()) device->ForgetOwedFrame(this);
}

void RenderSystem::SetPartialRedraw(bool enabled) {
    if (enabled == m_partial) return;
    m_partial = enabled;
    m_damage->Forget();
}

uint64_t RenderSystem::CollectFrame(int width, int height, bool& pendingChange, uint64_t& passSignature) {
    m_passCount = 0;
    auto next = [&]() -> Pass& {
        if (m_passCount == m_passes.size()) m_passes.push_back(std::make_unique<Pass>());
        return *m_passes[m_passCount++];
    };
    Signature sig;
    sig.Mix((static_cast<uint64_t>(width) << 32) | static_cast<uint32_t>(height));
    sig.Mix(m_cameras.empty());
    for (Camera* camera : CamerasInDrawOrder()) {
        if (InHiddenScene(camera->GetNode())) continue;
        Rect r = camera->pixelRect();
        int x = static_cast<int>(std::lround(r.x)), y = static_cast<int>(std::lround(r.y));
        int w = static_cast<int>(std::lround(r.xMax())) - x, h = static_cast<int>(std::lround(r.yMax())) - y;
        if (w <= 0 || h <= 0) continue;
        const glm::mat4 viewProjection = camera->projectionMatrix() * camera->worldToCameraMatrix();
        RenderTexture* depthNormals = nullptr;
        if (camera->depthTextureMode() & DepthTextureMode::DepthNormals) {
            Pass& pass = next();
            depthNormals = &camera->DepthNormalsTarget(w, h);
            pass.target = depthNormals;
            pass.x = 0, pass.y = 0, pass.width = w, pass.height = h;
            pass.clearColor = true;
            pass.clearDepth = true;
            pass.background = Color(0, 0, 0, 0);
            pass.viewProjection = viewProjection;
            pass.list.Clear();
            for (Renderer* r : m_renderers)
                if (camera->SeesLayer(r->GetNode()->Layer()) && !InHiddenScene(r->GetNode())) r->CollectDepthNormals(*camera, pass.list);
            pass.list.Sort(pass.order);
        }
        Material* post = camera->postProcessMaterial().get();
        Pass& pass = next();
        RenderTexture* source = post ? &camera->PostProcessSource(w, h) : nullptr;
        pass.target = post ? source : camera->targetTexture().get();
        pass.x = post ? 0 : x, pass.y = post ? 0 : y, pass.width = w, pass.height = h;
        CameraClearFlags flags = camera->clearFlags();
        pass.clearColor = flags == CameraClearFlags::SolidColor;
        pass.clearDepth = flags != CameraClearFlags::Nothing;
        pass.background = camera->backgroundColor();
        pass.viewProjection = viewProjection;
        Collect(*camera, pass.list, pass.order);
        if (post) {
            // Set only when it changes: every edit is a new material revision, and so a frame drawn again.
            if (depthNormals && post->GetTexture("_CameraDepthNormalsTexture") != depthNormals)
                post->SetTexture("_CameraDepthNormalsTexture", camera->depthNormalsTexture());
            Pass& image = next();
            image.target = camera->targetTexture().get();
            image.x = x, image.y = y, image.width = w, image.height = h;
            image.clearColor = false;
            image.clearDepth = false;
            image.background = Color::Black();
            image.viewProjection = glm::ortho(0.0f, static_cast<float>(w), 0.0f, static_cast<float>(h), -1.0f, 1.0f);
            image.list.Clear();
            DrawItem item;
            item.texture = source;
            item.material = post;
            item.owner = camera;
            const float fw = static_cast<float>(w), fh = static_cast<float>(h);
            const glm::vec3 corners[4] = {{0, 0, 0}, {0, fh, 0}, {fw, fh, 0}, {fw, 0, 0}};
            const glm::vec2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            image.list.AddQuad(item, corners, uvs, Color32{255, 255, 255, 255});
            image.list.Sort(image.order);
        }
    }
    m_list.Clear();
    for (IRenderSource* s : m_sources) s->CollectOverlay(m_list);
    if (!m_list.Empty()) {
        Pass& pass = next();
        pass.target = nullptr;
        pass.x = 0, pass.y = 0, pass.width = width, pass.height = height;
        pass.clearColor = false;
        pass.clearDepth = true;
        pass.background = Color::Black();
        pass.viewProjection = glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1000.0f, 1000.0f);
        std::swap(pass.list, m_list);
        pass.list.Sort(pass.order);
    }

    for (size_t p = 0; p < m_passCount; ++p) {
        Pass& pass = *m_passes[p];
        pass.usesDepthStencil = false;
        for (const DrawItem& item : pass.list.Items())
            if (item.indexCount > 0 && (item.depthTest || item.depthWrite || item.stencil.enabled)) pass.usesDepthStencil = true;
        sig.Mix(pass.usesDepthStencil);
        sig.Pointer(pass.target);
        if (pass.target && pass.target->HasPendingChange()) pendingChange = true;
        sig.Mix((static_cast<uint64_t>(static_cast<uint32_t>(pass.x)) << 32) | static_cast<uint32_t>(pass.y));
        sig.Mix((static_cast<uint64_t>(static_cast<uint32_t>(pass.width)) << 32) | static_cast<uint32_t>(pass.height));
        sig.Mix(static_cast<uint64_t>(pass.clearColor) | (static_cast<uint64_t>(pass.clearDepth) << 1));
        sig.Bytes(&pass.background, sizeof(float) * 4);
        sig.Bytes(&pass.viewProjection[0][0], sizeof(float) * 16);
    }
    // What the passes are, apart from their items: a change there redraws everything.
    passSignature = sig.h;
    const Material* timeChecked = nullptr;
    bool readsTime = false;
    for (size_t p = 0; p < m_passCount; ++p) {
        Pass& pass = *m_passes[p];
        const auto& items = pass.list.Items();
        const auto& indices = pass.list.Indices();
        const auto& vertices = pass.list.Vertices();
        pass.contents.assign(items.size(), 0);
        pass.states.assign(items.size(), 0);
        pass.fresh.assign(items.size(), false);
        for (uint32_t i : pass.order) {
            const DrawItem& item = items[i];
            if (item.indexCount == 0) continue;
            Signature one;
            one.Pointer(item.texture);
            // New texels or the clock: the item's pixels change though nothing hashed here does.
            bool fresh = false;
            if (item.texture && item.texture->HasPendingChange()) pendingChange = fresh = true;
            Material* material = item.material;
            one.Pointer(material);
            if (material) {
                one.Mix(material->Revision());
                if (material->HasPendingTextureChange()) pendingChange = fresh = true;
                if (material != timeChecked) timeChecked = material, readsTime = material->shader().UniformLocation("u_time") >= 0;
                fresh = fresh || readsTime;
            }
            const StencilState& st = item.stencil;
            one.Mix(static_cast<uint64_t>(st.enabled) | static_cast<uint64_t>(st.ref) << 8 | static_cast<uint64_t>(st.readMask) << 16 |
                    static_cast<uint64_t>(st.writeMask) << 24 | static_cast<uint64_t>(st.compare) << 32 |
                    static_cast<uint64_t>(st.pass) << 40 | static_cast<uint64_t>(st.fail) << 48 |
                    static_cast<uint64_t>(st.depthFail) << 56);
            one.Mix(static_cast<uint64_t>(item.depthTest) | static_cast<uint64_t>(item.depthWrite) << 1 |
                    static_cast<uint64_t>(item.colorMask) << 2 | static_cast<uint64_t>(item.scissorEnabled) << 10);
            if (item.scissorEnabled) {
                one.Mix((static_cast<uint64_t>(static_cast<uint32_t>(item.scissor.x)) << 32) | static_cast<uint32_t>(item.scissor.y));
                one.Mix((static_cast<uint64_t>(static_cast<uint32_t>(item.scissor.width)) << 32) |
                        static_cast<uint32_t>(item.scissor.height));
            }
            pass.states[i] = one.h;
            one.Bytes(vertices.data() + item.firstVertex, item.vertexCount * sizeof(Vertex));
            // Triangles count from the item's first vertex, so an item hashes the same wherever it sits.
            for (uint32_t k = 0; k < item.indexCount; ++k) one.Mix(indices[item.firstIndex + k] - item.firstVertex);
            sig.Mix(one.h);
            pass.contents[i] = one.h;
            pass.fresh[i] = fresh;
        }
    }
    return sig.h;
}

namespace {

// The corners of the part of a quad where its picture shows: a quad of the default material over a
// picture whose pixels are kept, with texture coordinates that map linearly onto it, narrowed to the
// picture's visible texels (its transparent margin changes no pixel under the default blend), widened by
// what filtering reaches. `texelsPerPixel` is how many texels one screen pixel spans at most. False when
// the quad is not such a one; true with NaN corners when nothing of it shows.
bool VisibleQuad(const DrawItem& item, const Vertex* (&v)[4], float texelsPerPixel, glm::vec3 (&corners)[4]) {
    if (item.material || !item.texture) return false;
    const auto* texture = dynamic_cast<const Texture2D*>(item.texture);
    int visible[4];
    if (!texture || !texture->VisibleTexels(visible)) return false;
    // Positions as a linear map of texture coordinates, from the first corner and two others.
    const glm::vec2 uv0 = v[0]->uv;
    int b = -1, c = -1;
    float det = 0;
    for (int i = 1; i < 4 && b < 0; ++i)
        for (int j = i + 1; j < 4; ++j) {
            const glm::vec2 du = v[i]->uv - uv0, dv = v[j]->uv - uv0;
            const float d = du.x * dv.y - du.y * dv.x;
            if (std::abs(d) > 1e-12f) {
                b = i, c = j, det = d;
                break;
            }
        }
    if (b < 0) return false;
    const glm::vec2 du = v[b]->uv - uv0, dv = v[c]->uv - uv0;
    const glm::vec3 pb = v[b]->position - v[0]->position, pc = v[c]->position - v[0]->position;
    // d(position)/du and d(position)/dv.
    const glm::vec3 alongU = (pb * dv.y - pc * du.y) / det, alongV = (pc * du.x - pb * dv.x) / det;
    auto at = [&](glm::vec2 uv) { return v[0]->position + alongU * (uv.x - uv0.x) + alongV * (uv.y - uv0.y); };
    glm::vec2 uvMin(INFINITY), uvMax(-INFINITY);
    float size = 0;
    for (const Vertex* corner : v) {
        uvMin = glm::min(uvMin, corner->uv), uvMax = glm::max(uvMax, corner->uv);
        size = std::max(size, glm::length(corner->position - v[0]->position));
    }
    // The fourth corner must follow the same map (a parallelogram), and the picture must not repeat.
    for (const Vertex* corner : v)
        if (glm::length(at(corner->uv) - corner->position) > 1e-4f * std::max(size, 1.0f)) return false;
    if (uvMin.x < 0.0f || uvMin.y < 0.0f || uvMax.x > 1.0f || uvMax.y > 1.0f) return false;
    // Bilinear filtering reaches half a texel out; a mipmap level a block of its own size.
    float margin = 1.0f;
    if (texture->filterMode() == FilterMode::Trilinear) {
        if (!(texelsPerPixel < 4096.0f)) return false;
        margin += 2.0f * static_cast<float>(std::bit_ceil(static_cast<unsigned>(std::ceil(std::max(texelsPerPixel, 1.0f)))));
    }
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    const glm::vec2 lo = glm::max(uvMin, glm::vec2((static_cast<float>(visible[0]) - margin) / w, (static_cast<float>(visible[1]) - margin) / h));
    const glm::vec2 hi = glm::min(uvMax, glm::vec2((static_cast<float>(visible[2]) + margin) / w, (static_cast<float>(visible[3]) + margin) / h));
    if (visible[0] >= visible[2] || lo.x >= hi.x || lo.y >= hi.y) {
        corners[0] = corners[1] = corners[2] = corners[3] = glm::vec3(NAN);
        return true;
    }
    corners[0] = at(lo), corners[1] = at({lo.x, hi.y}), corners[2] = at(hi), corners[3] = at({hi.x, lo.y});
    return true;
}

}  // namespace

bool RenderSystem::FindRedrawRegions(int width, int height, bool mustDrawAll) {
    m_regions.clear();
    m_damage->Begin();
    // Regions need a picture that each frame starts afresh: the first pass clears the whole back buffer
    // (or no camera draws and the frame starts black).
    bool bounded = m_passCount > 0 || m_cameras.empty();
    if (!m_cameras.empty() && m_passCount > 0) {
        const Pass& first = *m_passes[0];
        bounded = !first.target && first.clearColor && first.x <= 0 && first.y <= 0 && first.x + first.width >= width &&
                  first.y + first.height >= height;
    }
    for (size_t p = 0; p < m_passCount && bounded; ++p) {
        Pass& pass = *m_passes[p];
        // What a camera draws into a texture shows wherever that texture is used: not bounded here.
        if (pass.target) {
            bounded = false;
            break;
        }
        const auto& items = pass.list.Items();
        const auto& vertices = pass.list.Vertices();
        const auto& indices = pass.list.Indices();
        pass.boxes.assign(items.size(), ScissorRect{});
        pass.ordinals.resize(items.size());
        // The pixels some of an item's vertices may touch; false when they cannot be bounded.
        auto box = [&](const DrawItem& item, auto&& eachVertex, ScissorRect& out) {
            float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
            bool ok = true;
            eachVertex([&](const Vertex& v) {
                const glm::vec4 clip = pass.viewProjection * glm::vec4(v.position, 1.0f);
                // Behind the eye a vertex has no place on the screen to bound.
                if (clip.w <= 1e-6f) ok = false;
                const float sx = pass.x + (clip.x / clip.w * 0.5f + 0.5f) * pass.width;
                const float sy = pass.y + (clip.y / clip.w * 0.5f + 0.5f) * pass.height;
                x0 = std::min(x0, sx), y0 = std::min(y0, sy), x1 = std::max(x1, sx), y1 = std::max(y1, sy);
            });
            out = {};
            if (!ok) return false;
            if (x0 > x1) return true;
            // A pixel on either side: the rasteriser rounds where this sum did not.
            int bx0 = static_cast<int>(std::floor(x0)) - 1, by0 = static_cast<int>(std::floor(y0)) - 1;
            int bx1 = static_cast<int>(std::ceil(x1)) + 1, by1 = static_cast<int>(std::ceil(y1)) + 1;
            bx0 = std::max(bx0, pass.x), by0 = std::max(by0, pass.y);
            bx1 = std::min(bx1, pass.x + pass.width), by1 = std::min(by1, pass.y + pass.height);
            if (item.scissorEnabled) {
                bx0 = std::max(bx0, item.scissor.x), by0 = std::max(by0, item.scissor.y);
                bx1 = std::min(bx1, item.scissor.x + item.scissor.width), by1 = std::min(by1, item.scissor.y + item.scissor.height);
            }
            if (bx1 > bx0 && by1 > by0) out = {bx0, by0, bx1 - bx0, by1 - by0};
            return true;
        };
        // A quad's box cut to where its picture shows; left as it is when that cannot be told.
        auto NarrowToPicture = [&](const DrawItem& item, const uint32_t* t, ScissorRect& r) {
            const Vertex* corners[4];
            int count = 0;
            for (int k = 0; k < 6; ++k) {
                const Vertex* candidate = &vertices[t[k]];
                bool seen = false;
                for (int j = 0; j < count; ++j) seen = seen || std::memcmp(corners[j], candidate, sizeof(Vertex)) == 0;
                if (seen) continue;
                if (count == 4) return;
                corners[count++] = candidate;
            }
            if (count != 4) return;
            glm::vec2 uvMin(INFINITY), uvMax(-INFINITY);
            for (const Vertex* corner : corners) uvMin = glm::min(uvMin, corner->uv), uvMax = glm::max(uvMax, corner->uv);
            const float texels = std::max((uvMax.x - uvMin.x) * static_cast<float>(item.texture ? item.texture->width() : 0),
                                          (uvMax.y - uvMin.y) * static_cast<float>(item.texture ? item.texture->height() : 0));
            // The box's shorter side, less its pad: at most the pixels the quad spans along either axis.
            const float pixels = static_cast<float>(std::max(std::min(r.width, r.height) - 2, 1));
            glm::vec3 shown[4];
            if (!VisibleQuad(item, corners, texels / pixels, shown)) return;
            if (std::isnan(shown[0].x)) {
                r = {};
                return;
            }
            ScissorRect narrowed;
            if (!box(item, [&](auto&& f) {
                    for (const glm::vec3& position : shown) {
                        Vertex vertex = *corners[0];
                        vertex.position = position;
                        f(vertex);
                    }
                }, narrowed))
                return;
            // Never wider than the quad itself.
            const int x0 = std::max(r.x, narrowed.x), y0 = std::max(r.y, narrowed.y);
            const int x1 = std::min(r.x + r.width, narrowed.x + narrowed.width), y1 = std::min(r.y + r.height, narrowed.y + narrowed.height);
            r = x1 > x0 && y1 > y0 ? ScissorRect{x0, y0, x1 - x0, y1 - y0} : ScissorRect{};
        };
        for (uint32_t i = 0; i < items.size(); ++i) {
            // An owner's items come one after another; its first one is 0 again.
            pass.ordinals[i] = i > 0 && items[i].owner == items[i - 1].owner ? pass.ordinals[i - 1] + 1 : 0;
        }
        for (uint32_t i : pass.order) {
            const DrawItem& item = items[i];
            if (item.indexCount == 0) continue;
            const uint32_t groups = item.indexCount % 6 == 0 ? item.indexCount / 6 : 0;
            if (groups == 0 || groups > kMaxGroups) {
                bounded = bounded && box(item, [&](auto&& f) {
                    for (uint32_t v = item.firstVertex; v < item.firstVertex + item.vertexCount; ++v) f(vertices[v]);
                }, pass.boxes[i]);
                m_damage->Add({item.owner, static_cast<uint32_t>(p), pass.ordinals[i] * kMaxGroups, pass.contents[i], pass.boxes[i], pass.fresh[i]});
                continue;
            }
            // Batched quads (a canvas batch, a text's glyphs) are compared one pair of triangles at a
            // time, so one glyph or picture that moves damages only its own place.
            ScissorRect all{};
            for (uint32_t g = 0; g < groups && bounded; ++g) {
                const uint32_t* t = indices.data() + item.firstIndex + g * 6;
                Signature one;
                one.Mix(pass.states[i]);
                for (int k = 0; k < 6; ++k) one.Bytes(&vertices[t[k]], sizeof(Vertex));
                ScissorRect r;
                bounded = box(item, [&](auto&& f) {
                    for (int k = 0; k < 6; ++k) f(vertices[t[k]]);
                }, r);
                if (bounded && r.width > 0) NarrowToPicture(item, t, r);
                if (r.width > 0) all = all.width > 0 ? DamageTracker::Union(all, r) : r;
                m_damage->Add({item.owner, static_cast<uint32_t>(p), pass.ordinals[i] * kMaxGroups + g, one.h, r, pass.fresh[i]});
            }
            pass.boxes[i] = all;
        }
        if (!bounded) break;
    }
    if (!bounded) {
        // The next frame cannot be compared with this one either.
        for (size_t p = 0; p < m_passCount; ++p) m_passes[p]->boxes.clear();
        m_damage->Forget();
        return false;
    }
    if (mustDrawAll) m_damage->Forget();
    return m_damage->End(width, height, m_regions) && !mustDrawAll;
}

namespace {
// Every texel a bilinear lookup inside the texel rectangle [x0, x1) x [y0, y1) can reach is opaque.
bool OpaqueTexels(const Texture2D& texture, int x0, int y0, int x1, int y1) {
    const int w = texture.width(), h = texture.height();
    if (x0 < 0 || y0 < 0 || x1 > w || y1 > h) {
        if (texture.wrapMode() != TextureWrapMode::Clamp) return false;
        x0 = std::max(x0, 0), y0 = std::max(y0, 0), x1 = std::min(x1, w), y1 = std::min(y1, h);
    }
    // A large scan each frame would cost more than it saves.
    if (static_cast<int64_t>(x1 - x0) * (y1 - y0) > 256 * 256) return false;
    const auto pixels = texture.GetPixels32();
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (pixels[static_cast<size_t>(y) * w + x].a != 255) return false;
    return true;
}

// The pixels an item's quad covers with opaque colour whatever lies beneath, when it is a screen-aligned
// rectangle of the default material with opaque vertices and texels; empty otherwise.
ScissorRect OpaqueRect(const DrawItem& item, const DrawList& list, size_t quad, const glm::mat4& viewProjection, const ScissorRect& viewport) {
    const auto& indices = list.Indices();
    const auto& vertices = list.Vertices();
    const uint32_t* t = indices.data() + item.firstIndex + quad * 6;
    glm::vec2 screen[6], uv[6];
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (int k = 0; k < 6; ++k) {
        const Vertex& v = vertices[t[k]];
        if (v.color.a != 255) return {};
        const glm::vec4 clip = viewProjection * glm::vec4(v.position, 1.0f);
        if (std::abs(clip.w - 1.0f) > 1e-5f) return {};
        screen[k] = {viewport.x + (clip.x * 0.5f + 0.5f) * viewport.width, viewport.y + (clip.y * 0.5f + 0.5f) * viewport.height};
        uv[k] = v.uv;
        x0 = std::min(x0, screen[k].x), y0 = std::min(y0, screen[k].y), x1 = std::max(x1, screen[k].x), y1 = std::max(y1, screen[k].y);
    }
    // Two triangles that each leave out one corner, opposite corners: the whole rectangle. Texture
    // coordinates must follow the axes, so the picture is not turned.
    int missing[2] = {0, 0};
    glm::vec2 uvMin(INFINITY), uvMax(-INFINITY);
    for (int tri = 0; tri < 2; ++tri) {
        int corners = 0;
        for (int k = tri * 3; k < tri * 3 + 3; ++k) {
            const bool right = screen[k].x == x1, top = screen[k].y == y1;
            if ((!right && screen[k].x != x0) || (!top && screen[k].y != y0)) return {};
            const int corner = (right ? 1 : 0) | (top ? 2 : 0);
            if (corners & (1 << corner)) return {};
            corners |= 1 << corner;
            uvMin = glm::min(uvMin, uv[k]), uvMax = glm::max(uvMax, uv[k]);
        }
        missing[tri] = std::countr_zero(static_cast<unsigned>(~corners & 15));
    }
    if ((missing[0] ^ missing[1]) != 3) return {};
    for (int k = 0; k < 6; ++k) {
        const bool right = screen[k].x == x1, top = screen[k].y == y1;
        if (uv[k].x != (right ? uvMax.x : uvMin.x) && uv[k].x != (right ? uvMin.x : uvMax.x)) return {};
        if (uv[k].y != (top ? uvMax.y : uvMin.y) && uv[k].y != (top ? uvMin.y : uvMax.y)) return {};
    }
    for (int k = 1; k < 6; ++k) {
        const bool sameX = screen[k].x == screen[0].x, sameY = screen[k].y == screen[0].y;
        if (sameX != (uv[k].x == uv[0].x) || sameY != (uv[k].y == uv[0].y)) return {};
    }
    if (item.texture) {
        const auto* texture = dynamic_cast<const Texture2D*>(item.texture);
        if (!texture) return {};
        const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
        // Minified mipmaps blend texels from further away.
        if (texture->filterMode() == FilterMode::Trilinear && ((uvMax.x - uvMin.x) * tw > x1 - x0 || (uvMax.y - uvMin.y) * th > y1 - y0))
            return {};
        const int tx0 = static_cast<int>(std::floor(uvMin.x * tw - 0.5f)), ty0 = static_cast<int>(std::floor(uvMin.y * th - 0.5f));
        const int tx1 = static_cast<int>(std::ceil(uvMax.x * tw + 0.5f)), ty1 = static_cast<int>(std::ceil(uvMax.y * th + 0.5f));
        if (!OpaqueTexels(*texture, tx0, ty0, tx1, ty1)) return {};
    }
    // Pixels lying wholly inside: their centres are, whatever the rasteriser's edge rule.
    const int px0 = std::max(static_cast<int>(std::ceil(x0)), viewport.x), py0 = std::max(static_cast<int>(std::ceil(y0)), viewport.y);
    const int px1 = std::min(static_cast<int>(std::floor(x1)), viewport.x + viewport.width);
    const int py1 = std::min(static_cast<int>(std::floor(y1)), viewport.y + viewport.height);
    if (px1 <= px0 || py1 <= py0) return {};
    return {px0, py0, px1 - px0, py1 - py0};
}

}  // namespace

void RenderSystem::FindOccluder() {
    m_occluder = {};
    GraphicsDevice& device = *GraphicsDevice::Current();
    const int width = device.BackBufferWidth(), height = device.BackBufferHeight();
    // Skipped clears would leave depth or stencil stale; a texture target is drawn whole.
    if (m_anyDepthStencil) return;
    for (size_t p = 0; p < m_passCount; ++p)
        if (m_passes[p]->target) return;
    // Only a rectangle worth the extra passes around it.
    int64_t best = static_cast<int64_t>(width) * height / 8;
    for (size_t p = 0; p < m_passCount; ++p) {
        const Pass& pass = *m_passes[p];
        const ScissorRect viewport{pass.x, pass.y, pass.width, pass.height};
        const auto& items = pass.list.Items();
        for (size_t position = 0; position < pass.order.size(); ++position) {
            const DrawItem& item = items[pass.order[position]];
            if (item.indexCount == 0 || item.indexCount % 6 != 0 || item.material || item.stencil.enabled || item.scissorEnabled ||
                item.colorMask != ColorWriteMask::All)
                continue;
            for (size_t quad = 0; quad < item.indexCount / 6; ++quad) {
                const ScissorRect r = OpaqueRect(item, pass.list, quad, pass.viewProjection, viewport);
                const int64_t area = static_cast<int64_t>(r.width) * r.height;
                // What came before the item is hidden; the item itself draws with what follows.
                if (area > best) best = area, m_occluder = {true, p, position, r};
            }
        }
    }
}

void RenderSystem::DrawSpan(const ScissorRect& rect, size_t fromPass, size_t fromItem, size_t toPass, size_t toItem) {
    GraphicsDevice& device = *GraphicsDevice::Current();
    const bool whole = rect.x <= 0 && rect.y <= 0 && rect.x + rect.width >= device.BackBufferWidth() &&
                       rect.y + rect.height >= device.BackBufferHeight();
    if (whole) device.ClearRedrawRect();
    else device.SetRedrawRect(rect.x, rect.y, rect.width, rect.height);
    if (fromPass == 0 && fromItem == 0) {
        device.SetRenderTarget(nullptr);
        device.SetViewport(0, 0, device.BackBufferWidth(), device.BackBufferHeight());
        device.Clear(m_cameras.empty(), m_anyDepthStencil, Color::Black());
    }
    for (size_t p = fromPass; p < m_passCount && (p < toPass || (p == toPass && toItem > 0)); ++p) {
        Pass& pass = *m_passes[p];
        const size_t first = p == fromPass ? fromItem : 0, last = p == toPass ? toItem : pass.order.size();
        device.SetRenderTarget(pass.target);
        device.SetViewport(pass.x, pass.y, pass.width, pass.height);
        if (first == 0) device.Clear(pass.clearColor, pass.clearDepth && pass.usesDepthStencil, pass.background);
        pass.regionOrder.clear();
        // Only what reaches the rectangle; the rest would be cut away by the scissor anyway.
        const bool boxed = !whole && pass.boxes.size() == pass.list.Items().size();
        for (size_t k = first; k < last; ++k)
            if (!boxed || DamageTracker::Overlap(pass.boxes[pass.order[k]], rect)) pass.regionOrder.push_back(pass.order[k]);
        device.Draw(pass.list, pass.regionOrder, pass.viewProjection);
        // The overlay draws on the back buffer, after every camera.
        device.SetRenderTarget(nullptr);
    }
    device.ClearRedrawRect();
}

size_t RenderSystem::PrepareStillLayer() {
    // A target texture is drawn whole, and depth or stencil would have to be kept with the colour. The
    // frame must start on a cleared back buffer (no camera, or the first clears it all), or the layer
    // could not stand for what lay there. Frames drawn in full for reference leave the layer as it is.
    GraphicsDevice& device = *GraphicsDevice::Current();
    const int width = device.BackBufferWidth(), height = device.BackBufferHeight();
    bool usable = m_partial && !m_anyDepthStencil && m_passCount > 0;
    for (size_t p = 0; p < m_passCount && usable; ++p) usable = !m_passes[p]->target;
    if (usable && !m_cameras.empty()) {
        const Pass& first = *m_passes[0];
        usable = first.clearColor && first.x <= 0 && first.y <= 0 && first.x + first.width >= width && first.y + first.height >= height;
    }
    if (!usable) return 0;
    Signature sig;
    sig.Mix(m_framePasses);
    m_prefix.clear();
    // An item whose pixels change though it does not (new texels, the clock) ends what can be kept.
    bool fresh = false;
    for (size_t p = 0; p < m_passCount; ++p) {
        const Pass& pass = *m_passes[p];
        for (uint32_t i : pass.order) {
            fresh = fresh || pass.fresh[i];
            sig.Mix(pass.contents[i]);
            m_prefix.push_back(fresh ? 0 : sig.h);
        }
    }
    size_t same = 0;
    while (same < m_prefix.size() && same < m_lastPrefix.size() && m_prefix[same] != 0 && m_prefix[same] == m_lastPrefix[same]) ++same;
    std::swap(m_prefix, m_lastPrefix);
    const auto& now = m_lastPrefix;
    // The fewest first items that stayed over this frame and the one before: an item that changes every
    // other frame (an animation at half the frame rate) would otherwise make the count alternate and
    // keep every run from starting, though the items beneath it never change.
    const size_t kept = std::min(same, m_lastSame);
    m_sameRun = kept == m_lastKept ? m_sameRun + 1 : 0;
    m_lastSame = same;
    m_lastKept = kept;
    const bool valid = m_stillCount > 0 && m_stillCount <= now.size() && now[m_stillCount - 1] == m_stillSignature;
    // A lone plain-colour item (a fade) is drawn as fast as the layer's texels are copied.
    bool worth = kept > 1;
    for (size_t p = 0, seen = 0; p < m_passCount && !worth && seen < kept; ++p)
        for (size_t k = 0; k < m_passes[p]->order.size() && !worth && seen < kept; ++k, ++seen)
            worth = m_passes[p]->list.Items()[m_passes[p]->order[k]].texture != nullptr;
    // Rebuilt only when that count held over three drawn frames: a run that changes length every frame
    // or two would cost a full draw each time.
    if (worth && m_sameRun >= 2 && (!valid || kept != m_stillCount)) {
        if (!m_still || m_still->width() != width || m_still->height() != height) m_still = RenderTexture::Create(width, height);
        size_t pass = 0, item = 0;
        Locate(kept, pass, item);
        device.SetBackBufferLayer(m_still.get());
        m_stillCount = 0;
        DrawSpan({0, 0, width, height}, 0, 0, pass, item);
        device.SetBackBufferLayer(nullptr);
        m_stillCount = kept;
        m_stillSignature = now[kept - 1];
        return kept;
    }
    return valid ? m_stillCount : 0;
}

void RenderSystem::Locate(size_t position, size_t& pass, size_t& item) const {
    pass = 0;
    item = 0;
    // Nothing kept: from the very start, the first pass's clear included.
    if (position == 0) return;
    while (pass < m_passCount && position >= m_passes[pass]->order.size()) position -= m_passes[pass++]->order.size();
    item = pass < m_passCount ? position : 0;
}

void RenderSystem::DrawFrame(bool full) {
    GraphicsDevice& device = *GraphicsDevice::Current();
    const size_t still = m_drawnStill;
    size_t fromPass = 0, fromItem = 0;
    Locate(still, fromPass, fromItem);
    FindOccluder();
    // An occluder among the kept items is in the layer already.
    if (m_occluder.found && still > 0) {
        size_t at = m_occluder.position;
        for (size_t p = 0; p < m_occluder.pass; ++p) at += m_passes[p]->order.size();
        if (at < still) m_occluder.found = false;
    }
    const ScissorRect screen{0, 0, device.BackBufferWidth(), device.BackBufferHeight()};
    auto drawBeneath = [&](const ScissorRect& rect, size_t toPass, size_t toItem) {
        if (still > 0) device.CopyFromLayer(*m_still, rect.x, rect.y, rect.width, rect.height);
        DrawSpan(rect, fromPass, fromItem, toPass, toItem);
    };
    const size_t regions = full ? 1 : m_regions.size();
    for (size_t r = 0; r < regions; ++r) {
        const ScissorRect& region = full ? screen : m_regions[r];
        if (!m_occluder.found || !DamageTracker::Overlap(region, m_occluder.rect)) {
            drawBeneath(region, m_passCount, 0);
            continue;
        }
        // Beneath the occluder nothing shows: what comes before it is drawn only around it.
        DamageTracker::Subtract(region, m_occluder.rect, m_pieces);
        for (const ScissorRect& piece : m_pieces) drawBeneath(piece, m_occluder.pass, m_occluder.position);
        DrawSpan(region, m_occluder.pass, m_occluder.position, m_passCount, 0);
    }
    for (size_t p = 0; p < m_passCount; ++p) device.CountPass();
}

void RenderSystem::RenderFrame() {
    m_drewLast = false;
    GraphicsDevice* device = GraphicsDevice::Current();
    if (!device) return;
    if (device->DrawsOnRead() && !m_drawingOwed) {
        // Drawn whole when read: nothing of the undrawn frames is on the buffer.
        m_invalid = true;
        device->OweFrame(this, [](void* owner) {
            auto* self = static_cast<RenderSystem*>(owner);
            self->m_drawingOwed = true;
            self->RenderFrame();
            self->m_drawingOwed = false;
        });
        return;
    }
    bool attempted = false;
    try {
        bool pendingChange = false;
        uint64_t passSignature = 0;
        const int width = device->BackBufferWidth(), height = device->BackBufferHeight();
        const uint64_t signature = CollectFrame(width, height, pendingChange, passSignature);
        const uint64_t serial = GraphicsDevice::CurrentSerial();
        const bool same = !m_invalid && !pendingChange && !device->FrameStats().readsTime && signature == m_lastSignature &&
                          serial == m_lastDevice;
        if (same) return;
        if (serial != m_lastDevice) m_stillCount = 0;
        // A buffer of a swap chain holds the picture of `age` presents ago: what changed in the frames
        // since is drawn again too. An unknown age, or one older than the frames remembered, draws it all.
        const int age = device->BackBufferAge();
        const bool ageKnown = age >= 1 && static_cast<size_t>(age - 1) <= m_earlierDamage.size();
        const bool mustDrawAll =
            !m_partial || m_invalid || serial != m_lastDevice || passSignature != m_lastPassSignature || !ageKnown;
        bool full = !FindRedrawRegions(width, height, mustDrawAll);
        // Changes only where nothing shows (off screen, fully clipped): the picture stands.
        if (!full && m_regions.empty()) {
            m_lastSignature = signature;
            return;
        }
        m_ownDamage = full ? std::vector<ScissorRect>{{0, 0, width, height}} : m_regions;
        if (!full && age > 1) {
            for (int f = 0; f < age - 1; ++f) m_regions.insert(m_regions.end(), m_earlierDamage[f].begin(), m_earlierDamage[f].end());
            full = !DamageTracker::Join(width, height, m_regions);
        }
        attempted = true;
        // A failure half way leaves a broken picture: the next frame draws again.
        m_invalid = true;
        // Stencil and depth start clean every frame that uses them, whatever the cameras clear. A frame that
        // never reads them leaves them alone: clearing a full-screen depth buffer costs a software
        // rasteriser as much as drawing the sprites.
        m_anyDepthStencil = false;
        for (size_t p = 0; p < m_passCount; ++p) m_anyDepthStencil = m_anyDepthStencil || m_passes[p]->usesDepthStencil;
        m_framePasses = passSignature;
        m_drawnStill = 0;
        // Before the frame's figures start: the layer's own drawing is not the frame's.
        m_drawnStill = PrepareStillLayer();
        device->ResetFrameStats();
        DrawFrame(full);
        device->EndFrame();
        if (full) device->AddPresentDamage({0, 0, width, height});
        else for (const ScissorRect& r : m_regions) device->AddPresentDamage(r);
        m_earlierDamage.insert(m_earlierDamage.begin(), std::move(m_ownDamage));
        if (m_earlierDamage.size() > kRememberedFrames) m_earlierDamage.pop_back();
        m_lastPassSignature = passSignature;
        m_lastFull = full;
        m_lastSignature = signature;
        m_lastDevice = serial;
        m_invalid = false;
        m_drewLast = true;
        m_lastError.clear();
    } catch (const std::exception& e) {
        device->SetRenderTarget(nullptr);
        device->ClearRedrawRect();
        device->SetBackBufferLayer(nullptr);
        m_damage->Forget();
        m_earlierDamage.clear();
        m_stillCount = 0;
        m_invalid = true;
        // A broken shader or target fails every frame; say so once.
        if (m_lastError != e.what()) {
            m_lastError = e.what();
            Log::Error(std::string("Rendering failed: ") + e.what());
        }
    }
    if (!attempted && !m_invalid) return;
    const auto& stats = device->FrameStats();
    m_last = {Time::frameCount(), stats.passes, stats.items, stats.drawCalls, m_lastFull, 0, 0, static_cast<int>(m_drawnStill)};
    if (m_lastFull) {
        m_last.regions = 1;
        m_last.pixels = static_cast<int64_t>(device->BackBufferWidth()) * device->BackBufferHeight();
    } else {
        m_last.regions = static_cast<int>(m_regions.size());
        for (const ScissorRect& r : m_regions) m_last.pixels += static_cast<int64_t>(r.width) * r.height;
    }
}

}  // namespace Platform
