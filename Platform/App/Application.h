#pragma once
#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include "Platform/App/CommandLine.h"

union SDL_Event;

namespace Platform {

class Engine;
class SystemEvents;
class Window;

// The program's frame loop: a window (offscreen when headless), the engine, and system events turned
// into engine notices and input events. Headless runs step a fixed 1/60 s per frame; with --frames as
// fast as they can, else paced like a window. Windowed runs follow the wall clock, wait for the display
// (vsync) and at most the engine's target frame rate. A frame whose picture did not change is not
// presented; while nothing changes and nothing waits on frames the loop steps a few times a second,
// waking at once for input. SIGINT, SIGTERM and SIGHUP end the run after the current frame. However the
// run ends, one log line says why; a crash writes its line on stderr and to the crash report file.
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
    // The current frame becomes the last; the reason is what the end's log line gives.
    void Quit(std::string reason) { End(std::move(reason)); }
    // Why the run ended (empty while it runs).
    const std::string& EndReason() const { return m_endReason; }
    int FramesRun() const { return m_framesRun; }
    // Frames presented to the window (changed pictures only).
    int FramesPresented() const { return m_framesPresented; }
    // Steps as fast as it can (a headless run of a set number of frames), else waits out each frame.
    bool IsPaced() const { return m_paced; }
    // Consecutive frames that changed nothing and had no input or frame work; past a few the loop idles.
    int IdleFrames() const { return m_idleFrames; }
    // Time between steps now: the frame period, longer while idle.
    std::chrono::nanoseconds FramePeriod() const;

private:
    // The first reason stands.
    void End(std::string reason);
    // Quit, window and app events: everything the pump does not turn into input.
    void OnSystemEvent(const SDL_Event& e);
    // Sleeps (or waits for input) until the next frame is due.
    void WaitForNextFrame();
    AppOptions m_options;
    std::unique_ptr<Window> m_window;
    std::unique_ptr<Engine> m_engine;
    std::unique_ptr<SystemEvents> m_systemEvents;
    bool m_quitting = false;
    std::string m_endReason;
    bool m_done = false;
    bool m_paced = true;
    bool m_hadInput = false;
    int m_framesRun = 0;
    int m_framesPresented = 0;
    int m_idleFrames = 0;
    std::chrono::steady_clock::time_point m_nextFrame{};
};

}  // namespace Platform
