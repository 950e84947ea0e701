#include "Platform/Render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Time.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/RenderTexture.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Render/Texture.h"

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
        if (camera.SeesLayer(r->GetNode()->Layer())) r->CollectDraws(camera, list);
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
};

RenderSystem::RenderSystem() = default;
RenderSystem::~RenderSystem() = default;

uint64_t RenderSystem::CollectFrame(int width, int height, bool& pendingChange) {
    m_passCount = 0;
    auto next = [&]() -> Pass& {
        if (m_passCount == m_passes.size()) m_passes.push_back(std::make_unique<Pass>());
        return *m_passes[m_passCount++];
    };
    Signature sig;
    sig.Mix((static_cast<uint64_t>(width) << 32) | static_cast<uint32_t>(height));
    sig.Mix(m_cameras.empty());
    for (Camera* camera : CamerasInDrawOrder()) {
        Rect r = camera->pixelRect();
        int x = static_cast<int>(std::lround(r.x)), y = static_cast<int>(std::lround(r.y));
        int w = static_cast<int>(std::lround(r.xMax())) - x, h = static_cast<int>(std::lround(r.yMax())) - y;
        if (w <= 0 || h <= 0) continue;
        Pass& pass = next();
        pass.target = camera->targetTexture().get();
        pass.x = x, pass.y = y, pass.width = w, pass.height = h;
        CameraClearFlags flags = camera->clearFlags();
        pass.clearColor = flags == CameraClearFlags::SolidColor;
        pass.clearDepth = flags != CameraClearFlags::Nothing;
        pass.background = camera->backgroundColor();
        pass.viewProjection = camera->projectionMatrix() * camera->worldToCameraMatrix();
        Collect(*camera, pass.list, pass.order);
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
        const auto& items = pass.list.Items();
        const auto& indices = pass.list.Indices();
        sig.Bytes(pass.list.Vertices().data(), pass.list.Vertices().size() * sizeof(Vertex));
        for (uint32_t i : pass.order) {
            const DrawItem& item = items[i];
            if (item.indexCount == 0) continue;
            sig.Pointer(item.texture);
            if (item.texture && item.texture->HasPendingChange()) pendingChange = true;
            const Material* material = item.material;
            sig.Pointer(material);
            if (material) {
                sig.Mix(material->Revision());
                if (material->HasPendingTextureChange()) pendingChange = true;
            }
            const StencilState& st = item.stencil;
            sig.Mix(static_cast<uint64_t>(st.enabled) | static_cast<uint64_t>(st.ref) << 8 | static_cast<uint64_t>(st.readMask) << 16 |
                    static_cast<uint64_t>(st.writeMask) << 24 | static_cast<uint64_t>(st.compare) << 32 |
                    static_cast<uint64_t>(st.pass) << 40 | static_cast<uint64_t>(st.fail) << 48 |
                    static_cast<uint64_t>(st.depthFail) << 56);
            sig.Mix(static_cast<uint64_t>(item.depthTest) | static_cast<uint64_t>(item.depthWrite) << 1 |
                    static_cast<uint64_t>(item.colorMask) << 2 | static_cast<uint64_t>(item.scissorEnabled) << 10);
            if (item.scissorEnabled) {
                sig.Mix((static_cast<uint64_t>(static_cast<uint32_t>(item.scissor.x)) << 32) | static_cast<uint32_t>(item.scissor.y));
                sig.Mix((static_cast<uint64_t>(static_cast<uint32_t>(item.scissor.width)) << 32) |
                        static_cast<uint32_t>(item.scissor.height));
            }
            sig.Bytes(indices.data() + item.firstIndex, item.indexCount * sizeof(uint32_t));
        }
    }
    return sig.h;
}

void RenderSystem::DrawFrame() {
    GraphicsDevice& device = *GraphicsDevice::Current();
    // Stencil and depth start clean every frame that uses them, whatever the cameras clear. A frame that
    // never reads them leaves them alone: clearing a full-screen depth buffer costs a software
    // rasteriser as much as drawing the sprites.
    bool anyDepthStencil = false;
    for (size_t p = 0; p < m_passCount; ++p) anyDepthStencil = anyDepthStencil || m_passes[p]->usesDepthStencil;
    device.SetRenderTarget(nullptr);
    device.SetViewport(0, 0, device.BackBufferWidth(), device.BackBufferHeight());
    device.Clear(m_cameras.empty(), anyDepthStencil, Color::Black());
    for (size_t p = 0; p < m_passCount; ++p) {
        Pass& pass = *m_passes[p];
        device.SetRenderTarget(pass.target);
        device.SetViewport(pass.x, pass.y, pass.width, pass.height);
        device.Clear(pass.clearColor, pass.clearDepth && pass.usesDepthStencil, pass.background);
        device.Draw(pass.list, pass.order, pass.viewProjection);
        device.CountPass();
        // The overlay draws on the back buffer, after every camera.
        device.SetRenderTarget(nullptr);
    }
}

void RenderSystem::RenderFrame() {
    m_drewLast = false;
    GraphicsDevice* device = GraphicsDevice::Current();
    if (!device) return;
    bool attempted = false;
    try {
        bool pendingChange = false;
        const uint64_t signature = CollectFrame(device->BackBufferWidth(), device->BackBufferHeight(), pendingChange);
        const uint64_t serial = GraphicsDevice::CurrentSerial();
        const bool same = !m_invalid && !pendingChange && !device->FrameStats().readsTime && signature == m_lastSignature &&
                          serial == m_lastDevice;
        if (same) return;
        attempted = true;
        device->ResetFrameStats();
        // A failure half way leaves a broken picture: the next frame draws again.
        m_invalid = true;
        DrawFrame();
        device->EndFrame();
        m_lastSignature = signature;
        m_lastDevice = serial;
        m_invalid = false;
        m_drewLast = true;
        m_lastError.clear();
    } catch (const std::exception& e) {
        device->SetRenderTarget(nullptr);
        m_invalid = true;
        // A broken shader or target fails every frame; say so once.
        if (m_lastError != e.what()) {
            m_lastError = e.what();
            Log::Error(std::string("Rendering failed: ") + e.what());
        }
    }
    if (!attempted && !m_invalid) return;
    const auto& stats = device->FrameStats();
    m_last = {Time::frameCount(), stats.passes, stats.items, stats.drawCalls};
}

}  // namespace Platform
