#include "Base/Scripts/MyProject.MojiDevTool/Tool/HandwritingPatternMaker.h"

#include <cmath>

#include "Base/Scripts/MyProject.MojiDevTool/HandwritingRecognitionMatching.h"
#include "Base/Scripts/MyProject.MojiDevTool/PointMatch/PointMatch.h"

namespace MyProject::MojiDevTool::HandwritingPatternMaker {

using HandwritingRecognition::HandwritingRecognitionMatching;

std::vector<StrokePoint> ReversedOrder(const ReferenceStrokeData& data) {
    ReferenceStrokeData reversed = data;
    reversed.strokes.assign(data.strokes.rbegin(), data.strokes.rend());
    return reversed.ToDrawing();
}

std::vector<StrokePoint> Mirrored(const ReferenceStrokeData& data) {
    std::vector<StrokePoint> drawing = data.ToDrawing();
    for (StrokePoint& p : drawing) p.point.x = 1.0 - p.point.x;
    return drawing;
}

std::vector<Pattern> MakePatterns(const ReferenceStrokeData& data) {
    const std::vector<FeaturePoint> right = HandwritingRecognitionMatching::Normalize(data.ToDrawing());
    std::vector<Pattern> patterns;
    patterns.push_back({data.character, data.codePoint + "_success", "SUCCESS", JsonFeaturePoints(right)});
    auto addWrong = [&](const std::vector<StrokePoint>& drawing, const char* suffix, const char* result) {
        const std::vector<FeaturePoint> wrong = HandwritingRecognitionMatching::Normalize(drawing);
        if (!(PointMatch::startMatching(wrong, right).score >= HandwritingRecognitionMatching::kThreshold)) return;
        patterns.push_back({data.character, data.codePoint + suffix, result, JsonFeaturePoints(wrong)});
    };
    if (data.strokes.size() >= 2) addWrong(ReversedOrder(data), "_error_order", "ERROR_ORDER");
    addWrong(Mirrored(data), "_error_mirror", "ERROR_MIRROR");
    return patterns;
}

}  // namespace MyProject::MojiDevTool::HandwritingPatternMaker
