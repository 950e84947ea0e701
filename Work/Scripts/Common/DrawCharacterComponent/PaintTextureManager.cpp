/*
 * Hands out one paint texture held in an engine-local slot. SharedTexture fills the slot and sets
 * the dispose hook in the same step; Texture goes through it, while IsInitialize only looks and
 * creates nothing.
 */
#include "Work/Scripts/Common/DrawCharacterComponent/PaintTextureManager.h"

#include "Base/Scripts/System/GlobalInstance/Neighbours/PaintTextureHooks.h"
#include "Platform/Core/EngineLocal.h"
#include "Platform/Render/Texture2D.h"

namespace MyProject {

namespace {
Platform::EngineLocal<std::shared_ptr<Platform::Texture2D>> m_texture;
}

std::shared_ptr<Platform::Texture2D> PaintTextureManager::CreateTexture2D() {
    auto texture = Platform::Texture2D::Create(TEXTURE_SIZE, TEXTURE_SIZE);
    texture->SetFilterMode(Platform::FilterMode::Bilinear);
    texture->SetWrapMode(Platform::TextureWrapMode::Clamp);
    return texture;
}

std::shared_ptr<Platform::Texture2D> PaintTextureManager::SharedTexture() {
    if (!m_texture.Get()) {
        m_texture = CreateTexture2D();
        // The app's end releases it with the global instance.
        PaintTextureHooks::OnDispose = [] { Dispose(); };
    }
    return m_texture.Get();
}

// The reference does not own the texture, so do not keep it past Dispose.
Platform::Texture2D& PaintTextureManager::Texture() { return *SharedTexture(); }

bool PaintTextureManager::IsInitialize() { return m_texture.Get() != nullptr; }

// This empties the slot only: a caller still holding the shared pointer keeps the old texture.
void PaintTextureManager::Dispose() {
    if (m_texture.Get()) m_texture = std::shared_ptr<Platform::Texture2D>{};
}

}  // namespace MyProject
