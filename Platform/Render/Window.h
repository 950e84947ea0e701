#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include "Platform/Core/Exceptions.h"

namespace Platform {

class GraphicsDevice;

// No window or GL ES 3 context could be made; the message says what the system reported.
struct GraphicsException : Exception { using Exception::Exception; };

struct WindowSettings {
    std::string title = "MyProject";
    // Headless runs on SDL's offscreen driver with a fixed back buffer of this size.
    bool headless = false;
    int width = 1920;
    int height = 1080;
    bool vsync = true;
    bool resizable = true;
    // Headless frames are drawn into a kept frame of our own, and the offscreen surface is made at one pixel;
    // true makes it at the window's size, for a test that reads what a present copies to it.
    bool offscreenSurfaceAtSize = false;
};

// The largest size of the shape width x height that fits an area of the desktop (frame included):
// the size itself when it fits. Non-positive area sides leave the size as it is.
struct WindowSize { int width; int height; };
WindowSize FitWindowSize(int width, int height, int areaWidth, int areaHeight);

// How a frame reaches the window. Preserved: the window's buffer keeps its pixels through a swap (an EGL
// surface that promises so). BufferAge: the driver tells how many swaps ago the buffer was drawn (GLX with
// its buffer age), and the renderer redraws what changed since. CopiedRegions: the back buffer is never
// swapped; the regions each frame changed are copied from it to the window (GLX's sub-buffer copy).
// KeptFrame: the buffer is undefined after a swap, so frames are drawn into one of our own and copied
// over before each swap (also offscreen, where the surface cannot change size).
enum class PresentMode { Preserved, BufferAge, CopiedRegions, KeptFrame };

// The SDL window with its GL ES 3.0 context (RGBA8, 24-bit depth, 8-bit stencil) and graphics device.
class Window {
public:
    // Throws GraphicsException when the window or context cannot be made.
    static std::unique_ptr<Window> Create(const WindowSettings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    GraphicsDevice& Device() { return *m_device; }
    bool IsHeadless() const { return m_settings.headless; }
    // True on SDL's offscreen driver (headless, or chosen by the environment).
    bool IsOffscreen() const;
    uint32_t Id() const;
    // Window size in its own units (mouse coordinates) and drawable size in pixels.
    int Width() const;
    int Height() const;
    int PixelWidth() const;
    int PixelHeight() const;
    PresentMode GetPresentMode() const { return m_presentMode; }
    // Reads the drawable size again after the window was resized.
    void RefreshSize();

    void Present();

private:
    explicit Window(const WindowSettings& settings);
    void ChoosePresentMode();
    WindowSettings m_settings;
    PresentMode m_presentMode = PresentMode::KeptFrame;
    struct Sdl;
    std::unique_ptr<Sdl> m_sdl;
    std::unique_ptr<GraphicsDevice> m_device;
};

}  // namespace Platform
