/*
 * Forwards quit and frame-rate requests to the current engine, which is looked up again on each
 * call.
 */
#include "Platform/Device/AppControl.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/EngineLocal.h"
#include "Platform/Core/Log.h"

namespace Platform::AppControl {

namespace {
EngineLocal<std::string> g_quitReason;
}  // namespace

void Quit(std::string_view reason) {
    Engine* e = Engine::CurrentOrNull();
    if (!e) {
        Log::Warning("Quit was asked for with no engine running.");
        return;
    }
    // The reason must be stored before RequestQuit() raises the flag that marks a later call:
    // Quit("a") then Quit("b") keeps "a".
    if (!e->QuitRequested()) g_quitReason = std::string(reason);
    e->RequestQuit();
}

std::string QuitReason() { return g_quitReason.Get(); }

bool IsQuitRequested() {
    Engine* e = Engine::CurrentOrNull();
    return e && e->QuitRequested();
}

void SetTargetFrameRate(int framesPerSecond) {
    if (Engine* e = Engine::CurrentOrNull()) e->SetTargetFrameRate(framesPerSecond);
}

int TargetFrameRate() {
    Engine* e = Engine::CurrentOrNull();
    return e ? e->TargetFrameRate() : 0;
}

}  // namespace Platform::AppControl
