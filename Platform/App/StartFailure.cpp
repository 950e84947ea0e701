/*
 * Tell logs the reason first, then lets HasDisplay decide whether to call the box. The environment
 * and the box are passed in as functions, so both can be replaced by the caller.
 */
#include "Platform/App/StartFailure.h"

#include <cstring>
#include <SDL2/SDL.h>
#include "Platform/Core/Log.h"
#include "Platform/Render/Window.h"

namespace Platform::StartFailure {

namespace {

// A variable set to an empty string counts as unset.
bool Set(const Environment& environment, const char* name) {
    const char* value = environment(name);
    return value && *value;
}

}  // namespace

bool SdlBox(const std::string& title, const std::string& text) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0) return true;
    Log::Warning(std::string("the reason could not be shown in a message box: ") + SDL_GetError());
    return false;
}

bool HasDisplay(bool headless, const Environment& environment) {
    if (headless) return false;
    // Checked before the display variables, because a desktop session may have those set while SDL
    // draws nowhere visible.
    if (const char* driver = environment("SDL_VIDEODRIVER"); driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0))
        return false;
    return Set(environment, "DISPLAY") || Set(environment, "WAYLAND_DISPLAY");
}

bool Tell(const std::string& reason, bool headless, const Environment& environment, const Box& box) {
    Log::Error(reason);
    if (!HasDisplay(headless, environment)) return false;
    return box(WindowSettings{}.title, reason);
}

}  // namespace Platform::StartFailure
