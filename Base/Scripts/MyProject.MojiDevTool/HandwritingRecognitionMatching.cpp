#include "Base/Scripts/MyProject.MojiDevTool/HandwritingRecognitionMatching.h"

#include <algorithm>
#include <array>
#include <map>
#include <cmath>
#include <limits>
#include <utility>

#include "Base/Scripts/MyProject.MojiDevTool/Data/WorkHandwritingRecognitionPatternData.h"
#include "Base/Scripts/MyProject.MojiDevTool/Jobs/NonLinearNormalizerJob.h"
#include "Base/Scripts/MyProject.MojiDevTool/Jobs/StrokeDataLinearNormalizeJob.h"
#include "Base/Scripts/MyProject.MojiDevTool/Jobs/StrokeDataMakeFeaturePointsArrayJob.h"
#include "Base/Scripts/MyProject.MojiDevTool/PointMatch/DrawnOrder.h"
#include "Base/Scripts/MyProject.MojiDevTool/PointMatch/PointMatch.h"

namespace MyProject::HandwritingRecognition {

using namespace MojiDevTool;

std::vector<FeaturePoint> HandwritingRecognitionMatching::Normalize(std::span<const StrokePoint> strokeData) {
    const std::vector<StrokePoint> normalized = StrokeDataLinearNormalizeJob::Run(strokeData);
    const std::vector<FeaturePoint> featurePoints = StrokeDataMakeFeaturePointsArrayJob::Run(normalized, kDistance1, kDistance2);
    return NonLinearNormalizerJob::Run(featurePoints, kGridLength);
}

std::array<double, 4> HandwritingRecognitionMatching::BoxOf(std::span<const StrokePoint> strokeData) {
    std::array<double, 4> box{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(),
                              std::numeric_limits<double>::lowest()};
    for (const StrokePoint& p : strokeData) {
        box[0] = std::min(box[0], p.point.x), box[1] = std::min(box[1], p.point.y);
        box[2] = std::max(box[2], p.point.x), box[3] = std::max(box[3], p.point.y);
    }
    return box;
}

namespace {

using DrawNumber::WorkHandwritingRecognitionPatternData;

// A small kana and its full-size twin: one shape, told apart by size and place in the box.
const std::string* TwinOf(const std::string& character) {
    static const std::map<std::string, std::string, std::less<>> twins = [] {
        const char* pairs[][2] = {{"ぁ", "あ"}, {"ぃ", "い"}, {"ぅ", "う"}, {"ぇ", "え"}, {"ぉ", "お"}, {"っ", "つ"}, {"ゃ", "や"}, {"ゅ", "ゆ"},
                                  {"ょ", "よ"}, {"ゎ", "わ"}, {"ゕ", "か"}, {"ゖ", "け"}, {"ァ", "ア"}, {"ィ", "イ"}, {"ゥ", "ウ"}, {"ェ", "エ"},
                                  {"ォ", "オ"}, {"ッ", "ツ"}, {"ャ", "ヤ"}, {"ュ", "ユ"}, {"ョ", "ヨ"}, {"ヮ", "ワ"}, {"ヵ", "カ"}, {"ヶ", "ケ"}};
        std::map<std::string, std::string, std::less<>> map;
        for (const auto& [small, full] : pairs) map.emplace(small, full), map.emplace(full, small);
        return map;
    }();
    const auto it = twins.find(character);
    return it == twins.end() ? nullptr : &it->second;
}

const std::array<double, 4>* RightBox(std::span<const WorkHandwritingRecognitionPatternData> candidates, const std::string& character) {
    for (const WorkHandwritingRecognitionPatternData& c : candidates)
        if (c.Master().Character() == character && c.Master().ResultType() == HandwritingRecognitionResultType::SUCCESS)
            return c.JsonFeaturePoints().box ? &*c.JsonFeaturePoints().box : nullptr;
    return nullptr;
}

// Of a small kana and its twin, the one whose right writing's size and height the drawing's are
// nearer, each measured against the twins' own difference.
const std::string& NearerTwin(std::span<const StrokePoint> strokeData, std::span<const WorkHandwritingRecognitionPatternData> candidates,
                              const std::string& closest) {
    const std::string* twin = TwinOf(closest);
    if (!twin) return closest;
    const std::array<double, 4>* mine = RightBox(candidates, closest);
    const std::array<double, 4>* other = RightBox(candidates, *twin);
    if (!mine || !other) return closest;
    auto measure = [](const std::array<double, 4>& b) { return std::pair{std::log(std::max({b[2] - b[0], b[3] - b[1], 1e-3})), (b[1] + b[3]) / 2}; };
    const auto [drawnSize, drawnHeight] = measure(HandwritingRecognitionMatching::BoxOf(strokeData));
    const auto [mySize, myHeight] = measure(*mine);
    const auto [otherSize, otherHeight] = measure(*other);
    const double sizeUnit = std::max(std::abs(mySize - otherSize), 0.05), heightUnit = std::max(std::abs(myHeight - otherHeight), 0.02);
    auto distance = [&](double s, double h) { return std::pow((drawnSize - s) / sizeUnit, 2) + std::pow((drawnHeight - h) / heightUnit, 2); };
    return distance(otherSize, otherHeight) < distance(mySize, myHeight) ? *twin : closest;
}

HandwritingRecognitionResultData Judge(const std::string& character, std::span<const StrokePoint> strokeData,
                                       std::span<const WorkHandwritingRecognitionPatternData> patternDatas,
                                       HandwritingRecognitionMatching::ResultData* listing) {
    if (strokeData.empty()) return HandwritingRecognitionResultData(HandwritingRecognitionResultType::SUCCESS, std::string());

    const std::vector<FeaturePoint> drawing = HandwritingRecognitionMatching::Normalize(strokeData);
    std::vector<std::vector<FeaturePoint>> references;
    references.reserve(patternDatas.size());
    for (const WorkHandwritingRecognitionPatternData& candidate : patternDatas) references.push_back(candidate.JsonFeaturePoints().ToFeaturePoints());

    // The closest candidate not skipped; on a tie the earlier one. Candidates are matched from the
    // lowest bound up, and none whose bound is above the best score so far can win: the same verdict
    // as matching all.
    auto closestOf = [&](auto skip, double& bestScore) {
        size_t best = patternDatas.size();
        bestScore = std::numeric_limits<double>::max();
        auto consider = [&](size_t k, double score) {
            // NaN fails the comparison.
            if (score < bestScore || (score == bestScore && k < best)) {
                best = k;
                bestScore = score;
            }
        };
        if (listing) {
            if (listing->m_datas.empty())
                for (size_t k = 0; k < patternDatas.size(); ++k)
                    listing->m_datas.push_back({patternDatas[k].Master().Character(), PointMatch::matchScore(drawing, references[k])});
            for (size_t k = 0; k < patternDatas.size(); ++k)
                if (!skip(k)) consider(k, listing->m_datas[k].m_score);
        } else {
            std::vector<std::pair<double, size_t>> bounds;
            bounds.reserve(patternDatas.size());
            for (size_t k = 0; k < patternDatas.size(); ++k) {
                if (skip(k)) continue;
                const double bound = PointMatch::matchScoreLowerBound(drawing, references[k]);
                if (!std::isnan(bound)) bounds.emplace_back(bound, k);
            }
            std::sort(bounds.begin(), bounds.end());
            for (const auto& [bound, k] : bounds) {
                if (bound > bestScore) break;
                consider(k, PointMatch::matchScore(drawing, references[k]));
            }
        }
        return best;
    };
    auto isOwn = [&](size_t k, HandwritingRecognitionResultType type) {
        return patternDatas[k].Master().Character() == character && patternDatas[k].Master().ResultType() == type;
    };
    double bestScore = 0;
    size_t best = closestOf([](size_t) { return false; }, bestScore);

    // A mirror image only when the drawing is clearly nearer the mirror than every right writing: a
    // line that is its own mirror (a straight 1) lies about as near both and is no mirror.
    if (best < patternDatas.size() && isOwn(best, HandwritingRecognitionResultType::ERROR_MIRROR)) {
        double nearestRight = std::numeric_limits<double>::max();
        for (size_t k = 0; k < patternDatas.size(); ++k) {
            if (!isOwn(k, HandwritingRecognitionResultType::SUCCESS)) continue;
            const double score = listing ? listing->m_datas[k].m_score : PointMatch::matchScore(drawing, references[k]);
            if (score < nearestRight) nearestRight = score;
        }
        if (!(bestScore * HandwritingRecognitionMatching::kMirrorMargin < nearestRight))
            best = closestOf([&](size_t k) { return isOwn(k, HandwritingRecognitionResultType::ERROR_MIRROR); }, bestScore);
    }
    auto bestType = best < patternDatas.size() ? patternDatas[best].Master().ResultType() : HandwritingRecognitionResultType::NONE;
    const std::string* closest = best < patternDatas.size() ? &patternDatas[best].Master().Character() : nullptr;

    // The asked character's right writing in the order the child drew its strokes: a wrong-order
    // pattern made for this drawing, which wins as the stored ones do.
    for (size_t k = 0; k < patternDatas.size(); ++k) {
        const auto& master = patternDatas[k].Master();
        if (master.Character() != character || master.ResultType() != HandwritingRecognitionResultType::SUCCESS) continue;
        if (const auto reordered = DrawnOrder::Reorder(drawing, references[k])) {
            const double score = PointMatch::matchScore(drawing, *reordered);
            if (listing) listing->m_datas.push_back({character, score});
            if (score < bestScore) {
                bestScore = score;
                bestType = HandwritingRecognitionResultType::ERROR_ORDER;
                closest = &master.Character();
            }
        }
        break;
    }

    if (closest) closest = &NearerTwin(strokeData, patternDatas, *closest);

    if (listing) listing->m_minScore = bestScore;
    if (!closest) return HandwritingRecognitionResultData(HandwritingRecognitionResultType::ERROR_MATCHING, std::nullopt);
    if (*closest != character) return HandwritingRecognitionResultData(HandwritingRecognitionResultType::ERROR_MATCHING, *closest);
    if (bestScore < HandwritingRecognitionMatching::kThreshold) return HandwritingRecognitionResultData(bestType, *closest);
    return HandwritingRecognitionResultData(HandwritingRecognitionResultType::ERROR_MATCHING, *closest);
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
