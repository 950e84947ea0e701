#pragma once
#include <vector>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Spline/SplineContainer.h"
#include "Platform/UI/UILineRenderer.h"

namespace MyProject::ThemeWorkStageSelect {

// Where the path meets the page: points 0 to 9 are the stage buttons, 10 and above the stamp.
class ThemeWorkStageButtonCircles final : public Sorvel::CacheableBehaviour {
public:
    // World position; a point without its node is the origin.
    glm::vec3 operator[](int index) const;

private:
    std::vector<Platform::Ref<Platform::RectTransform>> m_circles;
    Platform::Ref<Platform::RectTransform> m_stamp;

public:
    PLATFORM_FIELDS(ThemeWorkStageButtonCircles, m_circles, m_stamp)
};

// One path segment: the layout's curve from point m_index to the next, its ends moved onto the buttons
// as they stand, sampled into the segment's line.
class SplineToLineRenderer final : public Platform::Component {
public:
    static constexpr int POINT_COUNT = 64;

    void Rebuild();
    // The line's points: the curve at POINT_COUNT evenly spaced places, both ends included, in the line's
    // own space. Fewer than two knots are made two, so a layout without a curve is a straight path.
    static std::vector<glm::vec2> Sample(Platform::Spline& spline, glm::vec3 from, glm::vec3 to);

private:
    bool m_isRebuilding = false;
    Platform::Ref<Platform::SplineContainer> m_splineContainer;
    Platform::Ref<Platform::UILineRenderer> m_lineRenderer;
    Platform::Ref<ThemeWorkStageButtonCircles> m_circles;
    int m_index = 0;

public:
    PLATFORM_FIELDS(SplineToLineRenderer, m_splineContainer, m_lineRenderer, m_circles, m_index)
};

// The page's segments, rebuilt in order at every page setup; scrolling moves them with the map content.
class SplineToLineRenderers final : public Sorvel::CacheableBehaviour {
public:
    void Rebuild();

private:
    std::vector<Platform::Ref<SplineToLineRenderer>> m_components;

public:
    PLATFORM_FIELDS(SplineToLineRenderers, m_components)
};

}  // namespace MyProject::ThemeWorkStageSelect
