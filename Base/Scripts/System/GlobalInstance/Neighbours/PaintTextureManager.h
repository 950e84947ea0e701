#pragma once
#include <functional>

namespace MyProject {

// The shared paint texture of the handwriting canvas, as far as the global instance sees it: the
// canvas registers how to release it, and the global instance releases it when it goes.
class PaintTextureManager final {
public:
    PaintTextureManager() = delete;

    static std::function<void()> OnDispose;
    // Runs the release once; nothing when no texture was registered.
    static void Dispose() {
        auto release = std::move(OnDispose);
        OnDispose = nullptr;
        if (release) release();
    }
};

}  // namespace MyProject
