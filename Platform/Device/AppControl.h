#pragma once
#include <string>
#include <string_view>

namespace Platform {

// The app's own say over its run, through the running engine. Without an engine these do nothing.
namespace AppControl {
// Ends the app after the current frame; the reason is what the end's log line gives (the first one stands).
void Quit(std::string_view reason = {});
// The reason of the Quit asked for on the running engine; empty when none gave one.
std::string QuitReason();
bool IsQuitRequested();
void SetTargetFrameRate(int framesPerSecond);
int TargetFrameRate();
}  // namespace AppControl

}  // namespace Platform
