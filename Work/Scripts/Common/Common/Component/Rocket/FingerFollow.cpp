/*
 * Decides whether a drag counts and computes one frame of movement after it. No state is kept
 * here: the caller owns the velocity and must pass the same variable each frame, or the glide
 * loses its momentum. Step first pulls the target inside the work area, then hands it to the
 * damping.
 */
#include "Work/Scripts/Common/Common/Component/Rocket/FingerFollow.h"
#include <algorithm>
#include <glm/geometric.hpp>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/Button/UISmoothButtonAnimation.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"

namespace MyProject::FingerFollow {

namespace {
// The critically damped step, its pull limited so that the mover never goes faster than maxSpeed.
glm::vec2 SmoothDamp(glm::vec2 current, glm::vec2 target, glm::vec2& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    const float maxChange = maxSpeed * smoothTime;
    const glm::vec2 change = current - target;
    const float length = glm::length(change);
    // With the speed 30 and smooth time 0.05 that Step passes, maxChange is 1.5, so a target 6
    // units away is treated as one 1.5 away in the same direction.
    if (length > maxChange) target = current - change / length * maxChange;
    glm::vec3 velocity3(velocity, 0.0f);
    const glm::vec3 next = UISmoothButtonAnimation::SmoothDamp({current, 0.0f}, {target, 0.0f}, velocity3, smoothTime, deltaTime);
    velocity = {velocity3.x, velocity3.y};
    return {next.x, next.y};
}
}  // namespace

bool AcceptDrag(IWorkMixScene* workMixScene) {
    if (TapBlocker::IsBlock()) return false;
    if (workMixScene && IWorkMixSceneExtensionMethods::IsPointerOverNode(*workMixScene)) return false;
    // Comes after both refusals, so a rejected drag leaves the voice running.
    if (workMixScene) IWorkMixSceneExtensionMethods::StopSpeechTitleText(*workMixScene);
    return true;
}

glm::vec2 Step(const Platform::Rect& workArea, glm::vec2 from, glm::vec2 target, glm::vec2& velocity, float deltaTime) {
    // The rect's x and y are used as its centre. A width of 10 gives 4.25 to either side; a width
    // under 1.5 gives 0, which holds the mover on the centre line and keeps the clamp bounds in
    // order.
    const float halfWidth = std::max(0.0f, workArea.width / 2 - MARGIN);
    const float halfHeight = std::max(0.0f, workArea.height / 2 - MARGIN);
    const glm::vec2 inside{std::clamp(target.x, workArea.x - halfWidth, workArea.x + halfWidth),
                           std::clamp(target.y, workArea.y - halfHeight, workArea.y + halfHeight)};
    return SmoothDamp(from, inside, velocity, SMOOTH_TIME, MAX_SPEED, deltaTime);
}

}  // namespace MyProject::FingerFollow
