#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Ref.h"

namespace Platform {
class Camera;
}

namespace MyProject {

// The work camera and the work rectangle in world units (x, y the centre; width, height the size),
// asked for anew on every read.
class WorkArea final {
public:
    WorkArea(Platform::Camera* camera, std::function<Platform::Rect()> onGetRect);

    Platform::Camera* Camera() const;
    Platform::Rect Rect() const { return m_onGetRect ? m_onGetRect() : Platform::Rect{}; }

private:
    Platform::Ref<Platform::Camera> m_camera;
    std::function<Platform::Rect()> m_onGetRect;
};

class WorkAreaExtensionMethods final {
public:
    WorkAreaExtensionMethods() = delete;
    // The world point under screenPoint (main camera), clamped so that an object of that size centred
    // on it stays wholly inside the work area.
    static glm::vec2 GetTouchPosition(const WorkArea& workArea, glm::vec2 screenPoint, glm::vec2 size);
    static glm::vec2 GetTouchPosition(const WorkArea& workArea, glm::vec2 screenPoint, float size) {
        return GetTouchPosition(workArea, screenPoint, glm::vec2(size, size));
    }
};

}  // namespace MyProject
