/*
 * Builds the time text for the digital clocks.
 */
#include "Work/Scripts/Common/Common/Component/ClockButton/Internal/ClockSpriteRendererBase.h"
#include <cstdio>

namespace MyProject {

std::string ClockSpriteRendererBase::DigitalText(int hour, int minute) {
    // Two ints of at most 11 characters, the colon and the terminator need 24 bytes.
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d", hour, minute);
    return text;
}

}  // namespace MyProject
