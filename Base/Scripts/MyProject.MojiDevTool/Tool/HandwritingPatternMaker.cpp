#include "Base/Scripts/MyProject.MojiDevTool/Tool/HandwritingPatternMaker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "Base/Scripts/MyProject.MojiDevTool/HandwritingRecognitionMatching.h"
#include "Base/Scripts/MyProject.MojiDevTool/PointMatch/DrawnOrder.h"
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

namespace {

// The strokes in the given order, those marked drawn from their end.
std::vector<StrokePoint> Drawn(const ReferenceStrokeData& data, const std::vector<size_t>& order, bool backwards) {
    ReferenceStrokeData drawn = data;
    drawn.strokes.clear();
    for (size_t k : order) {
        drawn.strokes.push_back(data.strokes[k]);
        if (backwards) std::reverse(drawn.strokes.back().begin(), drawn.strokes.back().end());
    }
    return drawn.ToDrawing();
}

}  // namespace

std::vector<Pattern> MakePatterns(const ReferenceStrokeData& data) {
    const std::vector<StrokePoint> rightDrawing = data.ToDrawing();
    const std::vector<FeaturePoint> right = HandwritingRecognitionMatching::Normalize(rightDrawing);
    std::vector<Pattern> patterns;
    auto add = [&](const std::vector<StrokePoint>& drawing, const std::vector<FeaturePoint>& points, const std::string& suffix, const char* result) {
        JsonFeaturePoints file(points);
        file.box = HandwritingRecognitionMatching::BoxOf(drawing);
        patterns.push_back({data.character, data.codePoint + suffix, result, std::move(file)});
    };
    add(rightDrawing, right, "_success", "SUCCESS");
    // A wrong writing is kept only where the recogniser would not take it for the right one, so it
    // never wins over a right writing.
    auto addWrong = [&](const std::vector<StrokePoint>& drawing, const std::string& suffix, const char* result) {
        const std::vector<FeaturePoint> wrong = HandwritingRecognitionMatching::Normalize(drawing);
        if (!(PointMatch::matchScore(wrong, right) >= HandwritingRecognitionMatching::kThreshold)) return false;
        add(drawing, wrong, suffix, result);
        return true;
    };
    const size_t count = data.strokes.size();
    std::vector<size_t> order(count);
    for (size_t k = 0; k < count; ++k) order[k] = k;
    // The wrong orders children write: the whole order reversed, two neighbouring strokes swapped (a
    // cross's two bars), the last stroke drawn too early (an enclosure closed before what it holds),
    // and every stroke drawn from its end.
    if (count >= 2) addWrong(ReversedOrder(data), "_error_order", "ERROR_ORDER");
    for (size_t k = 0; k + 1 < count; ++k) {
        std::vector<size_t> swapped = order;
        std::swap(swapped[k], swapped[k + 1]);
        addWrong(Drawn(data, swapped, false), "_error_order_swap" + std::to_string(k + 1), "ERROR_ORDER");
    }
    if (count >= 3) {
        std::vector<size_t> early = order;
        early.pop_back();
        early.insert(early.end() - 1, count - 1);
        addWrong(Drawn(data, early, false), "_error_order_close", "ERROR_ORDER");
    }
    addWrong(Drawn(data, order, true), "_error_order_backwards", "ERROR_ORDER");
    // A mirror image that is the right writing in another order or direction (ハ, 三, 0) is a wrong
    // order, not a mirror image: it is that when it scores against the reordered right writing as a
    // tidy right writing scores (the worst of those on the jittered set is about 0.009).
    const std::vector<StrokePoint> mirrored = Mirrored(data);
    const std::vector<FeaturePoint> mirror = HandwritingRecognitionMatching::Normalize(mirrored);
    const auto reordered = DrawnOrder::Reorder(mirror, right);
    constexpr double kSameShape = 0.0125;
    if (!reordered || !(PointMatch::matchScore(mirror, *reordered) < kSameShape))
        addWrong(mirrored, "_error_mirror", "ERROR_MIRROR");
    return patterns;
}

}  // namespace MyProject::MojiDevTool::HandwritingPatternMaker
