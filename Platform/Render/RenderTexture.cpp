#include "Platform/Render/RenderTexture.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Render/GlApi.h"
#include "Platform/Render/GraphicsDevice.h"

namespace Platform {

RenderTexture::RenderTexture(int width, int height) : Texture(width, height) {}

RenderTexture::~RenderTexture() {
    if (m_framebuffer != 0 && m_framebufferSerial == GraphicsDevice::CurrentSerial()) {
        glDeleteFramebuffers(1, &m_framebuffer);
        glDeleteRenderbuffers(1, &m_depthStencil);
    }
}

void RenderTexture::UploadTo(bool created) {
    if (created) glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_width, m_height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

uint32_t RenderTexture::NativeFramebuffer() {
    uint32_t color = NativeTexture();
    uint64_t serial = GraphicsDevice::CurrentSerial();
    if (m_framebuffer != 0 && m_framebufferSerial == serial) return m_framebuffer;
    glGenFramebuffers(1, &m_framebuffer);
    glGenRenderbuffers(1, &m_depthStencil);
    m_framebufferSerial = serial;
    glBindRenderbuffer(GL_RENDERBUFFER, m_depthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, m_width, m_height);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_depthStencil);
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
