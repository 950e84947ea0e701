#pragma once

namespace Platform {

// The app's own say over its run, through the running engine. Without an engine these do nothing.
namespace AppControl {
// Ends the app after the current frame.
void Quit();
bool IsQuitRequested();
void SetTargetFrameRate(int framesPerSecond);
int TargetFrameRate();
}  // namespace AppControl

}  // namespace Platform
