/*
 * Checks the rules by which GlyphChecker judges a matched drawing, giving GOOD, BAD_SHAPE or
 * BAD_HANE. Most tests start from Pairs, where every drawn point drops straight down at one spot,
 * and then replace the drawn points of chosen pairs until the verdict changes. Pair indices are
 * the positions a character's rule reads, so they belong to the pair count passed to Pairs. A
 * larger y is higher up.
 */
#include "Base/Scripts/MyProject.MojiDevTool/GlyphChecker/GlyphChecker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using namespace MyProject::MojiDevTool;
using G = GlyphCheckResult;
constexpr double pi = std::numbers::pi;
const double nan = std::nan("");

// Leaving out angleFrom makes it NaN, which marks a point that begins a stroke and so has no
// arriving direction.
FeaturePoint At(double x, double y, double angleFrom = nan) { return FeaturePoint(0, 0, {x, y}, angleFrom, nan); }

// count pairs, each with one drawn point at (0.5, 0.5) arriving straight down.
std::vector<MatchedPointPair> Pairs(int count) {
    std::vector<MatchedPointPair> pairs;
    for (int k = 0; k < count; ++k) pairs.emplace_back(At(0.5, 0.5), std::vector<FeaturePoint>{At(0.5, 0.5, -pi / 2)});
    return pairs;
}
void SetDrawn(std::vector<MatchedPointPair>& pairs, int k, std::vector<FeaturePoint> drawn) { pairs[static_cast<size_t>(k)].destinations = std::move(drawn); }
// Builds a new checker for each call, so pairs changed between two checks are read afresh.
G Check(const char* character, const std::vector<MatchedPointPair>& pairs) { return GlyphChecker(character, pairs).checkGlyph(); }

TEST(GlyphChecker, OtherCharactersAreGoodAndShortPairListsAreBadShape) {
    EXPECT_EQ(Check("ね", {}), G::GOOD);
    EXPECT_EQ(Check("ね", Pairs(3)), G::GOOD);
    struct Case {
        const char* character;
        // The pair count the character's rule asks for; the loop passes one fewer, such as 7 for
        // 8.
        int needs;
    };
    for (const Case& c : {Case{"い", 8}, Case{"か", 10}, Case{"円", 19}, Case{"百", 32}, Case{"モ", 15}, Case{"犬", 22}, Case{"月", 25}, Case{"日", 27},
                          Case{"青", 37}, Case{"手", 25}, Case{"力", 18}, Case{"ほ", 17}, Case{"あ", 11}})
        EXPECT_EQ(Check(c.character, Pairs(c.needs - 1)), G::BAD_SHAPE) << c.character;
}

TEST(GlyphChecker, AHookNeedsADrawnPointArrivingWithinItsRange) {
    auto pairs = Pairs(8);
    SetDrawn(pairs, 6, {At(0.5, 0.5), At(0.6, 0.4, 3 * pi / 2)});  // a stroke start and a straight drop
    EXPECT_EQ(Check("い", pairs), G::BAD_HANE);
    SetDrawn(pairs, 5, {At(0.5, 0.5, -pi / 2), At(0.6, 0.6, pi / 4)});
    EXPECT_EQ(Check("い", pairs), G::GOOD) << "one point arriving up and right";
    // A three-pair hook looks at h - 2 .. h only.
    auto sho = Pairs(7);
    SetDrawn(sho, 3, {At(0.5, 0.5, pi)});
    EXPECT_EQ(Check("小", sho), G::BAD_HANE) << "pair 3 is outside 4..6";
    SetDrawn(sho, 4, {At(0.5, 0.5, pi)});
    EXPECT_EQ(Check("小", sho), G::GOOD);
    // Near either end only the pairs that exist are read (they drop straight down, 3pi/2).
    EXPECT_TRUE(GlyphChecker::checkHaneIsGood(1, sho, pi, 2 * pi));
    // The stored angle is -pi/2, yet the range pi to 2pi accepts it and 0 to pi does not: it
    // counts as -pi/2 + 2pi = 3pi/2. With h = 1 pairs 0 and 1 exist, with h = 8 only pair 6.
    EXPECT_FALSE(GlyphChecker::checkHaneIsGood(1, sho, 0, pi));
    EXPECT_TRUE(GlyphChecker::checkHaneIsGood(8, sho, pi, 2 * pi));
}

TEST(GlyphChecker, LineCountCountsSweepsThatStepBackFartherThanTheSlack) {
    auto sweeps = [](std::vector<double> xs) {
        std::vector<MatchedPointPair> pairs;
        for (double x : xs) pairs.emplace_back(At(x, 0.5), std::vector<FeaturePoint>{At(x, 0.5)});
        return GlyphChecker::calcLineCount(0, static_cast<int>(pairs.size()), pairs);
    };
    // The step from 0.9 back to 0.1 opens a second sweep. In the next case 0.9 to 0.88 goes back
    // only 0.02, which is within the slack.
    EXPECT_EQ(sweeps({0.1, 0.5, 0.9, 0.1, 0.5, 0.9}), 2);
    EXPECT_EQ(sweeps({0.1, 0.5, 0.9, 0.88, 0.9}), 1);
    EXPECT_EQ(sweeps({0.1, 0.9, 0.1, 0.9, 0.1, 0.9}), 3);
    auto bars = Pairs(32);
    // Pairs 22 to 26 run from x 0 to 0.8 and pairs 27 to 31 do so again, so the fall back to 0
    // separates two bars.
    for (int k = 22; k < 32; ++k) SetDrawn(bars, k, {At(k < 27 ? (k - 22) * 0.2 : (k - 27) * 0.2, 0.5)});
    EXPECT_EQ(Check("百", bars), G::GOOD);
    // x now climbs from 0 to 0.9 without a step back, leaving one sweep.
    for (int k = 22; k < 32; ++k) SetDrawn(bars, k, {At((k - 22) * 0.1, 0.5)});
    EXPECT_EQ(Check("百", bars), G::BAD_SHAPE) << "one sweep where two bars belong";
}

TEST(GlyphChecker, PositionRules) {
    auto hito = Pairs(10);
    SetDrawn(hito, 0, {At(0.5, 0.9)});
    SetDrawn(hito, 9, {At(0.5, 0.4)});
    EXPECT_EQ(Check("人", hito), G::GOOD);
    // Only the height of pair 9 changes: 0.4 lies below pair 0's 0.9 and passes, 0.95 lies above
    // it and fails.
    SetDrawn(hito, 9, {At(0.5, 0.95)});
    EXPECT_EQ(Check("人", hito), G::BAD_SHAPE);

    auto inu = Pairs(22);
    SetDrawn(inu, 21, {At(0.2, 0.9), At(0.8, 0.8)});
    EXPECT_EQ(Check("犬", inu), G::GOOD) << "the last drawn point decides";
    SetDrawn(inu, 21, {At(0.8, 0.8), At(0.8, 0.3)});
    EXPECT_EQ(Check("犬", inu), G::BAD_SHAPE);

    auto mo = Pairs(15);  // every point at y 0.5: the top of 0..4 is 0.5
    SetDrawn(mo, 14, {At(0.5, 0.6)});
    EXPECT_EQ(Check("モ", mo), G::GOOD) << "0.1 above is allowed";
    SetDrawn(mo, 14, {At(0.5, 0.61)});
    EXPECT_EQ(Check("モ", mo), G::BAD_SHAPE);
}

TEST(GlyphChecker, DayNeedsBothPlacesOffToBeWrong) {
    auto nichi = Pairs(27);
    // Two sweeps again, pairs 17 to 21 and 22 to 26, each from x 0 to 0.8.
    for (int k = 17; k < 27; ++k) SetDrawn(nichi, k, {At(k < 22 ? (k - 17) * 0.2 : (k - 22) * 0.2, 0.5)});
    SetDrawn(nichi, 16, {At(0.5, 0.1)});
    SetDrawn(nichi, 26, {At(0.8, 0.5)});
    EXPECT_EQ(Check("日", nichi), G::GOOD) << "only the first place is off";
    SetDrawn(nichi, 6, {At(0.5, 0.1)});
    SetDrawn(nichi, 22, {At(0.0, 0.5)});
    EXPECT_EQ(Check("日", nichi), G::BAD_SHAPE);
}

TEST(GlyphChecker, HoReportsItsShapeBeforeItsHook) {
    auto ho = Pairs(17);
    // The hook is missing here as well, so BAD_SHAPE shows which verdict wins when both apply.
    SetDrawn(ho, 16, {At(0.5, 0.8)});  // far above the top of pairs 9..10
    EXPECT_EQ(Check("ほ", ho), G::BAD_SHAPE);
    SetDrawn(ho, 16, {At(0.5, 0.5)});
    EXPECT_EQ(Check("ほ", ho), G::BAD_HANE) << "shape fine, every point of pairs 5 and 6 drops straight down";
    // pi/2 is a point arriving straight up, and one such point in pair 6 is enough for the hook.
    SetDrawn(ho, 6, {At(0.5, 0.5, pi / 2)});
    EXPECT_EQ(Check("ほ", ho), G::GOOD);
}

TEST(GlyphChecker, AAndNa) {
    auto a = Pairs(11);
    EXPECT_EQ(Check("あ", a), G::BAD_SHAPE) << "pair 10 does not begin a stroke";
    // The first point arrives at angle 0.3 and the second has no angle, so a stroke start need not
    // be the pair's first drawn point.
    SetDrawn(a, 10, {At(0.5, 0.5, 0.3), At(0.6, 0.6)});
    EXPECT_EQ(Check("あ", a), G::GOOD);

    EXPECT_EQ(Check("な", Pairs(12)), G::GOOD) << "no points from pair 12 on";
    auto na = Pairs(16);
    // Its last part runs right then down: left before right, top before bottom.
    SetDrawn(na, 12, {At(0.3, 0.6)});
    SetDrawn(na, 13, {At(0.4, 0.7)});
    SetDrawn(na, 14, {At(0.7, 0.4)});
    // Leftmost is now x 0.3 in pair 12 and rightmost 0.8 in pair 15; highest is y 0.7 in pair 13
    // and lowest 0.2 in pair 15. Both orders hold.
    SetDrawn(na, 15, {At(0.8, 0.2)});
    EXPECT_EQ(Check("な", na), G::GOOD);
    // x 0.9 makes pair 12 the rightmost, ahead of the new leftmost, 0.4 in pair 13.
    SetDrawn(na, 12, {At(0.9, 0.6)});
    EXPECT_EQ(Check("な", na), G::BAD_SHAPE) << "the rightmost point comes before the leftmost";
    // x is back at 0.3, so only the height is wrong: 0.1 in pair 12 comes before the top, 0.7 in
    // pair 13.
    SetDrawn(na, 12, {At(0.3, 0.1)});
    EXPECT_EQ(Check("な", na), G::BAD_SHAPE) << "the lowest point comes before the highest";
}

TEST(GlyphChecker, NoRuleLogsButTheLogReachesItsListener) {
    GlyphChecker checker("い", Pairs(8));
    std::vector<std::string> lines;
    checker.OnLog = [&](const std::string& line) { lines.push_back(line); };
    (void)checker.checkGlyph();
    EXPECT_TRUE(lines.empty());
    checker.Log("x");
    EXPECT_EQ(lines, std::vector<std::string>{"x"});
    // OnLog is not set on this checker, so the call must cope with having no listener.
    GlyphChecker("い", Pairs(8)).Log("nobody listens");
}

}  // namespace
