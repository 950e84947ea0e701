#pragma once
#include <span>
#include <vector>
#include "Base/Scripts/MyProject.MojiDevTool/Data/FeaturePoint.h"
#include "Base/Scripts/MyProject.MojiDevTool/Data/StrokePoint.h"

namespace MyProject::MojiDevTool {

// Reduces every stroke of a normalised drawing to its ends and, recursively, the samples farthest
// from the chord between kept points: chords longer than distance1 are always split, shorter ones
// only while a sample lies distance2 or more off them.
struct StrokeDataMakeFeaturePointsArrayJob {
    std::span<const StrokePoint> points;
    double distance1 = 0.0;
    double distance2 = 0.0;
    std::vector<FeaturePoint> result;

    void Execute();
    // points must hold at least one sample.
    static std::vector<FeaturePoint> Run(std::span<const StrokePoint> points, double distance1, double distance2);
};

}  // namespace MyProject::MojiDevTool
