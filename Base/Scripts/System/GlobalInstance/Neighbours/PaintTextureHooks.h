#pragma once
#include <functional>
#include "Platform/Core/EngineLocal.h"

namespace MyProject {

// What the global instance releases of the handwriting canvas when it goes: the shared paint texture.
// Installed by the canvas's texture manager when it makes the texture.
class PaintTextureHooks final {
public:
    PaintTextureHooks() = delete;

    // Forgets and destroys the shared paint texture.
    static Platform::EngineLocal<std::function<void()>> OnDispose;
};

}  // namespace MyProject
