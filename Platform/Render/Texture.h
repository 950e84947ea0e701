#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include "Platform/Core/Object.h"

namespace Platform {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror };

// Base of every texture the renderer can sample. GPU storage is made on first use on the current
// graphics device, so textures can be built and edited with no device at all.
class Texture : public Object {
public:
    ~Texture() override;

    int width() const { return m_width; }
    int height() const { return m_height; }
    glm::vec2 texelSize() const { return {1.0f / m_width, 1.0f / m_height}; }

    FilterMode filterMode() const { return m_filterMode; }
    void SetFilterMode(FilterMode mode);
    TextureWrapMode wrapMode() const { return m_wrapMode; }
    void SetWrapMode(TextureWrapMode mode);

    // Internal (renderer): the GL texture on the current device, with pending pixels uploaded.
    uint32_t NativeTexture();
    // Internal (renderer): the next draw would change what the texture shows (new pixels, sampler or
    // storage), so a frame that samples it cannot be skipped as unchanged.
    bool HasPendingChange() const { return m_samplerDirty || NeedsUpload() || LiveHandle() == 0; }

protected:
    Texture(int width, int height);
    // Defines storage (created) or refreshes its contents; called with the texture bound.
    virtual void UploadTo(bool created) = 0;
    virtual bool NeedsUpload() const { return false; }
    virtual bool WantsMipmaps() const { return false; }
    // The GL name when it belongs to the current device, else 0.
    uint32_t LiveHandle() const;
    // Frees the GL texture; the next use makes it again.
    void ReleaseNative();

    int m_width;
    int m_height;

private:
    FilterMode m_filterMode = FilterMode::Bilinear;
    TextureWrapMode m_wrapMode = TextureWrapMode::Clamp;
    uint32_t m_handle = 0;
    uint64_t m_deviceSerial = 0;
    bool m_samplerDirty = true;
};

}  // namespace Platform
