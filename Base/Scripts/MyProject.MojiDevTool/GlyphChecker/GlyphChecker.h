#pragma once
#include <functional>
#include <string>
#include <vector>
#include "Base/Scripts/MyProject.MojiDevTool/GlyphChecker/GlyphCheckResult.h"
#include "Base/Scripts/MyProject.MojiDevTool/PointMatch/PointMatch.h"

namespace MyProject::MojiDevTool {

// Grades details of 44 characters beyond the overall match (hooks, separate bars, parts above or
// below others) from the pairs of a point match between the drawing and the character's right
// reference pattern: pair k holds the drawn points aligned to the k-th reference point, so a rule
// reads the drawing at a known place of the reference. The pair numbers belong to the reference
// writings the rules were made for. Any other character is GOOD; a rule that needs more pairs than
// there are answers BAD_SHAPE.
class GlyphChecker final {
public:
    GlyphChecker(std::string character, std::vector<MatchedPointPair> pairs) : m_character(std::move(character)), m_pairs(std::move(pairs)) {}

    GlyphCheckResult checkGlyph() const;

    std::function<void(const std::string&)> OnLog;
    void Log(const std::string& message) const;

    // Left-to-right sweeps over the drawn points of pairs start .. end - 1: a step back of more than
    // 0.05 followed by a step right starts a new sweep.
    static int calcLineCount(int start, int end, const std::vector<MatchedPointPair>& pairs);
    // Whether a drawn point of pairs h - 2 .. h arrives at an angle within from .. to.
    static bool checkHaneIsGood(int hanePointIndex, const std::vector<MatchedPointPair>& pairs, double from, double to);

private:
    std::string m_character;
    std::vector<MatchedPointPair> m_pairs;
};

}  // namespace MyProject::MojiDevTool
