#pragma once
#include <functional>
#include <string>

namespace Platform::StartFailure {

// A start that ends before any window (the data folder cannot be locked) tells why: the log always
// holds the reason, and a message box shows it too when there is a display, since a parent who starts
// the app from the desktop sees no log. A headless run, or one on the offscreen or dummy video driver,
// has nobody to see a box and keeps to the log. The exit code is the caller's.

// The title and text of a box; true when it was shown.
using Box = std::function<bool(const std::string& title, const std::string& text)>;
// The value of an environment variable, or null.
using Environment = std::function<const char*(const char* name)>;

// SDL's own error box (it needs no SDL_Init).
bool SdlBox(const std::string& title, const std::string& text);
bool HasDisplay(bool headless, const Environment& environment);

// Logs the reason as an error and shows it in the box when there is a display; true when a box showed it.
bool Tell(const std::string& reason, bool headless, const Environment& environment, const Box& box = SdlBox);

}  // namespace Platform::StartFailure
