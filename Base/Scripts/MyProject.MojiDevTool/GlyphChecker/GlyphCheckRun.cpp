/*
 * Grades a drawing against the closest correct reference writing of its character. Play normalises
 * the strokes, scores the eligible candidates, runs the full matching on the winner and hands the
 * resulting pairs to a GlyphChecker. Two checkers appear because the pairs are given at
 * construction: the first has none and serves only as a log until a match exists. Both pass their
 * messages to Send, which puts them on the message broker.
 */
#include "Base/Scripts/MyProject.MojiDevTool/GlyphChecker/GlyphCheckRun.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>
#include "Base/Scripts/MyProject.MojiDevTool/Data/WorkHandwritingRecognitionPatternData.h"
#include "Base/Scripts/MyProject.MojiDevTool/GlyphChecker/GlyphChecker.h"
#include "Base/Scripts/MyProject.MojiDevTool/GlyphChecker/GlyphCheckerSignal.h"
#include "Base/Scripts/MyProject.MojiDevTool/HandwritingRecognitionMatching.h"
#include "Base/Scripts/MyProject.MojiDevTool/PointMatch/PointMatch.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"

namespace MyProject::MojiDevTool::GlyphCheckRun {

namespace {

void Send(const std::string& message) { Sorvel::MessageBroker::Send(GlyphCheckerSignal{message}); }

std::string Score(double score) {
    char text[32];
    // snprintf cuts the text at the buffer size, so a huge score is shortened instead of
    // overrunning the buffer.
    std::snprintf(text, sizeof text, "%.4f", score);
    return text;
}

}  // namespace

// There is no default case, and a value outside the enumeration also falls through to "NONE".
const char* ResultName(GlyphCheckResult result) {
    switch (result) {
        case GlyphCheckResult::GOOD: return "GOOD";
        case GlyphCheckResult::BAD_SHAPE: return "BAD_SHAPE";
        case GlyphCheckResult::BAD_HANE: return "BAD_HANE";
        case GlyphCheckResult::NONE: break;
    }
    return "NONE";
}

GlyphCheckResult Play(const std::string& character, std::span<const StrokePoint> strokeData,
                      std::span<const DrawNumber::WorkHandwritingRecognitionPatternData> patternDatas) {
    GlyphChecker reporter(character, {});
    reporter.OnLog = &Send;
    if (strokeData.empty()) {
        reporter.Log(character + ": nothing drawn");
        return GlyphCheckResult::NONE;
    }
    const std::vector<FeaturePoint> drawing = HandwritingRecognition::HandwritingRecognitionMatching::Normalize(strokeData);
    // The closest right writing: the rules read the drawing at the places of the writing they were made for.
    const DrawNumber::WorkHandwritingRecognitionPatternData* closest = nullptr;
    // Starting from infinity lets the first finite score win; an infinite or NaN score is never
    // chosen.
    double best = std::numeric_limits<double>::infinity();
    for (const auto& candidate : patternDatas) {
        // Rows of the same character with another result type are passed over, so the drawing is
        // not graded against a writing that is itself wrong.
        if (candidate.Master().Character() != character || candidate.Master().ResultType() != HandwritingRecognitionResultType::SUCCESS) continue;
        const double score = PointMatch::matchScore(drawing, candidate.JsonFeaturePoints().ToFeaturePoints());
        // The strict comparison keeps the earlier candidate on a tie, which makes the order of
        // patternDatas count.
        if (!std::isnan(score) && score < best) best = score, closest = &candidate;
    }
    // Also reached when rows were eligible but none gave a finite score.
    if (!closest) {
        reporter.Log(character + ": no right writing to match");
        return GlyphCheckResult::NONE;
    }
    // The loop needed only scores; the rules need the pairs, so the winner is matched once more in
    // full.
    const PointMatchResult match = PointMatch::startMatching(drawing, closest->JsonFeaturePoints().ToFeaturePoints());
    reporter.Log(character + ": matched " + closest->Master().JsonFileName() + ", score " + Score(match.score) + ", " +
                 std::to_string(match.pairs.size()) + " pairs");
    GlyphChecker checker(character, match.pairs);
    checker.OnLog = &Send;
    const GlyphCheckResult result = checker.checkGlyph();
    checker.Log(character + ": " + ResultName(result));
    return result;
}

}  // namespace MyProject::MojiDevTool::GlyphCheckRun
