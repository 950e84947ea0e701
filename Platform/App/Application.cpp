#include "Platform/App/Application.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <SDL2/SDL.h>
#include "Platform/App/Input.h"
#include "Platform/App/InputEvents.h"
#include "Platform/App/ProcessSignals.h"
#include "Platform/App/StartupMarks.h"
#include "Platform/App/SystemEvents.h"
#include "Platform/Audio/AudioSystem.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Device/Analytics.h"
#include "Platform/Device/AppControl.h"
#include "Platform/Device/CrashReporter.h"
#include "Platform/Device/InstallAttribution.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/RenderSystem.h"
#include "Platform/Render/Window.h"
#include "Platform/Tasks/TaskScheduler.h"
#include "Platform/Tween/TweenManager.h"

namespace Platform {

namespace {
// Still frames before the loop slows to the idle period, and that period: input still wakes it at once.
constexpr int kIdleAfterFrames = 10;
constexpr std::chrono::nanoseconds kIdlePeriod = std::chrono::milliseconds(100);
}  // namespace

Application::Application(AppOptions options) : m_options(std::move(options)), m_systemEvents(std::make_unique<SystemEvents>()) {
    // The app reads the end signals itself, so the end's log line can name the signal.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    ProcessSignals::InstallEndHandlers();
    WindowSettings settings;
    settings.headless = m_options.headless;
    if (!settings.headless) {
        settings.width = 1280;
        settings.height = 720;
    }
    if (m_options.width) settings.width = *m_options.width;
    if (m_options.height) settings.height = *m_options.height;
    m_window = Window::Create(settings);

    Engine::Settings engineSettings;
    if (!m_options.headless) engineSettings.fixedFrameStep.reset();
    m_paced = !(m_options.headless && m_options.frames > 0);
    m_engine = std::make_unique<Engine>(engineSettings);
    // Present from the first frame, so even an empty scene clears the screen and input has somewhere to go.
    m_engine->GetSystem<InputEventQueue>();
    m_engine->GetSystem<InputState>();
    m_engine->GetSystem<RenderSystem>();
    if (!m_options.audioOut.empty()) m_engine->GetSystem<AudioSystem>().WriteOutputTo(m_options.audioOut);
    // The program's records go to the data folder; a bare engine's go nowhere.
    auto crashReporter = std::make_shared<JsonLinesCrashReporter>();
    auto analytics = std::make_shared<JsonLinesAnalytics>();
    auto attribution = std::make_shared<InstallAttribution>();
    // Record files an earlier build left readable by others are narrowed at start, not at their next
    // line (a run may write none).
    for (const JsonLinesFile* file : {&crashReporter->File(), &analytics->File(), &attribution->File()}) file->MakeOwnerOnly();
    ProcessSignals::InstallCrashHandlers(crashReporter->File().Path());
    CrashReporter::Set(std::move(crashReporter));
    Analytics::Set(std::move(analytics));
    InstallAttribution::Set(std::move(attribution));
}

Application::~Application() {
    // Components release their textures while the GL context still lives.
    m_engine.reset();
    // Queued GL work goes before the context; a software rasteriser must not draw frames nobody sees.
    if (m_window) m_window->Device().Finish();
    m_window.reset();
}

int Application::Run() {
    while (RunFrame()) {}
    return 0;
}

std::chrono::nanoseconds Application::FramePeriod() const {
    const int fps = m_engine->TargetFrameRate() > 0 ? m_engine->TargetFrameRate() : 60;
    std::chrono::nanoseconds period(1'000'000'000LL / fps);
    return m_idleFrames >= kIdleAfterFrames ? std::max(period, kIdlePeriod) : period;
}

void Application::End(std::string reason) {
    if (m_quitting) return;
    m_quitting = true;
    m_endReason = std::move(reason);
}

bool Application::RunFrame() {
    if (m_done) return false;
    m_hadInput = false;
    PumpEvents();
    if (const int signal = ProcessSignals::TakeEndSignal()) End(std::string("signal ") + ProcessSignals::Name(signal));
    auto& render = m_engine->GetSystem<RenderSystem>();
    // The last frame of a counted run is drawn even when unchanged: the screenshot reads it.
    if (m_options.frames > 0 && m_framesRun + 1 >= m_options.frames) render.Invalidate();
    m_engine->Step();
    ++m_framesRun;
    if (render.DrewLastFrame()) StartupMarks::Mark(StartupMarks::FIRST_FRAME);
    if (m_engine->QuitRequested()) {
        const std::string asked = AppControl::QuitReason();
        End(asked.empty() ? "the app asked to end" : asked);
    }
    if (m_options.frames > 0 && m_framesRun >= m_options.frames) End("the run's frames (--frames) are done");
    if (m_options.quitWhenReady && StartupMarks::Get(StartupMarks::READY)) {
        std::printf("myproject: start-up %s\n", StartupMarks::Report().c_str());
        std::fflush(stdout);
        End("start-up is ready (--quit-when-ready)");
    }
    if (m_quitting) {
        Log::Info("The app ends: " + m_endReason);
        // The back buffer still holds this frame when it was drawn; after a swap it is undefined.
        if (!m_options.screenshot.empty()) {
            if (!render.DrewLastFrame()) {
                render.Invalidate();
                render.RenderFrame();
            }
            m_window->Device().SaveScreenshot(m_options.screenshot);
        }
        m_engine->NotifyQuit();
        m_done = true;
        // A file that could not be written in full fails the run, as a screenshot would.
        if (auto* audio = m_engine->FindSystem<AudioSystem>()) audio->CloseOutputFile();
        return false;
    }
    if (render.DrewLastFrame()) {
        m_window->Present();
        ++m_framesPresented;
    }
    // Coroutines waiting in the scheduler (frames, conditions, time) keep the full rate.
    bool idle = !render.DrewLastFrame() && !m_hadInput && m_engine->Scheduler().PendingCount() == 0;
    // A delayed tween moves nothing yet, but must start on time.
    if (auto* tweens = m_engine->FindSystem<TweenManager>()) idle = idle && tweens->TotalPlayingTweens() == 0;
    m_idleFrames = idle ? m_idleFrames + 1 : 0;
    if (m_paced) WaitForNextFrame();
    return true;
}

void Application::WaitForNextFrame() {
    using Clock = std::chrono::steady_clock;
    const auto now = Clock::now();
    // A late frame starts the schedule again instead of rushing to catch up.
    m_nextFrame = std::max(m_nextFrame + FramePeriod(), now - FramePeriod());
    if (m_nextFrame <= now) return;
    if (m_idleFrames >= kIdleAfterFrames && !m_window->IsOffscreen()) {
        // Input ends the idle wait at once; the event stays queued for the next frame.
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(m_nextFrame - now).count();
        if (SDL_WaitEventTimeout(nullptr, static_cast<int>(ms)) == 1) {
            m_idleFrames = 0;
            m_nextFrame = Clock::now();
        }
        return;
    }
    std::this_thread::sleep_until(m_nextFrame);
}

void Application::PumpEvents() {
    auto& queue = m_engine->GetSystem<InputEventQueue>();
    const EventSurface surface{static_cast<float>(m_window->Width()), static_cast<float>(m_window->Height()),
                               static_cast<float>(m_window->PixelWidth()), static_cast<float>(m_window->PixelHeight())};
    // Anything from the system may change the picture or need an answer soon.
    if (m_systemEvents->Pump(queue, surface, [this](const SDL_Event& e) { OnSystemEvent(e); }) > 0) m_hadInput = true;
}

void Application::OnSystemEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: End("the window was closed"); break;
        case SDL_APP_TERMINATING: End("the system ends the app"); break;
        case SDL_APP_WILLENTERBACKGROUND: m_engine->NotifyPause(true); break;
        case SDL_APP_DIDENTERFOREGROUND: m_engine->NotifyPause(false); break;
        case SDL_APP_LOWMEMORY: m_engine->NotifyLowMemory(); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) m_engine->NotifyFocus(true);
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) m_engine->NotifyFocus(false);
            else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) m_window->RefreshSize();
            // Uncovered or resized, the window shows its buffer again: draw it afresh.
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED)
                m_engine->GetSystem<RenderSystem>().Invalidate();
            break;
        default: break;
    }
}

}  // namespace Platform
