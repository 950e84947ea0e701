#pragma once
#include <glm/vec2.hpp>
#include "Platform/Core/RectTransform.h"

namespace MyProject {

class IWorkMixScene;

// How the finger-following movers of the rocket works take a drag and glide after it.
namespace FingerFollow {

// Kept this far inside the work area's edges.
inline constexpr float MARGIN = 0.75f;
inline constexpr float SMOOTH_TIME = 0.05f;
inline constexpr float MAX_SPEED = 30.0f;

// A drag counts unless taps are blocked or the finger is over the header; a counted drag stops the
// title voice (without the stop signal).
bool AcceptDrag(IWorkMixScene* workMixScene);

// One frame's glide from `from` towards the target kept MARGIN inside the work area: critically
// damped, never faster than MAX_SPEED.
glm::vec2 Step(const Platform::Rect& workArea, glm::vec2 from, glm::vec2 target, glm::vec2& velocity, float deltaTime);

}  // namespace FingerFollow
}  // namespace MyProject
