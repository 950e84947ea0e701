/*
 * Holds one process-wide pixel size, which starts at the default, takes whatever SetSize passes
 * and returns to the default through ResetSize.
 */
#include "Platform/Render/Screen.h"

namespace Platform::Screen {

namespace {
constexpr int kDefaultWidth = 1920;
constexpr int kDefaultHeight = 1080;
int g_width = kDefaultWidth;
int g_height = kDefaultHeight;
}  // namespace

int width() { return g_width; }
int height() { return g_height; }

void SetSize(int w, int h) {
    g_width = w;
    g_height = h;
}

void ResetSize() { SetSize(kDefaultWidth, kDefaultHeight); }

}  // namespace Platform::Screen
