/*
 * Wraps SDL's clipboard calls in std::string, checking first that the video subsystem is up and
 * turning SDL's error codes into warnings.
 */
#include "Platform/Device/Clipboard.h"

#include <SDL.h>

#include "Platform/Core/Log.h"

namespace Platform::Clipboard {

bool IsAvailable() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

bool SetText(const std::string& text) {
    if (!IsAvailable()) {
        Log::Warning("The clipboard is not available without a window.");
        return false;
    }
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning(std::string("Could not set the clipboard: ") + SDL_GetError());
        return false;
    }
    return true;
}

std::string GetText() {
    if (!IsAvailable()) {
        Log::Warning("The clipboard is not available without a window.");
        return {};
    }
    char* text = SDL_GetClipboardText();
    if (!text) return {};
    std::string result = text;
    // SDL hands over a buffer that the caller must release with SDL_free, so the text is copied
    // into result first.
    SDL_free(text);
    return result;
}

}  // namespace Platform::Clipboard
