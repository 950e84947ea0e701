#pragma once
#include <string>
#include <glm/vec2.hpp>

namespace Platform {
class Component;
class SplineContainer;
}  // namespace Platform

// The guide lines both cutting works lay and take away.
namespace MyProject::CutSprite::CutSpriteLines {

// Shorter than this a line is gone under the finger before the child can follow it.
inline constexpr float kShortestLine = 0.5f;
bool Traceable(glm::vec2 start, glm::vec2 end);
std::string TooShort(glm::vec2 start, glm::vec2 end);

// Start and end as two knots (z 0, no tangents) at the end of the container's spline.
void Append(Platform::SplineContainer& container, glm::vec2 start, glm::vec2 end);

// Fades out every TweenFadeOutOneShot under the renderer and switches off every DashTemplate there.
void HideGuide(const Platform::Component* renderer);

}  // namespace MyProject::CutSprite::CutSpriteLines
