#pragma once
#include <vector>
#include <glm/vec3.hpp>
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"

namespace Platform {
class LineRenderer;
}

namespace SplineGroup {

class SplineGroup;

// Shows one stroke's points on the node's line renderer, whole or up to a point.
class LineRendererController final : public Platform::Component {
public:
    Platform::LineRenderer* LineRenderer();

    // A copy is kept: a later rebuild of the group must not leave this line reading a freed list.
    void SetPoints(const std::vector<glm::vec3>& points);
    void UpdatePosition(int position);
    int GetCurrentPosition();
    int GetPointCount() const { return static_cast<int>(_points.size()); }
    std::vector<glm::vec3> GetPoints(int start, int count) const;
    glm::vec3 GetPoint(int position) const { return _points.at(position); }
    void Clear();

    // One line per stroke of the group: strokes before the position whole, the one holding it up to
    // it, later ones empty. A wholly passed stroke is only redrawn when it shows less than it should.
    // The lines a tracer or animator takes over, each cleared so that the layer starts empty.
    static std::vector<Platform::Ref<LineRendererController>> Claim(const std::vector<LineRendererController*>& lines);
    static void DrawToPosition(const SplineGroup& group, const std::vector<Platform::Ref<LineRendererController>>& lines, int position);

private:
    Platform::Ref<Platform::LineRenderer> _lineRendererCache;
    std::vector<glm::vec3> _points;
};

}  // namespace SplineGroup
