#include "Platform/Render/Window.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <EGL/egl.h>
#include <SDL2/SDL.h>
#include "Platform/Core/Log.h"
#include "Platform/Render/DrawList.h"
#include "Platform/Render/GlApi.h"
#include "Platform/Render/GraphicsDevice.h"

namespace Platform {

namespace {
// Where there is no GPU, Mesa's software rasteriser starts a thread per core and wakes them all for
// every frame. A 2-D frame that changes a few regions is drawn with less CPU by four (a third less at
// 1920x1080 than fifteen), and a full-screen redraw still fits a frame. Read when the first context is
// made; a value set by the user stands.
void LimitSoftwareRasteriserThreads() {
    constexpr unsigned kThreads = 4;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    setenv("LP_NUM_THREADS", std::to_string(std::min(cores, kThreads)).c_str(), 0);
}

// Asks the window's EGL surface to keep its pixels through a swap; false where it cannot (or the
// context is not EGL's).
bool KeepPixelsThroughSwap() {
    EGLDisplay display = eglGetCurrentDisplay();
    EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
    if (eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) != EGL_TRUE) return false;
    EGLint behaviour = 0;
    return eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) == EGL_TRUE && behaviour == EGL_BUFFER_PRESERVED;
}

// The GLX calls a window presents with, reached through SDL (which loaded the library), so nothing links
// GLX or includes its headers (they clash with GL ES's). Display and drawable stay opaque.
struct Glx {
    using Display = void*;
    using Drawable = unsigned long;
    static constexpr int kScreen = 0x800C;           // GLX_SCREEN
    static constexpr int kBackBufferAge = 0x20F4;    // GLX_BACK_BUFFER_AGE_EXT
    void* (*currentContext)() = nullptr;
    Display (*currentDisplay)() = nullptr;
    Drawable (*currentDrawable)() = nullptr;
    int (*queryContext)(Display, void*, int, int*) = nullptr;
    const char* (*queryExtensions)(Display, int) = nullptr;
    void (*queryDrawable)(Display, Drawable, int, unsigned*) = nullptr;
    void (*copySubBuffer)(Display, Drawable, int, int, int, int) = nullptr;
    const char* extensions = nullptr;

    // True when the current context is GLX's; the extensions are then those of its screen.
    bool Load() {
        auto get = [](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(SDL_GL_GetProcAddress(name));
            return fn != nullptr;
        };
        if (!get(currentContext, "glXGetCurrentContext") || !get(currentDisplay, "glXGetCurrentDisplay") ||
            !get(currentDrawable, "glXGetCurrentDrawable") || !get(queryContext, "glXQueryContext") ||
            !get(queryExtensions, "glXQueryExtensionsString") || !get(queryDrawable, "glXQueryDrawable"))
            return false;
        void* context = currentContext();
        Display display = currentDisplay();
        int screen = 0;
        if (!context || !display || queryContext(display, context, kScreen, &screen) != 0) return false;
        extensions = queryExtensions(display, screen);
        if (Has("GLX_MESA_copy_sub_buffer")) get(copySubBuffer, "glXCopySubBufferMESA");
        return extensions != nullptr;
    }

    bool Has(const char* name) const {
        if (!extensions) return false;
        const size_t n = std::strlen(name);
        for (const char* at = std::strstr(extensions, name); at; at = std::strstr(at + n, name))
            if ((at == extensions || at[-1] == ' ') && (at[n] == ' ' || at[n] == '\0')) return true;
        return false;
    }

    static int Age(void* self) {
        auto& glx = *static_cast<Glx*>(self);
        unsigned age = 0;
        glx.queryDrawable(glx.currentDisplay(), glx.currentDrawable(), kBackBufferAge, &age);
        return static_cast<int>(age);
    }

    // Copies the rectangles of the back buffer (bottom-left origin) to the window, leaving the back
    // buffer as it is.
    void CopyToWindow(const std::vector<ScissorRect>& rects) const {
        const Display display = currentDisplay();
        const Drawable drawable = currentDrawable();
        for (const ScissorRect& r : rects)
            if (r.width > 0 && r.height > 0) copySubBuffer(display, drawable, r.x, r.y, r.width, r.height);
    }
};

bool OnX11() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "x11") == 0;
}

// Once a process: a swap through EGL costs the X server several times what it costs through GLX.
void SayX11PresentsThroughEgl(const std::string& why) {
    static bool said = false;
    if (std::exchange(said, true)) return;
    Log::Warning("On X11 the window presents through EGL (" + why + "), which costs the X server several times GLX's CPU.");
}

// What a window manager's title bar and borders take around the window, which the desktop's usable
// area does not yet count when the window is made.
constexpr int kFrameAllowanceWidth = 16;
constexpr int kFrameAllowanceHeight = 64;
// Below this the screens' buttons are too small to hit; a zero-sized drawable would have no pixels.
constexpr int kMinimumWidth = 320;
constexpr int kMinimumHeight = 180;

[[noreturn]] void Fail(const std::string& what) {
    throw GraphicsException(what + ": " + SDL_GetError());
}
}  // namespace

struct Window::Sdl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool videoInit = false;
    Glx glx;

    ~Sdl() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        if (videoInit) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

WindowSize FitWindowSize(int width, int height, int areaWidth, int areaHeight) {
    if (areaWidth <= 0 || areaHeight <= 0 || (width <= areaWidth && height <= areaHeight)) return {width, height};
    // Scaled by the tighter side, so the shape is kept and both sides fit.
    const double scale = std::min(static_cast<double>(areaWidth) / width, static_cast<double>(areaHeight) / height);
    const auto side = [scale](int v, int limit) { return std::clamp(static_cast<int>(std::lround(v * scale)), 1, limit); };
    return {side(width, areaWidth), side(height, areaHeight)};
}

std::unique_ptr<Window> Window::Create(const WindowSettings& settings) {
    if (settings.width <= 0 || settings.height <= 0)
        throw ArgumentOutOfRangeException("Window size must be positive (got " + std::to_string(settings.width) + "x" +
                                          std::to_string(settings.height) + ").");
    // Checked before any context exists: making one would take the current context from the live window.
    if (GraphicsDevice::Current())
        throw InvalidOperationException("A window with a graphics device exists already; destroy it first.");
    std::unique_ptr<Window> self(new Window(settings));
    self->m_sdl = std::make_unique<Sdl>();
    auto& sdl = *self->m_sdl;

    LimitSoftwareRasteriserThreads();
    // The driver is read at video init, so headless must choose it first.
    if (settings.headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // On X11 the window presents through GLX, whose swap costs the server a sixth of EGL's; SDL asks GLX
    // for the GL ES context and goes to EGL by itself where GLX offers none of that version.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
    // SDL chooses between GLX and EGL when video starts; the context's attributes live as long as video.
    auto startVideo = [&] {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Fail(settings.headless ? "Cannot start SDL video on the offscreen driver"
                                   : "Cannot start SDL video (no display? try --headless)");
        }
        sdl.videoInit = true;
        SDL_GL_ResetAttributes();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    };
    startVideo();

    Uint32 flags = SDL_WINDOW_OPENGL;
    WindowSize size{settings.width, settings.height};
    if (!settings.headless) {
        flags |= SDL_WINDOW_ALLOW_HIGHDPI;
        if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
        // A desktop smaller than the asked size still shows the whole window, frame included.
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0)
            size = FitWindowSize(size.width, size.height, usable.w - kFrameAllowanceWidth, usable.h - kFrameAllowanceHeight);
    }
    // Nothing reads an offscreen surface (frames are drawn into a kept frame of our own), but it is made at
    // the window's size with its colour and depth-stencil buffers: made at one pixel, then given the size.
    const bool smallSurface = settings.headless && !settings.offscreenSurfaceAtSize;
    const WindowSize made = smallSurface ? WindowSize{1, 1} : size;
    sdl.window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, made.width, made.height, flags);
    if (sdl.window && smallSurface) SDL_SetWindowSize(sdl.window, size.width, size.height);
    // A server without GLX fails the GL window itself, before SDL could choose EGL: video starts again on EGL.
    if (!sdl.window && OnX11()) {
        SayX11PresentsThroughEgl(std::string("no GL window through GLX: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        sdl.videoInit = false;
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        startVideo();
        sdl.window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
    }
    if (!sdl.window) Fail("Cannot create the window");
    if (!settings.headless) SDL_SetWindowMinimumSize(sdl.window, std::min(kMinimumWidth, size.width), std::min(kMinimumHeight, size.height));
    sdl.context = SDL_GL_CreateContext(sdl.window);
    if (!sdl.context) Fail("Cannot create an OpenGL ES 3.0 context");
    if (SDL_GL_MakeCurrent(sdl.window, sdl.context) != 0) Fail("Cannot make the OpenGL ES context current");

    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!version || std::strstr(version, "OpenGL ES 3") == nullptr)
        throw GraphicsException(std::string("Expected an OpenGL ES 3 context, got '") + (version ? version : "nothing") + "'.");
    // Headless runs as fast as possible; a window may follow the display.
    SDL_GL_SetSwapInterval(settings.vsync && !settings.headless ? 1 : 0);

    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(sdl.window, &w, &h);
    self->m_device = std::make_unique<GraphicsDevice>(w, h);
    self->ChoosePresentMode();
    return self;
}

void Window::ChoosePresentMode() {
    GraphicsDevice& device = *m_device;
    // An offscreen surface is never swapped away, but keeps the size it was made with: a resized offscreen
    // window would draw past its edges, so it draws into a frame of our own that follows the back buffer.
    if (IsOffscreen()) {
        device.SetKeepsFrame(true);
        return;
    }
    const bool egl = eglGetCurrentContext() != EGL_NO_CONTEXT;
    if (egl && OnX11()) SayX11PresentsThroughEgl("GLX gives no OpenGL ES 3.0 context, or EGL was asked for");
    // A buffer that keeps its pixels through a swap, one whose age the driver tells, or one never swapped
    // whose changed regions are copied to the window: frames are drawn where they changed, straight into
    // the window's buffer. Copying the regions costs least (no full frame for the app to copy nor for the
    // server to take), but does not wait for the display: only where the age is unknown.
    Glx& glx = m_sdl->glx;
    const bool onGlx = !egl && OnX11() && glx.Load();
    if (egl && KeepPixelsThroughSwap()) {
        m_presentMode = PresentMode::Preserved;
    } else if (onGlx && glx.Has("GLX_EXT_buffer_age")) {
        m_presentMode = PresentMode::BufferAge;
        device.SetBackBufferAge(&glx, &Glx::Age);
    } else if (onGlx && glx.copySubBuffer) {
        m_presentMode = PresentMode::CopiedRegions;
    } else {
        // The buffer is undefined after a swap: a frame of our own is copied to it before each one.
        m_presentMode = PresentMode::KeptFrame;
        device.SetKeepsFrame(true);
    }
    static constexpr const char* kModes[] = {"keeps its pixels through a swap", "tells the age of its buffer",
                                             "copies the regions that changed", "is drawn from a frame of our own"};
    Log::Info(std::string("The window presents through ") + (egl ? "EGL" : "GLX") + " and " +
              kModes[static_cast<int>(m_presentMode)] + " (" + device.RendererName() + ").");
}

Window::Window(const WindowSettings& settings) : m_settings(settings) {}

Window::~Window() {
    // GL objects go before the context that holds them.
    m_device.reset();
    m_sdl.reset();
}

bool Window::IsOffscreen() const {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "offscreen") == 0;
}

uint32_t Window::Id() const { return SDL_GetWindowID(m_sdl->window); }

int Window::Width() const {
    int w = 0;
    SDL_GetWindowSize(m_sdl->window, &w, nullptr);
    return w;
}

int Window::Height() const {
    int h = 0;
    SDL_GetWindowSize(m_sdl->window, nullptr, &h);
    return h;
}

int Window::PixelWidth() const { return m_device->BackBufferWidth(); }
int Window::PixelHeight() const { return m_device->BackBufferHeight(); }

void Window::RefreshSize() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(m_sdl->window, &w, &h);
    if (w <= 0 || h <= 0) return;
    // A buffer that is never swapped keeps its old size: the driver reads the window's size again at a
    // swap. What the swap shows is drawn over in full at the new size.
    if (m_presentMode == PresentMode::CopiedRegions && (w != m_device->BackBufferWidth() || h != m_device->BackBufferHeight()))
        SDL_GL_SwapWindow(m_sdl->window);
    m_device->SetBackBufferSize(w, h);
}

void Window::Present() {
    if (m_presentMode == PresentMode::CopiedRegions) {
        m_sdl->glx.CopyToWindow(m_device->PresentDamage());
        m_device->ClearPresentDamage();
        return;
    }
    m_device->ClearPresentDamage();
    // Nobody sees an offscreen surface; read-backs read the kept frame itself.
    if (!IsOffscreen()) m_device->PresentFrame();
    SDL_GL_SwapWindow(m_sdl->window);
}

}  // namespace Platform
