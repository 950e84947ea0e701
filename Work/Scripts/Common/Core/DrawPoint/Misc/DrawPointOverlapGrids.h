#pragma once
#include <array>
#include <string>
#include <utility>
#include "Work/Scripts/Common/Core/DrawPoint/Stage/DrawPointStageData.h"

namespace MyProject::DrawPoint::DrawPointOverlapGrids {

// The grids an overlap screen lays out, as (Width, Height); its spacings come in this order.
inline constexpr std::array<std::pair<int, int>, 5> kGrids{{{2, 2}, {2, 3}, {3, 3}, {3, 4}, {4, 4}}};

// The grid's place in kGrids, or -1.
int IndexOf(int width, int height);
std::string Size(const DrawPointStageData& stage);
// The spacing of the stage's grid among spacings (in kGrids order); ArgumentOutOfRangeException for a grid without one.
float Spacing(const std::array<float, kGrids.size()>& spacings, int width, int height);

// The two stage files of an overlap pattern, read and checked: InvalidOperationException starting with
// `where` for a file missing or unplayable, a grid without a spacing, or two grids of different sizes.
std::pair<DrawPointStageData, DrawPointStageData> CheckedPair(int patternId1, int patternId2, const std::string& where);

}  // namespace MyProject::DrawPoint::DrawPointOverlapGrids
