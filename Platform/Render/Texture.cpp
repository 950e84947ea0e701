/*
 * Manages a GL texture's lifetime lazily: nothing is created until NativeTexture is called, which
 * makes the name, uploads pixels through the subclass and applies the sampler settings. Setters
 * only mark those settings dirty, so they work without a device. Each handle is stored with the
 * serial of the device that made it, and it counts as live only while that device is current.
 */
#include "Platform/Render/Texture.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Render/GlApi.h"
#include "Platform/Render/GraphicsDevice.h"

namespace Platform {

Texture::Texture(int width, int height) : m_width(width), m_height(height) {
    if (width <= 0 || height <= 0)
        throw ArgumentOutOfRangeException("Texture size must be positive (got " + std::to_string(width) + "x" +
                                          std::to_string(height) + ").");
}

Texture::~Texture() {
    // A handle from an earlier device is not deleted, since the same number may name another
    // texture in the new context.
    if (uint32_t h = LiveHandle()) glDeleteTextures(1, &h);
}

void Texture::SetFilterMode(FilterMode mode) {
    if (mode == m_filterMode) return;
    m_filterMode = mode;
    m_samplerDirty = true;
}

void Texture::SetWrapMode(TextureWrapMode mode) {
    if (mode == m_wrapMode) return;
    m_wrapMode = mode;
    m_samplerDirty = true;
}

uint32_t Texture::LiveHandle() const {
    // With no device the serial is 0, which is never stored beside a real handle, so the result is
    // 0 then too.
    return (m_handle != 0 && m_deviceSerial == GraphicsDevice::CurrentSerial()) ? m_handle : 0;
}

void Texture::ReleaseNative() {
    if (uint32_t h = LiveHandle()) glDeleteTextures(1, &h);
    m_handle = 0;
    m_deviceSerial = 0;
}

uint32_t Texture::NativeTexture() {
    uint64_t serial = GraphicsDevice::CurrentSerial();
    if (serial == 0) throw InvalidOperationException("Texture '" + Name() + "' needs a graphics device to be drawn.");
    bool created = false;
    // A handle from an earlier device died with that device's context.
    if (m_handle == 0 || m_deviceSerial != serial) {
        glGenTextures(1, &m_handle);
        m_deviceSerial = serial;
        // A new GL texture starts with GL's default parameters, so filter and wrap must be sent
        // again.
        m_samplerDirty = true;
        created = true;
    }
    glBindTexture(GL_TEXTURE_2D, m_handle);
    bool uploaded = created || NeedsUpload();
    if (uploaded) UploadTo(created);
    bool mipmaps = WantsMipmaps();
    // Mipmaps derive from level 0, so they follow the upload. A sampler change also triggers them,
    // as the filter may have just begun to need them.
    if (mipmaps && (uploaded || m_samplerDirty)) glGenerateMipmap(GL_TEXTURE_2D);
    if (m_samplerDirty) {
        GLint mag = m_filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
        GLint min = mag;
        // Only minification can use mipmaps; GL accepts just nearest or linear for magnification.
        if (mipmaps) min = GL_LINEAR_MIPMAP_LINEAR;
        GLint wrap = m_wrapMode == TextureWrapMode::Repeat ? GL_REPEAT
                   : m_wrapMode == TextureWrapMode::Mirror ? GL_MIRRORED_REPEAT
                                                           : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        m_samplerDirty = false;
    }
    return m_handle;
}

}  // namespace Platform
