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

namespace {

HandwritingRecognitionResultData Judge(const std::string& character, std::span<const StrokePoint> strokeData,
                                       std::span<const DrawNumber::WorkHandwritingRecognitionPatternData> patternDatas,
                                       HandwritingRecognitionMatching::ResultData* listing) {
    if (strokeData.empty()) return HandwritingRecognitionResultData(HandwritingRecognitionResultType::SUCCESS, std::string());

    const std::vector<FeaturePoint> drawing = HandwritingRecognitionMatching::Normalize(strokeData);

    const DrawNumber::WorkHandwritingRecognitionPatternData* best = nullptr;
    double bestScore = std::numeric_limits<double>::max();
    auto bestType = HandwritingRecognitionResultType::NONE;
    for (const DrawNumber::WorkHandwritingRecognitionPatternData& candidate : patternDatas) {
        const std::vector<FeaturePoint> reference = candidate.JsonFeaturePoints().ToFeaturePoints();
        const double score = PointMatch::startMatching(drawing, reference).score;
        if (listing) listing->m_datas.push_back({candidate.Master().Character(), score});
        // NaN fails the comparison; on a tie the earlier candidate stays.
        if (score < bestScore) {
            best = &candidate;
            bestScore = score;
            bestType = candidate.Master().ResultType();
        }
    }

    if (listing) listing->m_minScore = bestScore;
    if (!best) return HandwritingRecognitionResultData(HandwritingRecognitionResultType::ERROR_MATCHING, std::nullopt);
    const std::string& closest = best->Master().Character();
    if (closest != character) return HandwritingRecognitionResultData(HandwritingRecognitionResultType::ERROR_MATCHING, closest);
    if (bestScore < HandwritingRecognitionMatching::kThreshold) return HandwritingRecognitionResultData(bestType, closest);
    return HandwritingRecognitionResultData(HandwritingRecognitionResultType::ERROR_MATCHING, closest);
}

}  // namespace

HandwritingRecognitionResultData HandwritingRecognitionMatching::Play(const std::string& character, std::span<const StrokePoint> strokeData,
                                                                       std::span<const DrawNumber::WorkHandwritingRecognitionPatternData> patternDatas) {
    return Judge(character, strokeData, patternDatas, nullptr);
}

HandwritingRecognitionResultData HandwritingRecognitionMatching::Play(const std::string& character, std::span<const StrokePoint> strokeData,
                                                                       std::span<const DrawNumber::WorkHandwritingRecognitionPatternData> patternDatas,
                                                                       ResultData& listing) {
    listing = ResultData{};
    listing.m_threshold = kThreshold;
    HandwritingRecognitionResultData result = Judge(character, strokeData, patternDatas, &listing);
    listing.m_result = ResultName(result.ResultType());
    return result;
}

const char* HandwritingRecognitionMatching::ResultName(HandwritingRecognitionResultType type) {
    switch (type) {
        case HandwritingRecognitionResultType::NONE: return "NONE";
        case HandwritingRecognitionResultType::SUCCESS: return "SUCCESS";
        case HandwritingRecognitionResultType::ERROR_ORDER: return "ERROR_ORDER";
        case HandwritingRecognitionResultType::ERROR_MIRROR: return "ERROR_MIRROR";
        case HandwritingRecognitionResultType::ERROR_MATCHING: return "ERROR_MATCHING";
    }
    return "NONE";
}

}  // namespace MyProject::HandwritingRecognition
