#include "Platform/Render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Time.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Renderer.h"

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

void RenderSystem::RenderFrame() {
    GraphicsDevice* device = GraphicsDevice::Current();
    if (!device) return;
    device->ResetFrameStats();
    try {
        // Stencil and depth start clean every frame, whatever the cameras clear.
        device->SetRenderTarget(nullptr);
        device->SetViewport(0, 0, device->BackBufferWidth(), device->BackBufferHeight());
        device->Clear(m_cameras.empty(), true, Color::Black());

        for (Camera* camera : CamerasInDrawOrder()) {
            device->SetRenderTarget(camera->targetTexture().get());
            Rect r = camera->pixelRect();
            int x = static_cast<int>(std::lround(r.x)), y = static_cast<int>(std::lround(r.y));
            int w = static_cast<int>(std::lround(r.xMax())) - x, h = static_cast<int>(std::lround(r.yMax())) - y;
            if (w <= 0 || h <= 0) continue;
            device->SetViewport(x, y, w, h);
            CameraClearFlags flags = camera->clearFlags();
            device->Clear(flags == CameraClearFlags::SolidColor, flags != CameraClearFlags::Nothing, camera->backgroundColor());
            Collect(*camera, m_list, m_order);
            device->Draw(m_list, m_order, camera->projectionMatrix() * camera->worldToCameraMatrix());
            device->CountPass();
        }
        device->SetRenderTarget(nullptr);

        m_list.Clear();
        for (IRenderSource* s : m_sources) s->CollectOverlay(m_list);
        if (!m_list.Empty()) {
            int w = device->BackBufferWidth(), h = device->BackBufferHeight();
            device->SetViewport(0, 0, w, h);
            device->Clear(false, true, Color::Black());
            m_list.Sort(m_order);
            glm::mat4 pixels = glm::ortho(0.0f, static_cast<float>(w), 0.0f, static_cast<float>(h), -1000.0f, 1000.0f);
            device->Draw(m_list, m_order, pixels);
            device->CountPass();
        }
        m_lastError.clear();
    } catch (const std::exception& e) {
        device->SetRenderTarget(nullptr);
        // A broken shader or target fails every frame; say so once.
        if (m_lastError != e.what()) {
            m_lastError = e.what();
            Log::Error(std::string("Rendering failed: ") + e.what());
        }
    }
    const auto& stats = device->FrameStats();
    m_last = {Time::frameCount(), stats.passes, stats.items, stats.drawCalls};
}

}  // namespace Platform
