#pragma once
#include <span>
#include <vector>
#include "Base/Scripts/MyProject.MojiDevTool/Data/FeaturePoint.h"

namespace MyProject::MojiDevTool {

// Evens out stroke density: rasterises the feature-point polylines into a length x length image,
// counts the strokes each column and row crosses, and remaps every coordinate through the cumulative
// count, so crowded columns and rows get more room. Angles are kept as measured before.
struct NonLinearNormalizerJob {
    std::span<const FeaturePoint> featurePointsArray;
    int length = 32;
    std::vector<FeaturePoint> normalizedPointsArray;

    void Execute();
    // Positions must lie in the unit square and stroke numbers run from 0: the first missing number
    // ends the result.
    static std::vector<FeaturePoint> Run(std::span<const FeaturePoint> featurePoints, int length);
};

}  // namespace MyProject::MojiDevTool
