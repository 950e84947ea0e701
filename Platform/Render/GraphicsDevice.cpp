/*
 * Turns draw lists into batched GL calls and decides which framebuffer they land in: a render
 * texture, a layer standing in for the back buffer, a kept frame, or the window's own buffer.
 * SetRenderTarget makes that choice, and methods that disturb the binding call it again with the
 * remembered target. Clear and Draw share the viewport, the redraw rectangle and the write masks,
 * and both leave the masks fully open. A frame is typically cleared, drawn, copied to the window
 * by PresentFrame if it is kept, and closed by EndFrame, which holds the CPU back to the GPU's
 * pace. ReadBackBuffer can first run a frame that was put off through OweFrame.
 */
#include "Platform/Render/GraphicsDevice.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Time.h"
#include "Platform/Render/DamageTracker.h"
#include "Platform/Render/DrawList.h"
#include "Platform/Render/GlApi.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/RenderTexture.h"
#include "Platform/Render/Screen.h"
#include "Platform/Render/Shader.h"
#include "Platform/Render/Texture2D.h"

namespace Platform {

namespace {
GraphicsDevice* g_current = nullptr;
// Starts at 1 because CurrentSerial returns 0 for no device. The number is never handed out again,
// so objects tagged with an older serial can be told apart from those of the present device.
uint64_t g_nextSerial = 1;

GLenum ToGl(CompareFunction f) {
    switch (f) {
        case CompareFunction::Never: return GL_NEVER;
        case CompareFunction::Less: return GL_LESS;
        case CompareFunction::Equal: return GL_EQUAL;
        case CompareFunction::LessEqual: return GL_LEQUAL;
        case CompareFunction::Greater: return GL_GREATER;
        case CompareFunction::NotEqual: return GL_NOTEQUAL;
        case CompareFunction::GreaterEqual: return GL_GEQUAL;
        // Breaks out to the return below, so a value outside the enumerators also ends as
        // GL_ALWAYS, a test that passes.
        case CompareFunction::Always: break;
    }
    return GL_ALWAYS;
}

GLenum ToGl(StencilOp op) {
    switch (op) {
        // Shares the final return with any unlisted value: the stencil buffer is then left as it
        // is.
        case StencilOp::Keep: break;
        case StencilOp::Zero: return GL_ZERO;
        case StencilOp::Replace: return GL_REPLACE;
        case StencilOp::IncrementSaturate: return GL_INCR;
        case StencilOp::DecrementSaturate: return GL_DECR;
        case StencilOp::Invert: return GL_INVERT;
        case StencilOp::IncrementWrap: return GL_INCR_WRAP;
        case StencilOp::DecrementWrap: return GL_DECR_WRAP;
    }
    return GL_KEEP;
}

// Plain-colour items of the default material: white texels times the vertex colour is the vertex colour,
// and a software rasteriser saves the texture fetch on every pixel.
Material& Untextured() {
    // Built on the first call and shared by every later one; Draw picks it for items with neither
    // a material nor a texture.
    static Material material(Shader::Create("Sprites/Untextured", Shader::SpriteVertexSource(), R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() { o_color = v_color; }
)"));
    return material;
}

// The still layer's pixels as they are in a region: one texel per pixel, no filtering and no blending,
// through the rasteriser like any draw (a framebuffer blit makes a software rasteriser finish the frame
// so far, the regions drawn before it included).
Material& LayerCopy() {
    static Material material = [] {
        // gl_FragCoord lies at pixel centres, so the fragment at (3.5, 7.5) truncates to texel (3,
        // 7). The copy therefore lines up only when the layer has the target's size and origin;
        // the quad's uv and colour play no part.
        Material m(Shader::Create("Hidden/LayerCopy", Shader::SpriteVertexSource(), R"(#version 300 es
precision mediump float;
uniform sampler2D u_mainTexture;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() { o_color = texelFetch(u_mainTexture, ivec2(gl_FragCoord.xy), 0); }
)"));
        // With blending on, translucent layer pixels would mix with what the target already holds
        // instead of replacing it, alpha included.
        m.SetBlendMode(BlendMode::Opaque);
        return m;
    }();
    return material;
}

void ApplyBlend(BlendMode mode) {
    if (mode == BlendMode::Opaque) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    // Destination alpha accumulates coverage, so the back buffer stays opaque over an opaque clear.
    switch (mode) {
        // Alpha uses the same factors in this mode and the default one: a source alpha of 0.25
        // over an opaque pixel gives 0.25 + 1 * 0.75 = 1. Additive uses zero and one for alpha, so
        // added light leaves the target's alpha unchanged.
        case BlendMode::Premultiplied: glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        case BlendMode::Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
        default: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    }
}
}  // namespace

// Keeps GL types out of the public header. A frame of 0 is meaningful: it is GL's name for the
// window's own buffer, so binding it works whether or not a kept frame exists.
struct GraphicsDevice::Gl {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsync lastFrame = nullptr;
    int viewport[4] = {0, 0, 0, 0};
    // Scratch space for Draw, held here so that its capacity is reused from one call to the next.
    std::vector<uint32_t> sortedIndices;
    // The kept frame: colour and depth-stencil of the back buffer's size.
    GLuint frame = 0, frameColor = 0, frameDepth = 0;
    bool redraw = false;
    int redrawRect[4] = {0, 0, 0, 0};
    std::vector<ScissorRect> presentDamage;

    // The part of (x, y, w, h) inside the redraw rectangle; false when nothing is left.
    bool Limit(int& x, int& y, int& w, int& h) const {
        if (!redraw) return w > 0 && h > 0;
        // The far edges must be taken before x and y move. For (10, 10, 100, 100) inside a redraw
        // rectangle of (50, 0, 20, 40), the edges are 70 and 40, the origin becomes (50, 10) and
        // the size 20 x 30. Rectangles that do not meet give a zero or negative size, hence the
        // false result.
        const int x1 = std::min(x + w, redrawRect[0] + redrawRect[2]), y1 = std::min(y + h, redrawRect[1] + redrawRect[3]);
        x = std::max(x, redrawRect[0]), y = std::max(y, redrawRect[1]);
        w = x1 - x, h = y1 - y;
        return w > 0 && h > 0;
    }
};

GraphicsDevice::GraphicsDevice(int backBufferWidth, int backBufferHeight)
    : m_gl(std::make_unique<Gl>()), m_serial(g_nextSerial++), m_width(backBufferWidth), m_height(backBufferHeight) {
    // Thrown before any GL object is made and before g_current changes, so the existing device
    // carries on undisturbed.
    if (g_current) throw InvalidOperationException("A graphics device exists already; destroy the first window.");
    auto& gl = *m_gl;
    glGenVertexArrays(1, &gl.vao);
    glGenBuffers(1, &gl.vbo);
    glGenBuffers(1, &gl.ibo);
    // The vertex array must be bound first: it records the index buffer binding and the attribute
    // layout set below. Each attribute pointer also captures the array buffer bound at the time of
    // its call, so vbo has to be bound before them.
    glBindVertexArray(gl.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gl.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.ibo);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    // Normalised bytes: a channel of 255 reaches the shader as 1.0. Vertex shaders drawn through
    // this device need their position, uv and colour inputs at locations 0, 1 and 2.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    // Dithering would blur exact colours; nothing here wants it.
    glDisable(GL_DITHER);
    g_current = this;
    // The size already equals the members set by the initialiser list, so this call only passes it
    // on to Screen.
    SetBackBufferSize(backBufferWidth, backBufferHeight);
    SetViewport(0, 0, backBufferWidth, backBufferHeight);
}

// The GL context must still be current here, as every delete below is a GL call.
GraphicsDevice::~GraphicsDevice() {
    auto& gl = *m_gl;
    if (gl.lastFrame) glDeleteSync(gl.lastFrame);
    SetKeepsFrame(false);
    glBindVertexArray(0);
    glDeleteBuffers(1, &gl.ibo);
    glDeleteBuffers(1, &gl.vbo);
    glDeleteVertexArrays(1, &gl.vao);
    if (g_current == this) {
        g_current = nullptr;
        Screen::ResetSize();
    }
}

GraphicsDevice* GraphicsDevice::Current() { return g_current; }
uint64_t GraphicsDevice::CurrentSerial() { return g_current ? g_current->m_serial : 0; }

void GraphicsDevice::SetBackBufferSize(int width, int height) {
    const bool resized = width != m_width || height != m_height;
    m_width = width;
    m_height = height;
    Screen::SetSize(width, height);
    // The members already hold the new size when the storage is made again. The old pixels are
    // lost and the new frame starts black, so a resize calls for a full redraw.
    if (m_keepsFrame && resized) {
        SetKeepsFrame(false);
        SetKeepsFrame(true);
    }
}

void GraphicsDevice::SetKeepsFrame(bool keep) {
    auto& gl = *m_gl;
    if (keep == m_keepsFrame) return;
    // Set before the objects are made, so that the failure path below can call
    // SetKeepsFrame(false) and have it delete them rather than return early.
    m_keepsFrame = keep;
    if (!keep) {
        glDeleteFramebuffers(1, &gl.frame);
        glDeleteRenderbuffers(1, &gl.frameColor);
        glDeleteRenderbuffers(1, &gl.frameDepth);
        gl.frame = gl.frameColor = gl.frameDepth = 0;
    } else {
        glGenFramebuffers(1, &gl.frame);
        glGenRenderbuffers(1, &gl.frameColor);
        glGenRenderbuffers(1, &gl.frameDepth);
        glBindRenderbuffer(GL_RENDERBUFFER, gl.frameColor);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, m_width, m_height);
        glBindRenderbuffer(GL_RENDERBUFFER, gl.frameDepth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, m_width, m_height);
        glBindFramebuffer(GL_FRAMEBUFFER, gl.frame);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, gl.frameColor);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, gl.frameDepth);
        const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
        if (status != GL_FRAMEBUFFER_COMPLETE) {
            SetKeepsFrame(false);
            throw InvalidOperationException("The kept frame is incomplete (status " + std::to_string(status) + ").");
        }
        // Starts black, as a fresh back buffer would after the first clear.
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // Both branches change which framebuffer is bound, and the frame's name itself may have
    // changed. Choosing again from m_target puts draws back on the right one.
    SetRenderTarget(m_target);
}

void GraphicsDevice::PresentFrame() {
    auto& gl = *m_gl;
    if (!m_keepsFrame) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, gl.frame);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // A blit is clipped by the scissor, so one left over from the last batch would cut the copy
    // down to its rectangle.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBlitFramebuffer(0, 0, m_width, m_height, 0, 0, m_width, m_height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // The read and draw bindings were split for the blit; this joins them again on the current
    // target.
    SetRenderTarget(m_target);
}

void GraphicsDevice::SetBackBufferAge(void* owner, int (*age)(void* owner)) {
    // Without a callback the owner is dropped too, and BackBufferAge goes back to reporting 1.
    m_ageOwner = age ? owner : nullptr;
    m_age = age;
}

void GraphicsDevice::AddPresentDamage(const ScissorRect& rect) {
    auto& damage = m_gl->presentDamage;
    const ScissorRect whole{0, 0, m_width, m_height};
    // The whole buffer holds every later region.
    if (damage.size() == 1 && damage.front() == whole) return;
    // More than a present would copy one by one: the whole buffer.
    constexpr size_t kMostRects = 32;
    // With 32 regions already listed, the next one replaces them all with a single whole-buffer
    // rectangle. From then on the early return above keeps the list at that one entry until
    // ClearPresentDamage.
    if (damage.size() >= kMostRects || rect == whole) {
        damage.assign(1, whole);
        return;
    }
    damage.push_back(rect);
    // Each copy to a window is a round trip to its server (a flush, a wait for the frame, a sync): on the
    // software renderer over Xvfb one costs the app and the server about what copying this many pixels
    // more does, so regions nearer than that are copied as the one around them.
    constexpr int64_t kCopyCost = 256 * 256;
    DamageTracker::Merge(damage, static_cast<int>(kMostRects), kCopyCost);
}

const std::vector<ScissorRect>& GraphicsDevice::PresentDamage() const { return m_gl->presentDamage; }
void GraphicsDevice::ClearPresentDamage() { m_gl->presentDamage.clear(); }

void GraphicsDevice::SetRedrawRect(int x, int y, int width, int height) {
    auto& gl = *m_gl;
    // Only stored here. Clear and Draw apply it, and only while no render texture is selected; a
    // layer standing in for the back buffer is limited as well.
    gl.redraw = true;
    gl.redrawRect[0] = x, gl.redrawRect[1] = y, gl.redrawRect[2] = width, gl.redrawRect[3] = height;
}

void GraphicsDevice::ClearRedrawRect() { m_gl->redraw = false; }

std::string GraphicsDevice::RendererName() const {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString gives null when it fails, for instance with no current context, and a null
    // pointer must not reach std::string.
    return std::string(version ? version : "?") + " on " + (renderer ? renderer : "?");
}

void GraphicsDevice::SetRenderTarget(RenderTexture* target) {
    // Remembers what was asked for, not what got bound. Calling this again with m_target therefore
    // gives the right binding after the layer or the kept frame has changed. The viewport is not
    // touched; callers set it themselves.
    m_target = target;
    glBindFramebuffer(GL_FRAMEBUFFER, target ? target->NativeFramebuffer() : m_layer ? m_layer->NativeFramebuffer() : m_gl->frame);
}

void GraphicsDevice::SetBackBufferLayer(RenderTexture* layer) {
    m_layer = layer;
    SetRenderTarget(m_target);
}

void GraphicsDevice::CopyFromLayer(RenderTexture& layer, int x, int y, int width, int height) {
    if (width <= 0 || height <= 0) return;
    // The whole buffer starts a frame drawn in full, with nothing drawn before it that a blit would have
    // to wait for: there a software rasteriser copies the rows, where a draw runs a fragment for every
    // pixel (at 1920x1080 twenty times the cost).
    if (x <= 0 && y <= 0 && x + width >= m_width && y + height >= m_height) {
        RenderTexture* target = m_target;
        // Binds the back buffer for both reading and drawing; the next line then swaps only the
        // reading side to the layer.
        SetRenderTarget(nullptr);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, layer.NativeFramebuffer());
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glBlitFramebuffer(0, 0, m_width, m_height, 0, 0, m_width, m_height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        SetRenderTarget(target);
        return;
    }
    DrawList list;
    DrawItem state;
    state.texture = &layer;
    state.material = &LayerCopy();
    const float x0 = static_cast<float>(x), y0 = static_cast<float>(y), x1 = static_cast<float>(x + width), y1 = static_cast<float>(y + height);
    list.AddQuad(state, {{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}}, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, Color32(255, 255, 255, 255));
    const uint32_t order[] = {0};
    RenderTexture* target = m_target;
    const int viewport[4] = {m_gl->viewport[0], m_gl->viewport[1], m_gl->viewport[2], m_gl->viewport[3]};
    SetRenderTarget(nullptr);
    // The viewport has to cover the whole back buffer, so that the projection below maps one unit
    // to one pixel and gl_FragCoord matches the layer's texels. The caller's viewport was saved
    // above and comes back after the draw.
    SetViewport(0, 0, m_width, m_height);
    // Not one of the frame's items: the figures count what the frame draws itself.
    const Stats stats = m_stats;
    Draw(list, order, glm::ortho(0.0f, static_cast<float>(m_width), 0.0f, static_cast<float>(m_height), -1.0f, 1.0f));
    m_stats = stats;
    SetViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    SetRenderTarget(target);
}

void GraphicsDevice::SetViewport(int x, int y, int width, int height) {
    auto& v = m_gl->viewport;
    v[0] = x, v[1] = y, v[2] = width, v[3] = height;
    glViewport(x, y, width, height);
}

void GraphicsDevice::Clear(bool color, bool depthAndStencil, const Color& background) {
    if (!color && !depthAndStencil) return;
    auto& gl = *m_gl;
    int x = gl.viewport[0], y = gl.viewport[1], w = gl.viewport[2], h = gl.viewport[3];
    // The redraw rectangle belongs to the back buffer, so a render texture is cleared over its
    // full viewport. When nothing of the viewport lies inside the rectangle, there is nothing to
    // clear.
    if (!m_target && !gl.Limit(x, y, w, h)) return;
    // Clears honour the scissor and write masks; limit to the viewport, write everything. A clear of the
    // whole target goes without the scissor: a software rasteriser clears whole tiles far faster.
    const int targetW = m_target ? m_target->width() : m_width, targetH = m_target ? m_target->height() : m_height;
    // glClear ignores the viewport, so anything short of the full target needs the scissor. On an
    // 800 x 600 target, a viewport of (0, 0, 800, 300) fails the height test and is scissored.
    const bool whole = x <= 0 && y <= 0 && x + w >= targetW && y + h >= targetH;
    if (whole) {
        glDisable(GL_SCISSOR_TEST);
    } else {
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, w, h);
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    GLbitfield bits = 0;
    if (color) {
        glClearColor(background.r, background.g, background.b, background.a);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    if (depthAndStencil) {
        // 1 is the far end of the depth range, so with Draw's GL_LEQUAL the first surface drawn at
        // any depth passes.
        glClearDepthf(1.0f);
        glClearStencil(0);
        bits |= GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    }
    glClear(bits);
    glDisable(GL_SCISSOR_TEST);
}

void GraphicsDevice::Draw(const DrawList& list, std::span<const uint32_t> order, const glm::mat4& viewProjection) {
    if (order.empty()) return;
    auto& gl = *m_gl;
    const auto& items = list.Items();
    const auto& indices = list.Indices();
    gl.sortedIndices.clear();
    // Only the indices are put in drawing order. They address the list's vertex array directly, so
    // the vertices can be uploaded as they stand, and neighbours in `order` become one continuous
    // index range.
    for (uint32_t i : order) {
        const DrawItem& item = items[i];
        gl.sortedIndices.insert(gl.sortedIndices.end(), indices.begin() + item.firstIndex,
                                indices.begin() + item.firstIndex + item.indexCount);
    }
    if (gl.sortedIndices.empty()) return;

    glBindVertexArray(gl.vao);
    // The array buffer binding is not part of the vertex array's state, so it is bound again
    // before the upload. The index buffer came back with the vertex array.
    glBindBuffer(GL_ARRAY_BUFFER, gl.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Vertices().size() * sizeof(Vertex)), list.Vertices().data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(gl.sortedIndices.size() * sizeof(uint32_t)),
                 gl.sortedIndices.data(), GL_STREAM_DRAW);

    Engine* engine = Engine::CurrentOrNull();
    // Read once, so that all batches of this call see the same time; it is 0 when there is no
    // engine.
    const float frameTime = engine ? static_cast<float>(Time::time()) : 0.0f;
    const bool limited = gl.redraw && !m_target;
    // Draws one batch, a range of sortedIndices, with the state of its first item. It sets every
    // piece of state it depends on, since the batch before may have left anything behind.
    auto flush = [&](const DrawItem& state, size_t first, size_t count) {
        if (count == 0) return;
        Material& material = state.material ? *state.material : state.texture ? Material::Default() : Untextured();
        // Must come before the uniforms below, because glUniform calls write to the program in
        // use.
        material.Apply();
        Shader& shader = material.shader();
        int vp = shader.UniformLocation("u_viewProjection");
        if (vp >= 0) glUniformMatrix4fv(vp, 1, GL_FALSE, &viewProjection[0][0]);
        int sampler = shader.UniformLocation("u_mainTexture");
        if (sampler >= 0) glUniform1i(sampler, 0);
        glActiveTexture(GL_TEXTURE0);
        Texture* main = state.texture ? state.texture : Texture2D::whiteTexture().get();
        main->NativeTexture();
        int texel = shader.UniformLocation("u_mainTextureTexelSize");
        if (texel >= 0) {
            float w = static_cast<float>(main->width()), h = static_cast<float>(main->height());
            // For a 200 x 100 texture the shader gets (0.005, 0.01, 200, 100).
            glUniform4f(texel, 1.0f / w, 1.0f / h, w, h);
        }
        int clock = shader.UniformLocation("u_time");
        if (clock >= 0) {
            glUniform1f(clock, frameTime);
            // Noted even if the batch turns out to lie outside the redraw rectangle, and kept
            // until ResetFrameStats.
            m_stats.readsTime = true;
        }
        ApplyBlend(material.blendMode());

        if (state.depthTest || state.depthWrite) {
            glEnable(GL_DEPTH_TEST);
            // GL writes depth only while the depth test is enabled. An item that writes without
            // testing therefore keeps the test on with a comparison that passes everywhere.
            glDepthFunc(state.depthTest ? GL_LEQUAL : GL_ALWAYS);
            glDepthMask(state.depthWrite ? GL_TRUE : GL_FALSE);
        } else {
            glDisable(GL_DEPTH_TEST);
        }
        const StencilState& s = state.stencil;
        if (s.enabled) {
            glEnable(GL_STENCIL_TEST);
            glStencilFunc(ToGl(s.compare), s.ref, s.readMask);
            glStencilOp(ToGl(s.fail), ToGl(s.depthFail), ToGl(s.pass));
            glStencilMask(s.writeMask);
        } else {
            glDisable(GL_STENCIL_TEST);
        }
        glColorMask((state.colorMask & ColorWriteMask::Red) != 0, (state.colorMask & ColorWriteMask::Green) != 0,
                    (state.colorMask & ColorWriteMask::Blue) != 0, (state.colorMask & ColorWriteMask::Alpha) != 0);
        if (state.scissorEnabled || limited) {
            int x = state.scissorEnabled ? state.scissor.x : 0, y = state.scissorEnabled ? state.scissor.y : 0;
            int w = state.scissorEnabled ? state.scissor.width : m_width, h = state.scissorEnabled ? state.scissor.height : m_height;
            // A batch wholly outside the redraw rectangle is skipped and not counted as a draw
            // call, though its items and vertices are.
            if (limited && !gl.Limit(x, y, w, h)) return;
            glEnable(GL_SCISSOR_TEST);
            glScissor(x, y, w, h);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(first * sizeof(uint32_t)));
        ++m_stats.drawCalls;
    };

    // `cursor` walks sortedIndices in step with the items. With index counts 6, 6 and 3, where
    // only the third item differs in state, the first flush covers 0 to 11 and the second starts
    // at 12 with 3.
    size_t batchFirst = 0, batchCount = 0, cursor = 0;
    const DrawItem* batchState = nullptr;
    for (uint32_t i : order) {
        const DrawItem& item = items[i];
        ++m_stats.items;
        m_stats.vertices += static_cast<int>(item.vertexCount);
        // An item without indices adds nothing to sortedIndices, so it must not split a batch,
        // even if its state differs.
        if (item.indexCount == 0) continue;
        if (batchState && !batchState->SameState(item)) {
            flush(*batchState, batchFirst, batchCount);
            batchState = nullptr;
        }
        if (!batchState) {
            batchState = &item;
            batchFirst = cursor;
            batchCount = 0;
        }
        batchCount += item.indexCount;
        cursor += item.indexCount;
    }
    if (batchState) flush(*batchState, batchFirst, batchCount);
    // Write masks also apply to clears, so a mask left by the last batch would leak into them. The
    // blend, depth, stencil and scissor switches stay as that batch set them.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
}

void GraphicsDevice::EndFrame() {
    auto& gl = *m_gl;
    GLsync previous = gl.lastFrame;
    gl.lastFrame = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // The new fence must reach the queue, or a later wait on it could block for ever.
    glFlush();
    // The first frame has nothing to wait for. After that, frame 5 places its own fence and then
    // waits for that of frame 4, so the CPU runs at most one frame ahead.
    if (!previous) return;
    glClientWaitSync(previous, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
    glDeleteSync(previous);
}

void GraphicsDevice::Finish() {
    glFinish();
    // Everything queued has run, so the fence has nothing left to tell; without it the next
    // EndFrame does not wait.
    if (m_gl->lastFrame) {
        glDeleteSync(m_gl->lastFrame);
        m_gl->lastFrame = nullptr;
    }
}

Image GraphicsDevice::ReadPixels(int x, int y, int width, int height) {
    Image image(width, height);
    // Four-byte pixels make every row a multiple of 4 (a width of 3 gives 12 bytes), so GL adds no
    // padding and the rows fit the image's tightly packed array.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // GL hands rows bottom first, as Image keeps them.
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
}

void GraphicsDevice::OweFrame(void* owner, void (*draw)(void* owner)) {
    // One slot only: a later call replaces the frame owed before it.
    m_owedOwner = owner;
    m_owedDraw = draw;
}

void GraphicsDevice::ForgetOwedFrame(const void* owner) {
    // Another owner may have taken the slot since; its frame must stay owed.
    if (m_owedOwner != owner) return;
    m_owedOwner = nullptr;
    m_owedDraw = nullptr;
}

Image GraphicsDevice::ReadBackBuffer() {
    if (m_owedDraw) {
        // Both fields are emptied before the call, so a read-back made from inside the callback
        // finds nothing owed and does not start the draw again.
        void* owner = std::exchange(m_owedOwner, nullptr);
        std::exchange(m_owedDraw, nullptr)(owner);
    }
    RenderTexture* target = m_target;
    // Reads the kept frame, or the window's buffer when there is none, while a render texture is
    // selected; the texture is bound again afterwards.
    if (target) glBindFramebuffer(GL_FRAMEBUFFER, m_gl->frame);
    Image image = ReadPixels(0, 0, m_width, m_height);
    if (target) SetRenderTarget(target);
    return image;
}

void GraphicsDevice::SaveScreenshot(const std::string& path) {
    Image image = ReadBackBuffer();
    // Blending can leave alpha below 255, which would show as transparency in the PNG. Only this
    // copy is changed, not the frame.
    for (auto& p : image.pixels) p.a = 255;
    image.WritePng(path);
}

}  // namespace Platform
