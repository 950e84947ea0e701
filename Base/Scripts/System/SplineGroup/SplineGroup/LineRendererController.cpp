/*
 * Draws a stroke by limiting how many of its stored points the node's line renderer shows.
 * SetPoints stores and shows them all, and UpdatePosition shows them up to an index.
 * DrawToPosition spreads one group-wide position over a list of such lines, one for each stroke.
 */
#include "Base/Scripts/System/SplineGroup/SplineGroup/LineRendererController.h"

#include <algorithm>
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroup.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/LineRenderer.h"

namespace SplineGroup {

PLATFORM_REGISTER_COMPONENT(LineRendererController, LineRendererController);

Platform::LineRenderer* LineRendererController::LineRenderer() {
    if (!_lineRendererCache) _lineRendererCache = GetNode()->GetComponent<Platform::LineRenderer>();
    return _lineRendererCache.Get();
}

void LineRendererController::SetPoints(const std::vector<glm::vec3>& points) {
    _points = points;
    // The last index shows the whole stroke; an empty list gives -1, which shows nothing.
    UpdatePosition(static_cast<int>(_points.size()) - 1);
}

void LineRendererController::UpdatePosition(int position) {
    Platform::LineRenderer* line = LineRenderer();
    if (!line) return;
    // position is an inclusive index, so the count is one higher: with 5 points, 2 shows 3 points,
    // 9 shows 5 and -1 shows none.
    const int count = std::clamp(position + 1, 0, static_cast<int>(_points.size()));
    line->SetPositionCount(count);
    line->SetPositions(_points);
}

// Gives the number of points shown, not an index: after UpdatePosition(2) on a longer stroke it is
// 3.
int LineRendererController::GetCurrentPosition() {
    Platform::LineRenderer* line = LineRenderer();
    return line ? line->positionCount() : 0;
}

std::vector<glm::vec3> LineRendererController::GetPoints(int start, int count) const {
    if (start < 0 || start >= static_cast<int>(_points.size()) || count <= 0) return {};
    // The range is cut at the last point: with 5 points, start 3 and count 4 give points 3 and 4.
    const int end = std::min(static_cast<int>(_points.size()), start + count);
    return {_points.begin() + start, _points.begin() + end};
}

void LineRendererController::Clear() {
    // The stored points stay, so a later UpdatePosition can show them again.
    if (Platform::LineRenderer* line = LineRenderer()) line->SetPositionCount(0);
}

std::vector<Platform::Ref<LineRendererController>> LineRendererController::Claim(const std::vector<LineRendererController*>& lines) {
    std::vector<Platform::Ref<LineRendererController>> claimed;
    for (LineRendererController* line : lines) {
        // Null entries are kept so that index k still means stroke k in DrawToPosition.
        claimed.emplace_back(line);
        if (line) line->Clear();
    }
    return claimed;
}

void LineRendererController::DrawToPosition(const SplineGroup& group, const std::vector<Platform::Ref<LineRendererController>>& lines, int position) {
    const auto& pointsList = group.PointsList();
    // Group-wide position of the current stroke's first point. With strokes of 4 and 3 points,
    // position 5 passes stroke 0 and is index 1 of stroke 1, which then shows two points.
    int first = 0;
    for (int k = 0; k < static_cast<int>(pointsList.size()); ++k) {
        const int size = static_cast<int>(pointsList[k].size());
        LineRendererController* line = k < static_cast<int>(lines.size()) ? lines[k].Get() : nullptr;
        const int r = position - first;
        if (line) {
            if (r < 0) line->UpdatePosition(0);
            else if (r < size) line->UpdatePosition(r);
            else if (line->GetCurrentPosition() < size - 1) line->UpdatePosition(size - 1);
        }
        // Advances even when the stroke has no line, or the later strokes would be drawn from the
        // wrong offset.
        first += size;
    }
}

}  // namespace SplineGroup
