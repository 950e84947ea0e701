#pragma once
#include <memory>
#include "Platform/Render/Image.h"
#include "Platform/Render/Texture.h"

namespace Platform {

// A texture cameras draw into (with its own depth buffer), then sampled like any texture. Its storage is
// made on the device on first use, or at once by Create(); Release() frees it and a later use makes it again.
class RenderTexture final : public Texture {
public:
    // depthBits: 0 (no depth buffer), 16, or 24 (with an 8-bit stencil); ArgumentOutOfRangeException otherwise.
    RenderTexture(int width, int height, int depthBits = 24);
    ~RenderTexture() override;
    static std::shared_ptr<RenderTexture> Create(int width, int height, int depthBits = 24) {
        return std::make_shared<RenderTexture>(width, height, depthBits);
    }

    int depth() const { return m_depthBits; }
    // Makes the storage on the current device now; false without a device.
    bool Create();
    // The storage exists on the current device.
    bool IsCreated() const;
    // Frees the device memory; the texture stays usable and is made again when next drawn into or shown.
    void Release();

    // Its pixels now, bottom row first; needs the graphics device.
    Image ReadPixels();

    // Internal (renderer): the framebuffer on the current device, made on first use.
    uint32_t NativeFramebuffer();

protected:
    void UploadTo(bool created) override;

private:
    void ReleaseFramebuffer();

    int m_depthBits;
    uint32_t m_framebuffer = 0;
    uint32_t m_depthStencil = 0;
    uint64_t m_framebufferSerial = 0;
};

}  // namespace Platform
