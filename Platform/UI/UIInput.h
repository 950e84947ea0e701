#pragma once
#include "Platform/Core/RectTransform.h"

namespace Platform {

// UI-level input the app shell reads, built on Input.
namespace UIInput {

// The Back key went down this frame: Escape, the phone's back button, or the mouse's back (X1) button.
bool GetBackKeyDown();

// The window's text input (soft keyboard, input method). Text fields switch it on while they are
// edited; typed text then arrives as TextInput events, a composition in progress as TextEditing.
void StartTextInput();
void StopTextInput();
bool IsTextInputActive();
// Where the input method shows its candidates, in screen pixels from the bottom-left.
void SetTextInputRect(const Rect& screenRect);

}  // namespace UIInput

}  // namespace Platform
