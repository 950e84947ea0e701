/*
 * Samples splines into one point list per stroke and answers queries about them. A position counts
 * points across all strokes from 0, and Locate turns it into a stroke and an index within it.
 * Rebuild has to run before the point queries and again after the containers change, since those
 * queries read only the sampled lists. The length calculation reads the containers themselves.
 */
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroup.h"

#include <algorithm>
#include <cmath>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextForm.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Spline/SplineContainer.h"

namespace SplineGroup {

PLATFORM_REGISTER_COMPONENT(SplineGroup, SplineGroup);

void SplineGroup::Rebuild(float segmentLength) {
    _pointsList.clear();
    Platform::Node* node = GetNode();
    const glm::vec3 scale = node->LocalScale();
    for (const auto& ref : splineContainers) {
        const Platform::SplineContainer* container = ref.Get();
        // A missing container still adds an empty list, so that stroke numbers keep matching
        // container indices.
        std::vector<glm::vec3> points;
        if (container) {
            const float length = container->CalculateLength();
            // segmentLength must be above zero. Length 10 with segmentLength 3 rounds up to 4
            // segments, hence 5 points with both ends included; even a spline of zero length gets
            // one segment.
            const int n = std::max(1, static_cast<int>(std::ceil(length / segmentLength)));
            points.reserve(n + 1);
            for (int i = 0; i <= n; ++i) {
                const glm::vec3 world = container->EvaluatePosition(static_cast<float>(i) / static_cast<float>(n));
                // Multiplying by the local scale puts back the node's own scaling, which the
                // inverse transform takes out.
                points.push_back(node->InverseTransformPoint(world) * scale);
            }
        }
        _pointsList.push_back(std::move(points));
    }
}

int SplineGroup::TotalPoints() const {
    int total = 0;
    for (const auto& points : _pointsList) total += static_cast<int>(points.size());
    return total;
}

// The given stroke is counted in: with strokes of 5 and 3 points, index 0 gives 5, index 1 gives 8
// and -1 gives 0.
int SplineGroup::TotalPointsUntilSpline(int splineIndex) const {
    if (splineIndex > NumberOfSplines() - 1) return TotalPoints();
    int total = 0;
    for (int i = 0; i <= splineIndex && i < static_cast<int>(_pointsList.size()); ++i) total += static_cast<int>(_pointsList[i].size());
    return total;
}

int SplineGroup::TotalPointsUntilEndOfSpline(int position) const {
    int stroke = 0, index = 0;
    if (!Locate(position, stroke, index)) return TotalPoints();
    // position - index is where the stroke starts. With strokes of 5 and 3 points, position 6 has
    // index 1, so the result is 6 - 1 + 3 = 8, one past the stroke's last point.
    return position - index + static_cast<int>(_pointsList[stroke].size());
}

int SplineGroup::TotalSegments() const {
    int total = 0;
    for (const auto& points : _pointsList) total += static_cast<int>(points.size()) - 1;
    return total;
}

float SplineGroup::CalculateTotalLength() const {
    float total = 0;
    for (const auto& ref : splineContainers)
        if (const auto* container = ref.Get()) total += container->CalculateLength();
    return total;
}

float SplineGroup::SegmentAverageLength() const {
    const int segments = TotalSegments();
    // The fallback of 1 avoids a division by zero when there are no segments.
    return segments > 0 ? CalculateTotalLength() / static_cast<float>(segments) : 1.0f;
}

// Takes each stroke's size off the position until the rest fits: with strokes of 5 and 3 points,
// position 6 is stroke 1, index 1. Empty strokes are passed over. When it returns false, stroke
// and index are left untouched.
bool SplineGroup::Locate(int position, int& stroke, int& index) const {
    if (position < 0) return false;
    int rest = position;
    for (int k = 0; k < static_cast<int>(_pointsList.size()); ++k) {
        const int size = static_cast<int>(_pointsList[k].size());
        if (rest < size) {
            stroke = k;
            index = rest;
            return true;
        }
        rest -= size;
    }
    return false;
}

glm::vec3 SplineGroup::GetPoint(int position) const {
    int stroke = 0, index = 0;
    if (Locate(position, stroke, index)) return _pointsList[stroke][index];
    // For a position that Locate refuses, the last point of the last stroke that has points stands
    // in, or the origin when there is none.
    for (auto it = _pointsList.rbegin(); it != _pointsList.rend(); ++it)
        if (!it->empty()) return it->back();
    return glm::vec3(0.0f);
}

std::vector<glm::vec3> SplineGroup::GetPointsInSpline(int position, int count) const {
    int stroke = 0, index = 0;
    if (!Locate(position, stroke, index) || count <= 0) return {};
    const auto& points = _pointsList[stroke];
    // The range stops at the end of its stroke and never runs on into the next.
    const int end = std::min(static_cast<int>(points.size()), index + count);
    return {points.begin() + index, points.begin() + end};
}

bool SplineGroup::IsEndOfSpline(int position) const { return IsNearlyEndOfSpline(position, 0); }

// step is 1-based: with strokes of 5 and 3 points, step 2 asks for stroke 1, whose points end at
// 8, so it reads position 7.
glm::vec3 SplineGroup::GetEndPointOfStep(int step) const { return GetPoint(TotalPointsUntilSpline(step - 1) - 1); }

int SplineGroup::GetStep(int position) const {
    int stroke = 0, index = 0;
    // A position outside the points gives one more than the last step number.
    if (!Locate(position, stroke, index)) return static_cast<int>(_pointsList.size()) + 1;
    return stroke + 1;
}

bool SplineGroup::IsNearlyEndOfSpline(int position, int margin) const {
    int stroke = 0, index = 0;
    if (!Locate(position, stroke, index)) return false;
    // margin widens the end backwards: in a stroke of 5 points, margin 0 accepts only index 4, and
    // margin 1 accepts 3 as well.
    return index >= static_cast<int>(_pointsList[stroke].size()) - 1 - margin;
}

float SplineGroup::GetAngle(int position) const {
    if (TotalPoints() <= 1) return 0.0f;
    // After a stroke's last point comes the start of another stroke, and the jump between them is
    // no drawing direction. Stepping back keeps the pair inside one stroke: with strokes of 5 and
    // 3 points, position 4 uses points 3 and 4. The angle is in radians.
    int at = position;
    while (at > 0 && IsEndOfSpline(at)) --at;
    const glm::vec3 from = GetPoint(at);
    const glm::vec3 to = GetPoint(at + 1);
    return std::atan2(to.y - from.y, to.x - from.x);
}

std::string SplineGroup::MakeStrokeData() const {
    if (_pointsList.empty()) return {};
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (const auto& points : _pointsList) {
        for (const glm::vec3& p : points) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
    }
    const float width = maxX - minX;
    const float height = maxY - minY;
    // Both axes are divided by the longer side, which keeps the proportions, and the shorter side
    // is centred. Width 2 and height 4 give x from 0.25 to 0.75 and y from 0 to 1.
    const float size = std::max(width, height);
    std::string out;
    int number = 0;
    for (int stroke = 0; stroke < static_cast<int>(_pointsList.size()); ++stroke) {
        const auto& points = _pointsList[stroke];
        for (int i = 0; i < static_cast<int>(points.size()); ++i) {
            // 1 marks a stroke's first point, 3 its last and 2 those between; a stroke of one
            // point gets 1.
            const int type = i == 0 ? 1 : (i == static_cast<int>(points.size()) - 1 ? 3 : 2);
            // A single point has no extent: it sits in the middle of the square.
            const float x = size > 0 ? ((size - width) / 2 + (points[i].x - minX)) / size : 0.5f;
            const float y = size > 0 ? ((size - height) / 2 + (points[i].y - minY)) / size : 0.5f;
            if (!out.empty()) out += '\n';
            // number runs on across strokes, while the stroke column starts at 0 and tells them
            // apart.
            out += std::to_string(number++) + ',' + std::to_string(type) + ',' + std::to_string(stroke) + ',' + Sorvel::TextForm::OfFloat(x) + ',' +
                   Sorvel::TextForm::OfFloat(y);
        }
    }
    return out;
}

// Drops containers from the end until count remain, taking a negative count as 0. The sampled
// points stay as they are until the next Rebuild.
void SplineGroup::RemoveSplineContainers(int count) {
    while (static_cast<int>(splineContainers.size()) > std::max(0, count)) splineContainers.pop_back();
}

}  // namespace SplineGroup
