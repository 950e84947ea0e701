#pragma once
#include <memory>
#include "Platform/App/CommandLine.h"

namespace Platform {

class Engine;
class Window;

// The program's frame loop: a window (offscreen when headless), the engine, and system events turned
// into engine notices and input events. Headless runs step a fixed 1/60 s per frame as fast as they can;
// windowed runs follow the wall clock and sleep out the rest of each frame.
class Application {
public:
    // Throws GraphicsException when no window or GL ES 3 context can be made.
    explicit Application(AppOptions options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    Engine& GetEngine() { return *m_engine; }
    Window& GetWindow() { return *m_window; }
    const AppOptions& Options() const { return m_options; }

    // Runs frames until the app is done; the exit code.
    int Run();
    // One pass: events, a frame, then the screenshot when it was the last one, else present and wait.
    // False once the app is done.
    bool RunFrame();
    // Turns pending system events into notices and input events for the next frame.
    void PumpEvents();
    // The current frame becomes the last.
    void Quit() { m_quitting = true; }
    int FramesRun() const { return m_framesRun; }

private:
    struct Events;
    AppOptions m_options;
    std::unique_ptr<Window> m_window;
    std::unique_ptr<Engine> m_engine;
    std::unique_ptr<Events> m_events;
    bool m_quitting = false;
    bool m_done = false;
    int m_framesRun = 0;
};

}  // namespace Platform
