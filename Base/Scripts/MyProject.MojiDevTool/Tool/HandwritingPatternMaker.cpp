#include "Base/Scripts/MyProject.MojiDevTool/Tool/HandwritingPatternMaker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "Base/Scripts/MyProject.MojiDevTool/Data/CGPointExtensionMethods.h"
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

// A stroke that starts with a flag, a lead-in no longer than a third of the stroke that turns back
// (by 120 degrees or more) into a straight run, as the 1 of the stroke data does: where the run
// starts, or 0 for any other stroke.
size_t FlagEnd(const std::vector<CGPoint>& stroke) {
    constexpr double kTurn = 120.0 * M_PI / 180.0;
    const size_t n = stroke.size();
    if (n < 6) return 0;
    std::vector<double> along(n, 0.0);
    for (size_t k = 1; k < n; ++k) along[k] = along[k - 1] + CGPointExtensionMethods::distanceTo(stroke[k - 1], stroke[k]);
    size_t corner = 0;
    double sharpest = 0.0;
    for (size_t k = 2; k + 2 < n && along[k] <= along.back() / 3; ++k) {
        const CGPoint in = stroke[k] - stroke[k - 2], out = stroke[k + 2] - stroke[k];
        const double turn = std::abs(std::remainder(std::atan2(out.y, out.x) - std::atan2(in.y, in.x), 2 * M_PI));
        if (turn > sharpest) sharpest = turn, corner = k;
    }
    if (sharpest < kTurn) return 0;
    const CGPoint a = stroke[corner], b = stroke.back();
    const double chord = CGPointExtensionMethods::distanceTo(a, b);
    for (size_t k = corner; k < n; ++k)
        if (CGPointExtensionMethods::distanceToLine(stroke[k], a, b) > 0.03 * chord + 0.005) return 0;
    return corner;
}

// The writing with every flag left off: a form children are taught beside it (the 1 as a plain
// stroke). None when no stroke has a flag.
std::optional<ReferenceStrokeData> WithoutFlags(const ReferenceStrokeData& data) {
    ReferenceStrokeData plain = data;
    bool any = false;
    for (std::vector<CGPoint>& stroke : plain.strokes)
        if (const size_t end = FlagEnd(stroke)) {
            stroke.erase(stroke.begin(), stroke.begin() + static_cast<std::ptrdiff_t>(end));
            any = true;
        }
    if (!any) return std::nullopt;
    return plain;
}

// The patterns of one form of the character; form ends each file name ("" for the stroke data's own).
void MakeFormPatterns(const ReferenceStrokeData& data, const std::string& form, std::vector<Pattern>& patterns) {
    const std::vector<StrokePoint> rightDrawing = data.ToDrawing();
    const std::vector<FeaturePoint> right = HandwritingRecognitionMatching::Normalize(rightDrawing);
    auto add = [&](const std::vector<StrokePoint>& drawing, const std::vector<FeaturePoint>& points, const std::string& suffix, const char* result) {
        JsonFeaturePoints file(points);
        file.box = HandwritingRecognitionMatching::BoxOf(drawing);
        patterns.push_back({data.character, data.codePoint + suffix + form, result, std::move(file)});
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
}

}  // namespace

std::vector<Pattern> MakePatterns(const ReferenceStrokeData& data) {
    std::vector<Pattern> patterns;
    MakeFormPatterns(data, "", patterns);
    if (const auto plain = WithoutFlags(data)) MakeFormPatterns(*plain, "_noflag", patterns);
    return patterns;
}

}  // namespace MyProject::MojiDevTool::HandwritingPatternMaker
