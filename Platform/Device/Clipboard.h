#pragma once
#include <string>

namespace Platform {

// The system clipboard. It needs the video subsystem (a window); without one, calls do nothing but warn.
namespace Clipboard {
bool SetText(const std::string& text);
// Empty when the clipboard holds no text or is not available.
std::string GetText();
bool IsAvailable();
}  // namespace Clipboard

}  // namespace Platform
