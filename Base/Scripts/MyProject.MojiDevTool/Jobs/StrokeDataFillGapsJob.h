#pragma once
#include <span>
#include <vector>
#include "Base/Scripts/MyProject.MojiDevTool/Data/StrokePoint.h"

namespace MyProject::MojiDevTool {

// Puts evenly spaced samples into every gap of a stroke longer than spacing, so that a stroke drawn
// fast, and so caught in two or three samples, offers the feature-point search the places a slowly
// drawn one does. Strokes stay apart; a stroke sampled densely enough comes back as it was.
struct StrokeDataFillGapsJob {
    static std::vector<StrokePoint> Run(std::span<const StrokePoint> points, double spacing);
};

}  // namespace MyProject::MojiDevTool
