#include "Platform/UI/UIInput.h"

#include <cmath>
#include <SDL2/SDL.h>
#include "Platform/App/Input.h"
#include "Platform/Render/Screen.h"

namespace Platform::UIInput {

namespace {
// The mouse's X1 button: the app numbers buttons from 0 (SDL's button - 1).
constexpr int kMouseBackButton = SDL_BUTTON_X1 - 1;
bool g_active = false;

bool HasVideo() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }
}  // namespace

bool GetBackKeyDown() { return Input::GetKeyDown(KeyCode::Escape) || Input::GetMouseButtonDown(kMouseBackButton); }

void StartTextInput() {
    g_active = true;
    if (HasVideo()) SDL_StartTextInput();
}

void StopTextInput() {
    g_active = false;
    if (HasVideo()) SDL_StopTextInput();
}

bool IsTextInputActive() { return g_active; }

void SetTextInputRect(const Rect& r) {
    if (!HasVideo()) return;
    // SDL counts window points from the top-left.
    SDL_Rect rect{static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(Screen::height() - r.yMax())),
                  static_cast<int>(std::lround(r.width)), static_cast<int>(std::lround(r.height))};
    SDL_SetTextInputRect(&rect);
}

}  // namespace Platform::UIInput
