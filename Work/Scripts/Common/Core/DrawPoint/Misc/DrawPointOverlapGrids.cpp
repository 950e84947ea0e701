/*
 * Looks grids up in the fixed list of supported sizes and uses that place to pick a spacing or to
 * refuse a pair of stages. IndexOf is the one test of support, and the other functions turn its -1
 * into exceptions.
 */
#include "Work/Scripts/Common/Core/DrawPoint/Misc/DrawPointOverlapGrids.h"
#include <algorithm>
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Core/DrawPoint/Misc/DrawPointTask.h"

namespace MyProject::DrawPoint::DrawPointOverlapGrids {

int IndexOf(int width, int height) {
    // Width and height must match in this order: 2x3 gives 1, while 3x2 is not in the list and
    // gives -1.
    const auto it = std::find(kGrids.begin(), kGrids.end(), std::pair{width, height});
    return it == kGrids.end() ? -1 : static_cast<int>(it - kGrids.begin());
}

std::string Size(const DrawPointStageData& stage) { return std::to_string(stage.Width()) + "x" + std::to_string(stage.Height()); }

float Spacing(const std::array<float, kGrids.size()>& spacings, int width, int height) {
    const int index = IndexOf(width, height);
    if (index < 0) throw Platform::ArgumentOutOfRangeException("no dot spacing for a " + std::to_string(width) + "x" + std::to_string(height) + " grid");
    return spacings[static_cast<size_t>(index)];
}

std::pair<DrawPointStageData, DrawPointStageData> CheckedPair(int patternId1, int patternId2, const std::string& where) {
    DrawPointStageData first = DrawPointTask::CheckedStage(patternId1, where);
    DrawPointStageData second = DrawPointTask::CheckedStage(patternId2, where);
    // Testing the first grid is enough, because the next check lets the second through only at the
    // same size.
    if (IndexOf(first.Width(), first.Height()) < 0) throw Platform::InvalidOperationException(where + "a " + Size(first) + " grid the screen has no spacing for");
    if (first.Width() != second.Width() || first.Height() != second.Height())
        throw Platform::InvalidOperationException(where + "stages on a " + Size(first) + " and a " + Size(second) + " grid");
    return {std::move(first), std::move(second)};
}

}  // namespace MyProject::DrawPoint::DrawPointOverlapGrids
