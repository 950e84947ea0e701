/*
 * Grades a matched writing with a hand-made rule per character. checkGlyph looks the character up
 * in a fixed table and runs its rule on the matched pairs, where pair k stands for reference point
 * k and its destinations are the drawn points matched to it. The indices in a rule are therefore
 * positions in one particular reference writing and must change with it. Rules combine three kinds
 * of test: the direction in which a hook arrives, the number of left-to-right sweeps, and
 * comparisons of position with y pointing up. Rules with fixed indices check the pair count first,
 * since the accessors do not.
 */
#include "Base/Scripts/MyProject.MojiDevTool/GlyphChecker/GlyphChecker.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <unordered_map>

#include "Base/Scripts/MyProject.MojiDevTool/Data/CGPointExtensionMethods.h"

namespace MyProject::MojiDevTool {

namespace {

using Pairs = std::vector<MatchedPointPair>;
using Rule = GlyphCheckResult (*)(const Pairs&);
constexpr double pi = std::numbers::pi;
constexpr auto GOOD = GlyphCheckResult::GOOD;
constexpr auto BAD_SHAPE = GlyphCheckResult::BAD_SHAPE;
constexpr auto BAD_HANE = GlyphCheckResult::BAD_HANE;

bool Has(const Pairs& p, int count) { return static_cast<int>(p.size()) >= count; }
// k must be a valid pair index; callers make sure of it with Has or a loop bound.
const std::vector<FeaturePoint>& Drawn(const Pairs& p, int k) { return p[static_cast<size_t>(k)].destinations; }
// front and back need a non-empty list, so this and Last rely on the pair having at least one
// drawn point.
const CGPoint& First(const Pairs& p, int k) { return Drawn(p, k).front().point; }
const CGPoint& Last(const Pairs& p, int k) { return Drawn(p, k).back().point; }

// The greatest y among the drawn points of pairs a..b, from 0.
double Top(const Pairs& p, int a, int b) {
    double top = 0.0;
    for (int k = a; k <= b; ++k)
        for (const FeaturePoint& d : Drawn(p, k)) top = std::max(top, d.point.y);
    return top;
}

// One drawn point in the range is enough. A point that starts a stroke has no incoming direction
// and never counts. Ranges may run past pi, where atan2 gives negative values: an arrival at
// -7pi/8 is tested as 9pi/8.
bool Arrives(const Pairs& p, int k, double from, double to) {
    for (const FeaturePoint& d : Drawn(p, k))
        if (FloatingPoint::isAngleBetween(d.angleFrom, from, to)) return true;
    return false;
}

// A hook over two pairs.
GlyphCheckResult H2(const Pairs& p, int a, int b, double from, double to) { return Arrives(p, a, from, to) || Arrives(p, b, from, to) ? GOOD : BAD_HANE; }
// A hook over the three pairs ending at h.
GlyphCheckResult H3(const Pairs& p, int h, double from, double to) { return GlyphChecker::checkHaneIsGood(h, p, from, to) ? GOOD : BAD_HANE; }
// The count must match exactly; one sweep too many is as wrong as one too few.
GlyphCheckResult L(const Pairs& p, int s, int e, int count) { return GlyphChecker::calcLineCount(s, e, p) == count ? GOOD : BAD_SHAPE; }

// Tests the two pairs before the last required one. TwoPairHook<8, 0, 6> needs 8 pairs and looks
// at pairs 5 and 6 for an arrival between 0 and 3pi/4.
template <int Needs, int FromEighths, int ToEighths>
GlyphCheckResult TwoPairHook(const Pairs& p) {
    if (!Has(p, Needs)) return BAD_SHAPE;
    return H2(p, Needs - 3, Needs - 2, FromEighths * pi / 8, ToEighths * pi / 8);
}

// H is the last pair tested. ThreePairHook<18, 4, 10> needs 19 pairs and looks at pairs 16 to 18
// for an arrival between pi/2 and 5pi/4.
template <int H, int FromEighths, int ToEighths>
GlyphCheckResult ThreePairHook(const Pairs& p) {
    if (!Has(p, H + 1)) return BAD_SHAPE;
    return H3(p, H, FromEighths * pi / 8, ToEighths * pi / 8);
}

// End is exclusive, so Needs equal to End is enough: LineCount<32, 22, 32, 2> reads pairs 22 to 31
// and wants two sweeps.
template <int Needs, int Start, int End, int Count>
GlyphCheckResult LineCount(const Pairs& p) {
    if (!Has(p, Needs)) return BAD_SHAPE;
    return L(p, Start, End, Count);
}

// Wrong when pair 14 starts more than 0.1 above the highest point of pairs 0 to 4: with a top of
// 0.8, a start at 0.95 fails and one at 0.85 passes. 石, 草 and 天 below make the same test at other
// pairs.
GlyphCheckResult KatakanaMo(const Pairs& p) {
    if (!Has(p, 15)) return BAD_SHAPE;
    return First(p, 14).y - Top(p, 0, 4) > 0.1 ? BAD_SHAPE : GOOD;
}
GlyphCheckResult KanjiIshi(const Pairs& p) {
    if (!Has(p, 6)) return BAD_SHAPE;
    return First(p, 5).y > Top(p, 0, 4) + 0.1 ? BAD_SHAPE : GOOD;
}
GlyphCheckResult KanjiKusa(const Pairs& p) {
    if (!Has(p, 39)) return BAD_SHAPE;
    return First(p, 38).y > Top(p, 26, 30) + 0.1 ? BAD_SHAPE : GOOD;
}
GlyphCheckResult KanjiTen(const Pairs& p) {
    if (!Has(p, 11)) return BAD_SHAPE;
    return First(p, 10).y - 0.1 > Top(p, 0, 4) ? BAD_SHAPE : GOOD;
}
// Pair 0 must not start lower than pair 9. 入 below has the opposite demand, its later pair 5 not
// starting lower than pair 0; equal heights pass in both rules.
GlyphCheckResult KanjiHito(const Pairs& p) {
    if (!Has(p, 10)) return BAD_SHAPE;
    return First(p, 0).y < First(p, 9).y ? BAD_SHAPE : GOOD;
}
GlyphCheckResult KanjiHairu(const Pairs& p) {
    if (!Has(p, 6)) return BAD_SHAPE;
    return First(p, 5).y < First(p, 0).y ? BAD_SHAPE : GOOD;
}
// The writing must end at pair 21 with x and y both at least 0.5.
GlyphCheckResult KanjiInu(const Pairs& p) {
    if (!Has(p, 22)) return BAD_SHAPE;
    const CGPoint& end = Last(p, 21);
    return end.x < 0.5 || end.y < 0.5 ? BAD_SHAPE : GOOD;
}

GlyphCheckResult KanjiTsuki(const Pairs& p) {
    // Shape is judged before the hook, so a writing with both faults reports BAD_SHAPE; BAD_HANE
    // implies that the line count was right.
    if (!Has(p, 25) || L(p, 17, 25, 2) != GOOD) return BAD_SHAPE;
    return H3(p, 16, pi / 2, 5 * pi / 4);
}
GlyphCheckResult KanjiNichi(const Pairs& p) {
    if (!Has(p, 27) || L(p, 17, 27, 2) != GOOD) return BAD_SHAPE;
    // Only both places off together make it wrong.
    return Last(p, 16).y < Last(p, 26).y - 0.2 && Last(p, 6).y < First(p, 22).y - 0.2 ? BAD_SHAPE : GOOD;
}
GlyphCheckResult KanjiAo(const Pairs& p) {
    if (!Has(p, 37)) return BAD_SHAPE;
    // Starting at 1.0 means that points higher than that do not raise the minimum.
    double least = 1.0;
    for (int k = 13; k <= 19; ++k)
        for (const FeaturePoint& d : Drawn(p, k)) least = std::min(least, d.point.y);
    // Pair 7 may end at most 0.1 below the lowest point of pairs 13 to 19: with a lowest point of
    // 0.6, an end at 0.45 fails.
    if (Last(p, 7).y < least - 0.1) return BAD_SHAPE;
    if (L(p, 31, 37, 2) != GOOD) return BAD_SHAPE;
    return H3(p, 30, pi / 2, 5 * pi / 4);
}
GlyphCheckResult KanjiTe(const Pairs& p) {
    if (!Has(p, 25)) return BAD_SHAPE;
    double total = 0.0;
    int count = 0;
    for (int k = 0; k <= 4; ++k)
        for (const FeaturePoint& d : Drawn(p, k)) total += d.point.y, ++count;
    // The measure is the mean height of all drawn points in pairs 0 to 4, not their top, so a
    // slanted stroke is taken at its middle height.
    if (First(p, 17).y > total / count + 0.1) return BAD_SHAPE;
    return H3(p, 24, pi / 4, 9 * pi / 8);
}
GlyphCheckResult KanjiChikara(const Pairs& p) {
    if (!Has(p, 18)) return BAD_SHAPE;
    const CGPoint& end = Last(p, 17);
    // Wrong only when the end of pair 17 lies beyond 0.5 in both directions; exactly 0.5 in either
    // one passes.
    if (end.x > 0.5 && end.y > 0.5) return BAD_SHAPE;
    return H3(p, 10, pi / 4, 9 * pi / 8);
}
GlyphCheckResult HiraganaHo(const Pairs& p) {
    if (!Has(p, 17)) return BAD_SHAPE;
    if (First(p, 16).y - Top(p, 9, 10) > 0.1) return BAD_SHAPE;
    // Looks for the hook at pairs 5 and 6; the size check inside is already met by the 17 pairs
    // required above.
    return TwoPairHook<8, 0, 6>(p);
}
GlyphCheckResult HiraganaA(const Pairs& p) {
    if (!Has(p, 11)) return BAD_SHAPE;
    // The third stroke must begin at the eleventh reference point: a drawn point there starts a stroke.
    for (const FeaturePoint& d : Drawn(p, 10))
        if (std::isnan(d.angleFrom)) return GOOD;
    return BAD_SHAPE;
}
// Compares the order in which the part from pair 12 on reaches its extremes. With 12 pairs or
// fewer nothing is recorded and the result is GOOD.
GlyphCheckResult HiraganaNa(const Pairs& p) {
    struct Extreme {
        double value;
        int pair = -1;
    };
    // bottom and left start at infinity, so the first point sets them. top and right start at 0,
    // so they keep pair -1 unless some point lies above 0.
    Extreme top{0.0}, bottom{std::numeric_limits<double>::infinity()}, left{std::numeric_limits<double>::infinity()}, right{0.0};
    for (int k = 12; k < static_cast<int>(p.size()); ++k) {
        for (const FeaturePoint& d : Drawn(p, k)) {
            // The strict comparisons keep the first pair that reaches an extreme.
            if (d.point.y > top.value) top = {d.point.y, k};
            if (d.point.y < bottom.value) bottom = {d.point.y, k};
            if (d.point.x < left.value) left = {d.point.x, k};
            if (d.point.x > right.value) right = {d.point.x, k};
        }
    }
    // The leftmost point must not come in a later pair than the rightmost; below, the highest must
    // not come later than the lowest. Extremes within the same pair pass.
    if (left.pair >= 0 && right.pair >= 0 && right.pair < left.pair) return BAD_SHAPE;
    if (top.pair < 0 || bottom.pair < 0) return GOOD;
    return bottom.pair < top.pair ? BAD_SHAPE : GOOD;
}

// Angle ranges in eighths of pi: 3pi/4 = 6, pi = 8, 5pi/4 = 10, 3pi/2 = 12, 9pi/8 = 9, 7pi/8 = 7.
const std::unordered_map<std::string, Rule>& Rules() {
    // Built once, at the first call. The keys compare byte by byte, so the character must arrive
    // in the same encoding as these literals.
    static const std::unordered_map<std::string, Rule> rules = {
        {"い", &TwoPairHook<8, 0, 6>},       {"か", &TwoPairHook<10, 0, 8>},      {"き", &TwoPairHook<19, 4, 12>},
        {"け", &TwoPairHook<8, 0, 6>},       {"こ", &TwoPairHook<7, 8, 12>},      {"さ", &TwoPairHook<14, 4, 12>},
        {"に", &TwoPairHook<9, 0, 6>},       {"は", &TwoPairHook<10, 0, 6>},      {"り", &TwoPairHook<5, 0, 6>},
        {"オ", &TwoPairHook<13, 0, 8>},      {"カ", &TwoPairHook<12, 0, 8>},      {"円", &ThreePairHook<18, 4, 10>},
        {"水", &ThreePairHook<7, 4, 10>},    {"雨", &ThreePairHook<21, 4, 10>},   {"花", &ThreePairHook<27, 1, 7>},
        {"竹", &ThreePairHook<25, 4, 10>},   {"小", &ThreePairHook<6, 4, 10>},    {"男", &ThreePairHook<31, 2, 9>},
        {"学", &ThreePairHook<26, 2, 9>},    {"先", &ThreePairHook<29, 1, 6>},    {"字", &ThreePairHook<26, 2, 9>},
        {"赤", &ThreePairHook<23, 4, 10>},   {"町", &ThreePairHook<36, 4, 10>},   {"村", &ThreePairHook<25, 4, 10>},
        {"百", &LineCount<32, 22, 32, 2>},   {"貝", &LineCount<30, 15, 30, 3>},   {"目", &LineCount<31, 16, 31, 3>},
        {"耳", &LineCount<23, 10, 23, 3>},   {"白", &LineCount<27, 17, 27, 2>},   {"モ", &KatakanaMo},
        {"石", &KanjiIshi},                  {"草", &KanjiKusa},                  {"天", &KanjiTen},
        {"人", &KanjiHito},                  {"入", &KanjiHairu},                 {"犬", &KanjiInu},
        {"月", &KanjiTsuki},                 {"日", &KanjiNichi},                 {"青", &KanjiAo},
        {"手", &KanjiTe},                    {"力", &KanjiChikara},               {"ほ", &HiraganaHo},
        {"あ", &HiraganaA},                  {"な", &HiraganaNa},
    };
    return rules;
}

}  // namespace

GlyphCheckResult GlyphChecker::checkGlyph() const {
    const auto& rules = Rules();
    const auto it = rules.find(m_character);
    // A character without a rule counts as GOOD. The rules themselves answer GOOD, BAD_SHAPE or
    // BAD_HANE, so NONE never comes from here.
    return it == rules.end() ? GOOD : it->second(m_pairs);
}

void GlyphChecker::Log(const std::string& message) const {
    // Without a receiver the message is dropped; calling an empty function object would throw.
    if (OnLog) OnLog(message);
}

// Counts left-to-right sweeps over pairs start to end - 1. It begins at 1 and adds one whenever x
// rises again after a clear step back: 0.2, 0.8, 0.3, 0.7 gives 2.
int GlyphChecker::calcLineCount(int start, int end, const std::vector<MatchedPointPair>& pairs) {
    int count = 1;
    bool back = false;
    double prev = 0.0;
    for (int k = start; k < end; ++k) {
        for (const FeaturePoint& d : Drawn(pairs, k)) {
            const double x = d.point.x;
            // The step is measured from the previous point alone, so jitter is ignored, and so is
            // a slow drift such as 0.50, 0.46, 0.42.
            if (x < prev - 0.05) {
                back = true;
            } else if (x > prev && back) {
                ++count;
                // Cleared so that the remaining points of the same sweep are not counted again.
                back = false;
            }
            prev = x;
        }
    }
    return count;
}

bool GlyphChecker::checkHaneIsGood(int hanePointIndex, const std::vector<MatchedPointPair>& pairs, double from, double to) {
    // Both ends are clamped to existing pairs: index 1 tests pairs 0 and 1, and an index far past
    // the end tests nothing and yields false.
    for (int k = std::max(0, hanePointIndex - 2); k <= hanePointIndex && k < static_cast<int>(pairs.size()); ++k)
        if (Arrives(pairs, k, from, to)) return true;
    return false;
}

}  // namespace MyProject::MojiDevTool
