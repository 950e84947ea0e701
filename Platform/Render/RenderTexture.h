#pragma once
#include <memory>
#include "Platform/Render/Image.h"
#include "Platform/Render/Texture.h"

namespace Platform {

// A texture cameras draw into (with its own depth and stencil), then sampled like any texture.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height);
    ~RenderTexture() override;
    static std::shared_ptr<RenderTexture> Create(int width, int height) { return std::make_shared<RenderTexture>(width, height); }

    // Its pixels now, bottom row first; needs the graphics device.
    Image ReadPixels();

    // Internal (renderer): the framebuffer on the current device, made on first use.
    uint32_t NativeFramebuffer();

protected:
    void UploadTo(bool created) override;

private:
    uint32_t m_framebuffer = 0;
    uint32_t m_depthStencil = 0;
    uint64_t m_framebufferSerial = 0;
};

}  // namespace Platform
