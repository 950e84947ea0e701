#include "Base/Scripts/MyProject.MojiDevTool/HandwritingRecognitionMatching.h"

#include <limits>

#include "Base/Scripts/MyProject.MojiDevTool/Data/WorkHandwritingRecognitionPatternData.h"
#include "Base/Scripts/MyProject.MojiDevTool/Jobs/NonLinearNormalizerJob.h"
#include "Base/Scripts/MyProject.MojiDevTool/Jobs/StrokeDataLinearNormalizeJob.h"
#include "Base/Scripts/MyProject.MojiDevTool/Jobs/StrokeDataMakeFeaturePointsArrayJob.h"
#include "Base/Scripts/MyProject.MojiDevTool/PointMatch/PointMatch.h"

namespace MyProject::HandwritingRecognition {

using namespace MojiDevTool;

std::vector<FeaturePoint> HandwritingRecognitionMatching::Normalize(std::span<const StrokePoint> strokeData) {
    const std::vector<StrokePoint> normalized = StrokeDataLinearNormalizeJob::Run(strokeData);
    const std::vector<FeaturePoint> featurePoints = StrokeDataMakeFeaturePointsArrayJob::Run(normalized, kDistance1, kDistance2);
    return NonLinearNormalizerJob::Run(featurePoints, kGridLength);
}

HandwritingRecognitionResultData HandwritingRecognitionMatching::Play(const std::string& character, std::span<const StrokePoint> strokeData,
                                                                       std::span<const DrawNumber::WorkHandwritingRecognitionPatternData> patternDatas) {
    if (strokeData.empty()) return HandwritingRecognitionResultData(HandwritingRecognitionResultType::SUCCESS, std::string());

    const std::vector<FeaturePoint> drawing = Normalize(strokeData);

    const DrawNumber::WorkHandwritingRecognitionPatternData* best = nullptr;
    double bestScore = std::numeric_limits<double>::max();
    auto bestType = HandwritingRecognitionResultType::NONE;
    for (const DrawNumber::WorkHandwritingRecognitionPatternData& candidate : patternDatas) {
        const std::vector<FeaturePoint> reference = candidate.JsonFeaturePoints().ToFeaturePoints();
        const double score = PointMatch::startMatching(drawing, reference).score;
        // NaN fails the comparison; on a tie the earlier candidate stays.
        if (score < bestScore) {
            best = &candidate;
            bestScore = score;
            bestType = candidate.Master().ResultType();
        }
    }

    if (!best) return HandwritingRecognitionResultData(HandwritingRecognitionResultType::ERROR_MATCHING, std::nullopt);
    const std::string& closest = best->Master().Character();
    if (closest != character) return HandwritingRecognitionResultData(HandwritingRecognitionResultType::ERROR_MATCHING, closest);
    if (bestScore < kThreshold) return HandwritingRecognitionResultData(bestType, closest);
    return HandwritingRecognitionResultData(HandwritingRecognitionResultType::ERROR_MATCHING, closest);
}

}  // namespace MyProject::HandwritingRecognition
