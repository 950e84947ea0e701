/*
 * Tests the length of guide lines, adds them to a spline container and hides them again. Traceable
 * and TooShort share one limit, so the message names the length that was tested.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/CutSprite/Scripts/Common/CutSpriteLines.h"

#include <cstdio>
#include <glm/geometric.hpp>
#include "Platform/Core/Node.h"
#include "Platform/Spline/SplineContainer.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CutSprite/Scripts/Common/DashTemplate.h"

namespace MyProject::CutSprite::CutSpriteLines {

// A line of exactly the limit passes: (0, 0) to (0.5, 0) is traceable.
bool Traceable(glm::vec2 start, glm::vec2 end) { return glm::length(end - start) >= kShortestLine; }

std::string TooShort(glm::vec2 start, glm::vec2 end) {
    char text[160];
    // Five %g numbers of at most 12 characters and the fixed words come to about 100, within the
    // buffer.
    std::snprintf(text, sizeof text, "the line (%g, %g) to (%g, %g) is shorter than %g", start.x, start.y, end.x, end.y, kShortestLine);
    return text;
}

void Append(Platform::SplineContainer& container, glm::vec2 start, glm::vec2 end) {
    // The first call makes the spline; later calls add to it, so two lines leave four knots in one
    // spline.
    Platform::Spline& spline = container.Splines().empty() ? container.AddSpline() : container.spline();
    spline.Add(Platform::BezierKnot(glm::vec3(start, 0.0f)));
    spline.Add(Platform::BezierKnot(glm::vec3(end, 0.0f)));
}

void HideGuide(const Platform::Component* renderer) {
    if (!renderer) return;
    Platform::Node* node = renderer->GetNode();
    TweenFadeOutOneShotExtensionMethods::Play(node->GetComponentsInChildren<TweenFadeOutOneShot>());
    for (DashTemplate* dash : node->GetComponentsInChildren<DashTemplate>()) dash->GetNode()->SetActive(false);
}

}  // namespace MyProject::CutSprite::CutSpriteLines
