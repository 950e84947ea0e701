#include "Platform/Device/AppControl.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"

namespace Platform::AppControl {

void Quit() {
    if (Engine* e = Engine::CurrentOrNull()) e->RequestQuit();
    else Log::Warning("Quit was asked for with no engine running.");
}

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
