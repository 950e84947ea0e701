/*
 * Runs whole drawings through the recogniser's Play and checks the verdict and the character it
 * reports. Raw strokes are built with AddLine, and Pattern puts the same kind of strokes through
 * Normalize to make the reference, so a drawing scored against its own pattern should come out
 * nearest. Play receives the raw drawing, while a pattern holds feature points that are already
 * normalised. The later tests pin down the finer rules: when a mirror pattern may win, who wins a
 * tie, and how low the score must be.
 */
#include "Base/Scripts/MyProject.MojiDevTool/HandwritingRecognitionMatching.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Base/Scripts/MyProject.MojiDevTool/Data/WorkHandwritingRecognitionPatternData.h"

namespace {

using namespace MyProject;
using namespace MyProject::MojiDevTool;
using HandwritingRecognition::HandwritingRecognitionMatching;
using DrawNumber::WorkHandwritingRecognitionPatternData;
using R = HandwritingRecognitionResultType;

using Drawing = std::vector<StrokePoint>;

// Appends one stroke of n even samples, both ends included. The stroke number follows the last one
// in the drawing, and the frame number is the running sample count, so frames go on rising across
// strokes. n must be at least 2, since the step divides by n - 1.
void AddLine(Drawing& d, CGPoint a, CGPoint b, int n = 12) {
    const int stroke = d.empty() ? 0 : d.back().touchIndex + 1;
    for (int k = 0; k < n; ++k) d.emplace_back(stroke, static_cast<int>(d.size()), a + (b - a) * (static_cast<double>(k) / (n - 1)));
}

// "十": a bar, then a post.
Drawing Cross() {
    Drawing d;
    AddLine(d, {0.1, 0.6}, {0.9, 0.6});
    AddLine(d, {0.5, 0.95}, {0.5, 0.05});
    return d;
}
// "L" written as a down stroke and a bar to the right.
Drawing Ell() {
    Drawing d;
    AddLine(d, {0.2, 0.9}, {0.2, 0.1});
    AddLine(d, {0.2, 0.1}, {0.8, 0.1});
    return d;
}

// A reference pattern as the pattern files store it: the drawing through the recogniser's stages.
WorkHandwritingRecognitionPatternData Pattern(const std::string& character, const char* result, const Drawing& d) {
    // The result text is both part of the file name and the source of the pattern's verdict, so
    // Pattern("L", "ERROR_MIRROR", d) is a pattern that turns a match into ERROR_MIRROR.
    return WorkHandwritingRecognitionPatternData(WorkHandwritingRecognitionPatternMaster(character, character + "_" + result, result),
                                                 JsonFeaturePoints(HandwritingRecognitionMatching::Normalize(d)));
}

TEST(HandwritingRecognitionMatching, AnEmptyDrawingIsAcceptedWithoutLookingAtTheCandidates) {
    const std::vector<WorkHandwritingRecognitionPatternData> none;
    // The empty candidate list would by itself give ERROR_MATCHING, as the next test shows, so
    // SUCCESS here proves that the empty drawing is handled first. The character is an empty
    // string, not a missing value.
    const auto result = HandwritingRecognitionMatching::Play("あ", {}, none);
    EXPECT_EQ(result.ResultType(), R::SUCCESS);
    EXPECT_EQ(result.Character(), std::optional<std::string>(""));
}

TEST(HandwritingRecognitionMatching, NoCandidatesIsAMismatchWithNoCharacter) {
    const Drawing d = Cross();
    const std::vector<WorkHandwritingRecognitionPatternData> none;
    const auto result = HandwritingRecognitionMatching::Play("十", d, none);
    EXPECT_EQ(result.ResultType(), R::ERROR_MATCHING);
    EXPECT_FALSE(result.Character().has_value());
}

TEST(HandwritingRecognitionMatching, TheClosestPatternDecides) {
    const std::vector<WorkHandwritingRecognitionPatternData> patterns = {Pattern("十", "SUCCESS", Cross()), Pattern("L", "SUCCESS", Ell())};
    struct Case {
        const char* name;
        std::string asked;
        Drawing drawing;
        R type;
        std::string character;
    };
    // The reported character is that of the closest pattern, not the one asked for: asking for "X"
    // with a cross drawn still names "十". SUCCESS needs both to agree.
    const Case cases[] = {
        {"right", "十", Cross(), R::SUCCESS, "十"},
        {"closest is another character", "十", Ell(), R::ERROR_MATCHING, "L"},
        {"asked for one with no pattern", "X", Cross(), R::ERROR_MATCHING, "十"},
    };
    for (const Case& c : cases) {
        const auto result = HandwritingRecognitionMatching::Play(c.asked, c.drawing, patterns);
        EXPECT_EQ(result.ResultType(), c.type) << c.name;
        EXPECT_EQ(result.Character(), std::optional<std::string>(c.character)) << c.name;
    }
}

TEST(HandwritingRecognitionMatching, AWrongOrderOrMirrorPatternGivesItsOwnVerdict) {
    // The same two lines as Cross in the opposite order. The shape is identical, so only the order
    // of the points along the strokes can tell the two patterns apart.
    Drawing postFirst;
    AddLine(postFirst, {0.5, 0.95}, {0.5, 0.05});
    AddLine(postFirst, {0.1, 0.6}, {0.9, 0.6});
    Drawing mirrored;
    // Ell with x replaced by 1 - x: 0.2 becomes 0.8 and 0.8 becomes 0.2.
    AddLine(mirrored, {0.8, 0.9}, {0.8, 0.1});
    AddLine(mirrored, {0.8, 0.1}, {0.2, 0.1});
    // Each drawing below is also the source of one pattern here, so that pattern fits it exactly
    // and its verdict must come through, although a SUCCESS pattern for the same character is in
    // the list.
    const std::vector<WorkHandwritingRecognitionPatternData> patterns = {Pattern("十", "SUCCESS", Cross()), Pattern("十", "ERROR_ORDER", postFirst),
                                                                           Pattern("L", "SUCCESS", Ell()), Pattern("L", "ERROR_MIRROR", mirrored)};
    EXPECT_EQ(HandwritingRecognitionMatching::Play("十", postFirst, patterns).ResultType(), R::ERROR_ORDER);
    EXPECT_EQ(HandwritingRecognitionMatching::Play("L", mirrored, patterns).ResultType(), R::ERROR_MIRROR);
    EXPECT_EQ(HandwritingRecognitionMatching::Play("L", Ell(), patterns).ResultType(), R::SUCCESS);
}

// "1" with its flag, on the left or, mirrored, on the right.
Drawing One(double flagX) {
    // The flag and the post form a single stroke. The flag's last sample is already the top of the
    // post at (0.5, 0.9), so the loop starts at k = 1 to avoid repeating it and ends at k = 11,
    // where y is 0.1.
    Drawing d;
    AddLine(d, {flagX, 0.7}, {0.5, 0.9}, 6);
    for (int k = 1; k < 12; ++k) d.emplace_back(0, static_cast<int>(d.size()), CGPoint(0.5, 0.9 - 0.8 * k / 11));
    return d;
}

TEST(HandwritingRecognitionMatching, AMirrorNeedsTheDrawingClearlyNearerItThanEveryRightWriting) {
    Drawing post;
    AddLine(post, {0.5, 0.9}, {0.5, 0.1});
    // Flags starting at 0.3 and 0.7 are equally far from the post at x = 0.5, which makes the two
    // patterns exact mirror images before normalising.
    const auto right = Pattern("1", "SUCCESS", One(0.3)), mirror = Pattern("1", "ERROR_MIRROR", One(0.7));
    const auto rival = Pattern("l", "SUCCESS", post);
    struct Case {
        const char* name;
        std::vector<WorkHandwritingRecognitionPatternData> patterns;
        Drawing drawing;
        R type;
        std::string character;
    };
    // A flag at 0.52 leans only 0.02 to the right of the post, towards the mirror pattern, but
    // that lead is too small to count as a mirror. Once the mirror is set aside the remaining
    // patterns compete as usual, so adding the rival "l" changes the outcome from SUCCESS to a
    // mismatch.
    const Case cases[] = {
        {"the mirror image", {right, mirror}, One(0.7), R::ERROR_MIRROR, "1"},
        {"the right writing", {right, mirror}, One(0.3), R::SUCCESS, "1"},
        // As near one as the other: its own mirror image.
        {"a straight post", {right, mirror}, post, R::SUCCESS, "1"},
        {"a flag barely to the right", {right, mirror}, One(0.52), R::SUCCESS, "1"},
        // Without the mirror the next closest decides, here another character.
        {"a post with a rival", {right, mirror, rival}, One(0.52), R::ERROR_MATCHING, "l"},
        // Nothing to be clearly nearer than: the mirror's own verdict.
        {"no right writing", {mirror}, post, R::ERROR_MIRROR, "1"},
    };
    for (const Case& c : cases) {
        const auto result = HandwritingRecognitionMatching::Play("1", c.drawing, c.patterns);
        // Comparing the names rather than the enum values makes a failure print readable verdicts.
        EXPECT_STREQ(HandwritingRecognitionMatching::ResultName(result.ResultType()), HandwritingRecognitionMatching::ResultName(c.type)) << c.name;
        EXPECT_EQ(result.Character(), std::optional<std::string>(c.character)) << c.name;
        // The overload that also fills a listing must reach the same verdict as the plain one. A
        // change to how a winner is picked has to hold for both.
        HandwritingRecognitionMatching::ResultData listing;
        EXPECT_EQ(HandwritingRecognitionMatching::Play("1", c.drawing, c.patterns, listing).ResultType(), c.type) << c.name << ", listed";
    }
}

TEST(HandwritingRecognitionMatching, EqualScoresKeepTheEarlierCandidate) {
    // Both patterns come from the same drawing and so have equal scores. Only their place in the
    // list can decide, which makes the order of the candidates part of the result.
    std::vector<WorkHandwritingRecognitionPatternData> twins = {Pattern("十", "ERROR_ORDER", Cross()), Pattern("十", "SUCCESS", Cross())};
    EXPECT_EQ(HandwritingRecognitionMatching::Play("十", Cross(), twins).ResultType(), R::ERROR_ORDER);
    std::swap(twins[0], twins[1]);
    EXPECT_EQ(HandwritingRecognitionMatching::Play("十", Cross(), twins).ResultType(), R::SUCCESS);
}

TEST(HandwritingRecognitionMatching, OnlyAScoreBelowTheThresholdEarnsTheVerdict) {
    // A two-sample bar, filled in as a slowly drawn one, becomes five feature points (its ends, middle
    // and quarters); a reference of the same points lifted by t aligns point to point, so the score
    // is t squared.
    Drawing bar;
    AddLine(bar, {0, 0.5}, {1, 0.5}, 2);
    const auto drawn = HandwritingRecognitionMatching::Normalize(bar);
    // The score reasoning depends on this count, so the test stops here if normalising yields
    // other points.
    ASSERT_EQ(drawn.size(), 5u);
    // Builds a reference with a chosen score. For 0.05 the lift t is about 0.2236, each of the
    // five pairs is then t apart, and the mean of their squares is 0.05 again.
    auto lifted = [&](double score) {
        const double t = std::sqrt(score);
        std::vector<FeaturePoint> points;
        for (const FeaturePoint& p : drawn) points.emplace_back(p.touchIndex, p.index, CGPoint(p.point.x, p.point.y + t), p.angleFrom, p.angleTo);
        // A lone ERROR_MIRROR pattern makes the two outcomes easy to tell apart: an accepted score
        // gives the pattern's own verdict and a rejected one gives ERROR_MATCHING. With no right
        // writing in the list, the clearly nearer rule doesn't interfere.
        return std::vector<WorkHandwritingRecognitionPatternData>{
            WorkHandwritingRecognitionPatternData(WorkHandwritingRecognitionPatternMaster("一", "ichi_mirror", "ERROR_MIRROR"), JsonFeaturePoints(points))};
    };
    EXPECT_EQ(HandwritingRecognitionMatching::Play("一", bar, lifted(0.05)).ResultType(), R::ERROR_MIRROR);
    // Together with the 0.1001 case this fences the threshold in between 0.0999 and 0.1001,
    // without relying on how a score exactly on it would round.
    EXPECT_EQ(HandwritingRecognitionMatching::Play("一", bar, lifted(0.0999)).ResultType(), R::ERROR_MIRROR);
    const auto over = HandwritingRecognitionMatching::Play("一", bar, lifted(0.1001));
    EXPECT_EQ(over.ResultType(), R::ERROR_MATCHING);
    // A score that is too high changes the verdict but not the reported character, which is still
    // that of the closest pattern.
    EXPECT_EQ(over.Character(), std::optional<std::string>("一"));
}

}  // namespace
