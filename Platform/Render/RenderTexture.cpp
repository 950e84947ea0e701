/*
 * Backs a texture with a framebuffer, and optionally a depth buffer, on the current graphics
 * device. NativeFramebuffer does the making; Create and ReadPixels go through it and put back
 * whatever framebuffer was bound before. The GL names are kept with the serial of the device that
 * made them, and under another serial they count as absent. Size and depth are fixed at
 * construction, so released storage is made again from the same values.
 */
#include "Platform/Render/RenderTexture.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Render/GlApi.h"
#include "Platform/Render/GraphicsDevice.h"

namespace Platform {

RenderTexture::RenderTexture(int width, int height, int depthBits) : Texture(width, height), m_depthBits(depthBits) {
    if (depthBits != 0 && depthBits != 16 && depthBits != 24)
        throw ArgumentOutOfRangeException("Render texture depth must be 0, 16 or 24 bits (got " + std::to_string(depthBits) + ").");
}

RenderTexture::~RenderTexture() { ReleaseFramebuffer(); }

void RenderTexture::ReleaseFramebuffer() {
    // GL names mean something only on the device that made them. After a device change the same
    // number could belong to another object, so stale names are forgotten, not deleted.
    if (m_framebuffer != 0 && m_framebufferSerial == GraphicsDevice::CurrentSerial()) {
        glDeleteFramebuffers(1, &m_framebuffer);
        if (m_depthStencil != 0) glDeleteRenderbuffers(1, &m_depthStencil);
    }
    m_framebuffer = 0;
    m_depthStencil = 0;
    m_framebufferSerial = 0;
}

bool RenderTexture::Create() {
    if (!GraphicsDevice::Current()) return false;
    // Making the framebuffer leaves it bound, so the caller's binding is saved here and restored
    // below.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    NativeFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return true;
}

bool RenderTexture::IsCreated() const {
    return LiveHandle() != 0 && m_framebuffer != 0 && m_framebufferSerial == GraphicsDevice::CurrentSerial();
}

void RenderTexture::Release() {
    ReleaseFramebuffer();
    ReleaseNative();
}

void RenderTexture::UploadTo(bool created) {
    // The null pointer allocates storage without filling it. Later uploads do nothing, since the
    // pixels come from drawing and must not be overwritten.
    if (created) glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_width, m_height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

uint32_t RenderTexture::NativeFramebuffer() {
    uint32_t color = NativeTexture();
    uint64_t serial = GraphicsDevice::CurrentSerial();
    if (m_framebuffer != 0 && m_framebufferSerial == serial) return m_framebuffer;
    glGenFramebuffers(1, &m_framebuffer);
    // A name left from an earlier device is dropped; with depthBits 0 it stays 0, and
    // ReleaseFramebuffer skips it.
    m_depthStencil = 0;
    m_framebufferSerial = serial;
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    if (m_depthBits > 0) {
        glGenRenderbuffers(1, &m_depthStencil);
        glBindRenderbuffer(GL_RENDERBUFFER, m_depthStencil);
        // 24 bits selects the packed depth and stencil format, 16 a depth-only one, and the
        // attachment point must match the format.
        const bool stencil = m_depthBits == 24;
        glRenderbufferStorage(GL_RENDERBUFFER, stencil ? GL_DEPTH24_STENCIL8 : GL_DEPTH_COMPONENT16, m_width, m_height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, stencil ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                  m_depthStencil);
    }
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE)
        throw InvalidOperationException("Render texture '" + Name() + "' is incomplete (status " + std::to_string(status) + ").");
    return m_framebuffer;
}

Image RenderTexture::ReadPixels() {
    GraphicsDevice* device = GraphicsDevice::Current();
    if (!device) throw InvalidOperationException("Reading render texture '" + Name() + "' needs a graphics device.");
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, NativeFramebuffer());
    Image image = device->ReadPixels(0, 0, m_width, m_height);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return image;
}

}  // namespace Platform
