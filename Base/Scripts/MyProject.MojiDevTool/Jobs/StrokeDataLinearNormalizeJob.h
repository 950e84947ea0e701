#pragma once
#include <span>
#include <vector>
#include "Base/Scripts/MyProject.MojiDevTool/Data/StrokePoint.h"

namespace MyProject::MojiDevTool {

// Scales a drawing uniformly so its longer side spans 0..1 and centres the shorter side on 0.5.
struct StrokeDataLinearNormalizeJob {
    std::span<const StrokePoint> points;
    std::vector<StrokePoint> result;

    void Execute();
    static std::vector<StrokePoint> Run(std::span<const StrokePoint> points);
};

}  // namespace MyProject::MojiDevTool
