#include "Platform/App/Application.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <SDL2/SDL.h>
#include "Platform/App/Input.h"
#include "Platform/App/InputEvents.h"
#include "Platform/App/StartupMarks.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Device/Analytics.h"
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

KeyCode ToKeyCode(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_AC_BACK: return KeyCode::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_PAGEUP: return KeyCode::PageUp;
        case SDLK_PAGEDOWN: return KeyCode::PageDown;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        default: return KeyCode::Unknown;
    }
}

int ToButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return sdlButton - 1;
    }
}
}  // namespace

// Finger ids from SDL are arbitrary; the app sees small ones, reused as fingers lift.
struct Application::Events {
    std::unordered_map<SDL_FingerID, int> fingers;

    int FingerId(SDL_FingerID id, bool create) {
        auto it = fingers.find(id);
        if (it != fingers.end()) return it->second;
        if (!create) return -2;
        int next = 0;
        for (bool used = true; used; ) {
            used = false;
            for (auto& [sdlId, small] : fingers)
                if (small == next) used = true;
            if (used) ++next;
        }
        fingers.emplace(id, next);
        return next;
    }
};

Application::Application(AppOptions options) : m_options(std::move(options)), m_events(std::make_unique<Events>()) {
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
    // The program's records go to the data folder; a bare engine's go nowhere.
    CrashReporter::Set(std::make_shared<JsonLinesCrashReporter>());
    Analytics::Set(std::make_shared<JsonLinesAnalytics>());
    InstallAttribution::Set(std::make_shared<InstallAttribution>());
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

bool Application::RunFrame() {
    if (m_done) return false;
    m_hadInput = false;
    PumpEvents();
    auto& render = m_engine->GetSystem<RenderSystem>();
    // The last frame of a counted run is drawn even when unchanged: the screenshot reads it.
    if (m_options.frames > 0 && m_framesRun + 1 >= m_options.frames) render.Invalidate();
    m_engine->Step();
    ++m_framesRun;
    if (render.DrewLastFrame()) StartupMarks::Mark(StartupMarks::FIRST_FRAME);
    if (m_engine->QuitRequested() || (m_options.frames > 0 && m_framesRun >= m_options.frames)) m_quitting = true;
    if (m_options.quitWhenReady && StartupMarks::Get(StartupMarks::READY)) {
        std::printf("myproject: start-up %s\n", StartupMarks::Report().c_str());
        std::fflush(stdout);
        m_quitting = true;
    }
    if (m_quitting) {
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
    const float pixelW = static_cast<float>(m_window->PixelWidth()), pixelH = static_cast<float>(m_window->PixelHeight());
    const float sx = m_window->Width() > 0 ? pixelW / m_window->Width() : 1.0f;
    const float sy = m_window->Height() > 0 ? pixelH / m_window->Height() : 1.0f;
    // Window points (top-left origin) to the centre of the pixel under them, bottom-left origin.
    auto toScreen = [&](float x, float y) { return glm::vec2((x + 0.5f) * sx, pixelH - (y + 0.5f) * sy); };

    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Anything from the system may change the picture or need an answer soon.
        m_hadInput = true;
        InputEvent out;
        using T = InputEvent::Type;
        switch (e.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING: m_quitting = true; break;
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
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                out.type = e.type == SDL_KEYDOWN ? T::KeyDown : T::KeyUp;
                out.key = ToKeyCode(e.key.keysym.sym);
                out.repeat = e.key.repeat != 0;
                queue.Push(std::move(out));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Touches come as finger events; SDL's mouse copies of them would count twice.
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                out.type = e.type == SDL_MOUSEBUTTONDOWN ? T::PointerDown : T::PointerUp;
                out.pointerId = kMousePointerId;
                out.button = ToButton(e.button.button);
                out.position = toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                queue.Push(std::move(out));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                out.type = T::PointerMove;
                out.pointerId = kMousePointerId;
                out.position = toScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                out.delta = {e.motion.xrel * sx, -e.motion.yrel * sy};
                queue.Push(std::move(out));
                break;
            case SDL_MOUSEWHEEL:
                if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
                out.type = T::Scroll;
                out.pointerId = kMousePointerId;
                out.delta = {e.wheel.preciseX, e.wheel.preciseY};
                if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) out.delta = -out.delta;
                queue.Push(std::move(out));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                int id = m_events->FingerId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
                if (id < 0) break;
                out.type = e.type == SDL_FINGERDOWN ? T::PointerDown : e.type == SDL_FINGERUP ? T::PointerUp : T::PointerMove;
                out.pointerId = id;
                out.position = {e.tfinger.x * pixelW, (1.0f - e.tfinger.y) * pixelH};
                out.delta = {e.tfinger.dx * pixelW, -e.tfinger.dy * pixelH};
                if (e.type == SDL_FINGERUP) m_events->fingers.erase(e.tfinger.fingerId);
                queue.Push(std::move(out));
                break;
            }
            case SDL_TEXTINPUT:
                out.type = T::TextInput;
                out.text = e.text.text;
                queue.Push(std::move(out));
                break;
            case SDL_TEXTEDITING:
                out.type = T::TextEditing;
                out.text = e.edit.text;
                out.editStart = e.edit.start;
                out.editLength = e.edit.length;
                queue.Push(std::move(out));
                break;
            default: break;
        }
    }
}

}  // namespace Platform
