#pragma once
#include <string>
#include <vector>
#include <glm/vec3.hpp>
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Spline/SplineContainer.h"

namespace SplineGroup {

// The strokes of a traceable figure, one spline container per stroke in stroke order, sampled into
// point lists. A position is an index into all point lists laid end to end; a step is a stroke's
// number from 1. Points are in the group node's local frame times its local scale.
class SplineGroup : public Platform::Component {
public:
    std::vector<Platform::Ref<Platform::SplineContainer>> splineContainers;

    // Resamples every stroke at most segmentLength apart, both ends exact.
    virtual void Rebuild(float segmentLength);

    int TotalPoints() const;
    int TotalPointsUntilSpline(int splineIndex) const;
    int TotalPointsUntilEndOfSpline(int position) const;
    int TotalSegments() const;
    int NumberOfSplines() const { return static_cast<int>(splineContainers.size()); }
    float CalculateTotalLength() const;
    // Total length over total segments; 1 for a group without segments.
    float SegmentAverageLength() const;
    std::vector<std::vector<glm::vec3>>& PointsList() { return _pointsList; }
    const std::vector<std::vector<glm::vec3>>& PointsList() const { return _pointsList; }
    glm::vec3 GetPoint(int position) const;
    std::vector<glm::vec3> GetPointsInSpline(int position, int count) const;
    bool IsEndOfSpline(int position) const;
    glm::vec3 GetEndPointOfStep(int step) const;
    int GetStep(int position) const;
    bool IsNearlyEndOfSpline(int position, int margin) const;
    bool IsEndOfAllSpline(int position) const { return TotalPoints() == position + 1; }
    // Radians; at a stroke's last point, the direction of its last segment.
    float GetAngle(int position) const;
    // The strokes as paint-record lines, centred in the unit square with the aspect kept.
    std::string MakeStrokeData() const;
    void RemoveSplineContainers(int count);

private:
    // The stroke holding the position and the index inside it; false beyond the last stroke.
    bool Locate(int position, int& stroke, int& index) const;

    std::vector<std::vector<glm::vec3>> _pointsList;
    PLATFORM_FIELDS(SplineGroup, splineContainers)
};

}  // namespace SplineGroup
