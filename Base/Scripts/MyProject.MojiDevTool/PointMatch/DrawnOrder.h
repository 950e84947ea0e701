#pragma once
#include <optional>
#include <span>
#include <vector>
#include "Base/Scripts/MyProject.MojiDevTool/Data/FeaturePoint.h"

namespace MyProject::MojiDevTool::DrawnOrder {

// The strokes of a reference writing put in the order and the directions a drawing of as many strokes
// wrote them: each drawn stroke takes the reference stroke nearest to it (five points evenly along each),
// no stroke taken twice. Nothing when the counts differ or the drawing keeps the reference's own
// order and directions. Both in the normalised frame, strokes contiguous.
std::optional<std::vector<FeaturePoint>> Reorder(std::span<const FeaturePoint> drawing, std::span<const FeaturePoint> reference);

// The cheapest assignment of rows to columns of a square cost matrix (row-major): column of each row.
std::vector<int> CheapestAssignment(std::span<const double> costs, int size);

}  // namespace MyProject::MojiDevTool::DrawnOrder
