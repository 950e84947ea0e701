/*
 * Play cuts the drawing into one stroke list per digit and hands each to
 * HandwritingRecognitionMatching, then folds the verdicts into one. The cut works on whole
 * strokes: they are sorted by left edge, gathered into groups wherever a wide enough gap opens,
 * and joined further while there are too many groups. Nothing is kept between calls; strokes and
 * groups refer to the drawing by index until the points are copied out at the end.
 */
#include "Base/Scripts/MyProject.MojiDevTool/HandwritingNumberMatching.h"

#include <algorithm>
#include <limits>

#include "Base/Scripts/MyProject.MojiDevTool/Data/WorkHandwritingRecognitionPatternData.h"
#include "Base/Scripts/MyProject.MojiDevTool/HandwritingRecognitionMatching.h"

namespace MyProject::HandwritingRecognition {

using MojiDevTool::StrokePoint;

namespace {

// A run of consecutive points with one touchIndex; end is one past the last point.
struct Stroke {
    size_t begin = 0, end = 0;  // the range in the drawing
    double minX = 0.0, maxX = 0.0;
};

struct Group {
    double minX = 0.0, maxX = 0.0;
    std::vector<size_t> strokes;  // indices into the stroke list
};

std::vector<Stroke> Strokes(std::span<const StrokePoint> strokeData) {
    std::vector<Stroke> strokes;
    for (size_t i = 0; i < strokeData.size(); ++i) {
        const double x = strokeData[i].point.x;
        // The range starts empty and the lines below widen it, so a stroke of a single point also
        // gets a valid range and extent.
        if (i == 0 || strokeData[i].touchIndex != strokeData[i - 1].touchIndex) strokes.push_back({i, i, x, x});
        Stroke& s = strokes.back();
        s.end = i + 1;
        s.minX = std::min(s.minX, x);
        s.maxX = std::max(s.maxX, x);
    }
    return strokes;
}

}  // namespace

std::vector<std::vector<StrokePoint>> HandwritingNumberMatching::SplitDigits(std::span<const StrokePoint> strokeData, size_t count) {
    const std::vector<Stroke> strokes = Strokes(strokeData);
    std::vector<size_t> byLeft(strokes.size());
    for (size_t k = 0; k < byLeft.size(); ++k) byLeft[k] = k;
    // With the left edges ascending, a stroke can only join the last group or open a new one, so
    // one pass is enough.
    std::stable_sort(byLeft.begin(), byLeft.end(), [&](size_t a, size_t b) { return strokes[a].minX < strokes[b].minX; });

    // A gap narrower than this share of the drawing's height lies inside a digit (the tick of a 7).
    double minY = 1.0, maxY = 0.0;
    for (const StrokePoint& p : strokeData) {
        minY = std::min(minY, p.point.y);
        maxY = std::max(maxY, p.point.y);
    }
    // With a height of 0.8 the limit is 0.08: after a group ending at x 0.40, a stroke starting at
    // 0.45 joins it and one starting at 0.50 opens a new group.
    const double minGap = kMinDigitGap * std::max(0.0, maxY - minY);

    std::vector<Group> groups;
    for (const size_t k : byLeft) {
        if (groups.empty() || strokes[k].minX - groups.back().maxX > minGap) {
            groups.push_back({strokes[k].minX, strokes[k].maxX, {k}});
        } else {
            // The maximum is needed because a later stroke may end inside the group, and its right
            // edge must not move back.
            groups.back().maxX = std::max(groups.back().maxX, strokes[k].maxX);
            groups.back().strokes.push_back(k);
        }
    }
    // A digit whose strokes stand further apart joins up again here.
    while (groups.size() > count && count > 0) {
        size_t narrowest = 0;
        double gap = std::numeric_limits<double>::max();
        for (size_t g = 0; g + 1 < groups.size(); ++g)
            if (const double d = groups[g + 1].minX - groups[g].maxX; d < gap) {
                gap = d;
                narrowest = g;
            }
        Group& left = groups[narrowest];
        Group& right = groups[narrowest + 1];
        left.maxX = std::max(left.maxX, right.maxX);
        left.strokes.insert(left.strokes.end(), right.strokes.begin(), right.strokes.end());
        // Erasing comes last because it invalidates the reference to the right group.
        groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(narrowest) + 1);
    }
    if (groups.size() < count) return {};

    std::vector<std::vector<StrokePoint>> digits;
    digits.reserve(groups.size());
    for (Group& group : groups) {
        // Groups were filled by left edge; sorting the indices restores the written order, which
        // the numbering below passes on to the stroke-order check.
        std::sort(group.strokes.begin(), group.strokes.end());
        std::vector<StrokePoint>& digit = digits.emplace_back();
        int32_t number = 0;
        for (const size_t k : group.strokes) {
            for (size_t i = strokes[k].begin; i < strokes[k].end; ++i) digit.emplace_back(number, strokeData[i].frame, strokeData[i].point);
            ++number;
        }
    }
    return digits;
}

HandwritingRecognitionResultData HandwritingNumberMatching::Play(
    const std::string& number, std::span<const StrokePoint> strokeData,
    std::span<const std::vector<DrawNumber::WorkHandwritingRecognitionPatternData>> digitPatternDatas) {
    if (strokeData.empty()) return HandwritingRecognitionResultData(HandwritingRecognitionResultType::SUCCESS, std::string());
    const std::vector<std::vector<StrokePoint>> digits = SplitDigits(strokeData, number.size());
    if (digits.empty() || digitPatternDatas.size() != number.size())
        return HandwritingRecognitionResultData(HandwritingRecognitionResultType::ERROR_MATCHING, std::nullopt);

    auto type = HandwritingRecognitionResultType::SUCCESS;
    std::optional<std::string> closest = std::string();
    for (size_t i = 0; i < digits.size(); ++i) {
        const auto result = HandwritingRecognitionMatching::Play(number.substr(i, 1), digits[i], digitPatternDatas[i]);
        // One digit without a candidate clears the text for good, since later digits append only
        // while it is present.
        if (closest && result.Character()) *closest += *result.Character();
        else closest.reset();
        // ERROR_MATCHING overrides every other verdict, while an order or mirror error replaces
        // only SUCCESS: ERROR_ORDER followed by ERROR_MIRROR stays ERROR_ORDER.
        if (result.ResultType() == HandwritingRecognitionResultType::ERROR_MATCHING) type = result.ResultType();
        else if (type == HandwritingRecognitionResultType::SUCCESS) type = result.ResultType();
    }
    return HandwritingRecognitionResultData(type, closest);
}

}  // namespace MyProject::HandwritingRecognition
