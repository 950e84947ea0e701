#pragma once
#include <glm/vec2.hpp>
#include "Platform/App/InputEvents.h"

namespace Platform {

// A pointer event as the device layer makes it.
inline InputEvent Pointer(InputEvent::Type type, int id, glm::vec2 position, int button = 0) {
    InputEvent e;
    e.type = type;
    e.pointerId = id;
    e.position = position;
    e.button = button;
    return e;
}

}  // namespace Platform
