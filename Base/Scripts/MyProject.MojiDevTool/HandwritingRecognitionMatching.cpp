#include "Base/Scripts/MyProject.MojiDevTool/HandwritingRecognitionMatching.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "Base/Scripts/MyProject.MojiDevTool/Data/WorkHandwritingRecognitionPatternData.h"
#include "Base/Scripts/MyProject.MojiDevTool/Jobs/NonLinearNormalizerJob.h"
#include "Base/Scripts/MyProject.MojiDevTool/Jobs/StrokeDataFillGapsJob.h"
#include "Base/Scripts/MyProject.MojiDevTool/Jobs/StrokeDataLinearNormalizeJob.h"
#include "Base/Scripts/MyProject.MojiDevTool/Jobs/StrokeDataMakeFeaturePointsArrayJob.h"
#include "Base/Scripts/MyProject.MojiDevTool/PointMatch/DrawnOrder.h"
#include "Base/Scripts/MyProject.MojiDevTool/PointMatch/PointMatch.h"

namespace MyProject::HandwritingRecognition {

using namespace MojiDevTool;

std::vector<FeaturePoint> HandwritingRecognitionMatching::Normalize(std::span<const StrokePoint> strokeData) {
    const std::vector<StrokePoint> normalized = StrokeDataFillGapsJob::Run(StrokeDataLinearNormalizeJob::Run(strokeData), kDistance2);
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

const std::array<double, 4>* RightBox(std::span<const WorkHandwritingRecognitionPatternData> candidates, const std::string& character) {
    for (const WorkHandwritingRecognitionPatternData& c : candidates)
        if (c.Master().Character() == character && c.Master().ResultType() == HandwritingRecognitionResultType::SUCCESS && c.JsonFeaturePoints().box)
            return &*c.JsonFeaturePoints().box;
    return nullptr;
}

double SizeOf(const std::array<double, 4>& box) { return std::max({box[2] - box[0], box[3] - box[1], 1e-3}); }
double HeightOf(const std::array<double, 4>& box) { return (box[1] + box[3]) / 2; }

// The box a small kana's right writing sits in beside its full-size one's: clearly lower and smaller.
// Two writings of one shape at one size and height (ロ and 口) are no such pair.
bool SitsLowAndSmallBeside(const std::array<double, 4>& small, const std::array<double, 4>& full) {
    return HeightOf(small) <= HeightOf(full) - HandwritingRecognitionMatching::kTwinLower &&
           SizeOf(small) <= SizeOf(full) * HandwritingRecognitionMatching::kTwinSmaller;
}

int32_t StrokeCountOf(const WorkHandwritingRecognitionPatternData& pattern) {
    const auto& points = pattern.JsonFeaturePoints().a;
    return points.empty() ? 0 : points.back().f + 1;
}

// The character among the patterns whose right writing is the character's own shape at the other
// size and height in the box (its small form, or the full-size form of a small one), if any.
// referenceOf(k): the feature points of pattern k.
template <class ReferenceOf>
const std::string* TwinAmong(const std::string& character, std::span<const WorkHandwritingRecognitionPatternData> patterns, ReferenceOf referenceOf) {
    auto isRight = [](const WorkHandwritingRecognitionPatternData& p) {
        return p.Master().ResultType() == HandwritingRecognitionResultType::SUCCESS && p.JsonFeaturePoints().box;
    };
    size_t mine = patterns.size();
    for (size_t k = 0; k < patterns.size() && mine == patterns.size(); ++k)
        if (patterns[k].Master().Character() == character && isRight(patterns[k])) mine = k;
    if (mine == patterns.size()) return nullptr;
    const std::array<double, 4>& myBox = *patterns[mine].JsonFeaturePoints().box;
    std::vector<FeaturePoint> myPoints;
    const std::string* twin = nullptr;
    double nearest = HandwritingRecognitionMatching::kOneShape;
    for (size_t k = 0; k < patterns.size(); ++k) {
        const WorkHandwritingRecognitionPatternData& other = patterns[k];
        if (other.Master().Character() == character || !isRight(other) || StrokeCountOf(other) != StrokeCountOf(patterns[mine])) continue;
        const std::array<double, 4>& box = *other.JsonFeaturePoints().box;
        if (!SitsLowAndSmallBeside(box, myBox) && !SitsLowAndSmallBeside(myBox, box)) continue;
        if (myPoints.empty()) myPoints = referenceOf(mine);
        const std::vector<FeaturePoint> points = referenceOf(k);
        if (!(PointMatch::matchScoreLowerBound(myPoints, points) < nearest)) continue;
        const double score = PointMatch::matchScore(myPoints, points);
        if (score < nearest) {
            nearest = score;
            twin = &other.Master().Character();
        }
    }
    return twin;
}

// How far the drawing's box has gone from one twin's right writing towards the other's: by size and
// by height apart, each 0 at the first one's and 1 at the other's (and no further either way), halved.
// Where the twins differ less than a tidy writing varies, the way is as long as that.
double WayTowards(const std::array<double, 4>& drawn, const std::array<double, 4>& from, const std::array<double, 4>& to) {
    auto part = [](double value, double a, double b, double least) {
        const double way = b >= a ? std::max(b - a, least) : std::min(b - a, -least);
        return std::clamp((value - a) / way, 0.0, 1.0);
    };
    return (part(std::log(SizeOf(drawn)), std::log(SizeOf(from)), std::log(SizeOf(to)), HandwritingRecognitionMatching::kTwinLeastSizeWay) +
            part(HeightOf(drawn), HeightOf(from), HeightOf(to), HandwritingRecognitionMatching::kTwinLeastHeightWay)) /
           2;
}

// Of the closest character and its twin among the candidates, the one the drawing's size and height
// in the box make it. The asked character, when it is one of the two, holds unless the drawing has
// gone most of the way to the other: a child's full-size kana a little small but in the middle of the
// box is still that kana.
const std::string& ByPlaceInTheBox(const std::string& character, std::span<const StrokePoint> strokeData,
                                   std::span<const WorkHandwritingRecognitionPatternData> candidates,
                                   const std::vector<std::vector<FeaturePoint>>& references, const std::string& closest) {
    const std::string* twin = TwinAmong(closest, candidates, [&](size_t k) { return references[k]; });
    if (!twin) return closest;
    const std::string& from = *twin == character ? *twin : closest;
    const std::string& to = *twin == character ? closest : *twin;
    const auto drawn = HandwritingRecognitionMatching::BoxOf(strokeData);
    return WayTowards(drawn, *RightBox(candidates, from), *RightBox(candidates, to)) > HandwritingRecognitionMatching::kTwinWay ? to : from;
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

    if (closest) closest = &ByPlaceInTheBox(character, strokeData, patternDatas, references, *closest);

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

const std::string* HandwritingRecognitionMatching::TwinOf(const std::string& character,
                                                          std::span<const DrawNumber::WorkHandwritingRecognitionPatternData> patterns) {
    return TwinAmong(character, patterns, [&](size_t k) { return patterns[k].JsonFeaturePoints().ToFeaturePoints(); });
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
