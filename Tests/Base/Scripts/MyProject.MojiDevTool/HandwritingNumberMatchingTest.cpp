#include "Base/Scripts/MyProject.MojiDevTool/HandwritingNumberMatching.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Base/Scripts/MyProject.MojiDevTool/Data/WorkHandwritingRecognitionPatternData.h"
#include "Base/Scripts/MyProject.MojiDevTool/HandwritingRecognitionMatching.h"

namespace {

using namespace MyProject;
using namespace MyProject::MojiDevTool;
using HandwritingRecognition::HandwritingNumberMatching;
using DrawNumber::WorkHandwritingRecognitionPatternData;

using Drawing = std::vector<StrokePoint>;

// A straight stroke from a to b, numbered after the drawing's last one.
void AddLine(Drawing& d, CGPoint a, CGPoint b, int n = 6) {
    const int stroke = d.empty() ? 0 : d.back().touchIndex + 1;
    for (int k = 0; k < n; ++k) d.emplace_back(stroke, static_cast<int>(d.size()), a + (b - a) * (static_cast<double>(k) / (n - 1)));
}

// Per group: the first x of each of its strokes, in the group's stroke order, and that the strokes
// are numbered 0, 1, ...
std::vector<std::vector<double>> Starts(const std::vector<Drawing>& groups) {
    std::vector<std::vector<double>> starts;
    for (const Drawing& group : groups) {
        std::vector<double>& xs = starts.emplace_back();
        for (size_t i = 0; i < group.size(); ++i)
            if (i == 0 || group[i].touchIndex != group[i - 1].touchIndex) {
                EXPECT_EQ(group[i].touchIndex, static_cast<int>(xs.size()));
                xs.push_back(group[i].point.x);
            }
    }
    return starts;
}

TEST(HandwritingNumberMatching, StrokesAreSplitIntoDigitsByTheirHorizontalExtent) {
    struct Case {
        const char* name;
        Drawing drawing;
        size_t count;
        std::vector<std::vector<double>> starts;
    };
    Drawing crossing;  // a post and a bar over it on the left, a post on the right
    AddLine(crossing, {0.2, 0.9}, {0.2, 0.1});
    AddLine(crossing, {0.7, 0.9}, {0.7, 0.1});
    AddLine(crossing, {0.1, 0.5}, {0.35, 0.5});
    Drawing rightFirst;  // the right digit written before the left one
    AddLine(rightFirst, {0.8, 0.9}, {0.6, 0.1});
    AddLine(rightFirst, {0.3, 0.9}, {0.3, 0.1});
    Drawing ticked;  // a 7 whose tick stands a little left of its bar, and a post
    AddLine(ticked, {0.1, 0.9}, {0.1, 0.8});
    AddLine(ticked, {0.12, 0.9}, {0.3, 0.1});
    AddLine(ticked, {0.7, 0.9}, {0.7, 0.1});
    Drawing three;  // three posts, the right two nearer each other
    AddLine(three, {0.1, 0.9}, {0.1, 0.1});
    AddLine(three, {0.5, 0.9}, {0.5, 0.1});
    AddLine(three, {0.7, 0.9}, {0.7, 0.1});
    Drawing one;
    AddLine(one, {0.3, 0.9}, {0.6, 0.1});
    AddLine(one, {0.3, 0.5}, {0.6, 0.5});
    const Case cases[] = {
        {"a bar over a post joins it", crossing, 2, {{0.2, 0.1}, {0.7}}},
        {"left to right whatever the writing order", rightFirst, 2, {{0.3}, {0.8}}},
        {"a gap small for the height lies inside a digit", ticked, 2, {{0.1, 0.12}, {0.7}}},
        {"the narrowest gap joins a group too many", three, 2, {{0.1}, {0.5, 0.7}}},
        {"one digit for one", one, 1, {{0.3, 0.3}}},
        {"too few groups", one, 2, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Starts(HandwritingNumberMatching::SplitDigits(c.drawing, c.count)), c.starts) << c.name;
}

// Digits of the form 1 (a post) and 2 (an L, here of a down stroke and a bar), the 2 also written
// bar first; each drawn in a cell of its own along x.
Drawing Post(double x0, Drawing d = {}) {
    AddLine(d, {x0 + 0.15, 0.9}, {x0 + 0.15, 0.1});
    return d;
}
Drawing Ell(double x0, Drawing d = {}, bool barFirst = false) {
    const CGPoint top{x0, 0.9}, corner{x0, 0.1}, end{x0 + 0.3, 0.1};
    if (barFirst) AddLine(d, corner, end);
    AddLine(d, top, corner);
    if (!barFirst) AddLine(d, corner, end);
    return d;
}

WorkHandwritingRecognitionPatternData Pattern(const std::string& character, const char* result, const Drawing& d) {
    return WorkHandwritingRecognitionPatternData(WorkHandwritingRecognitionPatternMaster(character, character + "_" + result, result),
                                                 JsonFeaturePoints(HandwritingRecognition::HandwritingRecognitionMatching::Normalize(d)));
}

// d with one more stroke: a few touches on the same spot.
Drawing Dotted(Drawing d, CGPoint at) {
    const int stroke = d.back().touchIndex + 1;
    for (int k = 0; k < 3; ++k) d.emplace_back(stroke, static_cast<int>(d.size()), at);
    return d;
}

TEST(HandwritingNumberMatching, EachDigitIsJudgedAndAnotherDigitOutweighsAnOrderError) {
    using R = HandwritingRecognitionResultType;
    const std::vector<WorkHandwritingRecognitionPatternData> candidates = {
        Pattern("1", "SUCCESS", Post(0)), Pattern("2", "SUCCESS", Ell(0)), Pattern("2", "ERROR_ORDER", Ell(0, {}, true))};
    const std::vector<std::vector<WorkHandwritingRecognitionPatternData>> digits(2, candidates);
    struct Case {
        const char* name;
        Drawing drawing;
        R type;
        std::optional<std::string> character;
    };
    const Case cases[] = {
        {"right", Ell(0.6, Post(0.05)), R::SUCCESS, "12"},
        {"the second digit's order", Ell(0.6, Post(0.05), true), R::ERROR_ORDER, "12"},
        {"another first digit and a wrong order", Ell(0.6, Ell(0.05), true), R::ERROR_MATCHING, "22"},
        {"one digit for two", Post(0.05), R::ERROR_MATCHING, std::nullopt},
        // The dot is a digit of points all in one place; it once crashed the normaliser.
        {"a stroke and a dot", Dotted(Post(0.05), {0.75, 0.5}), R::ERROR_MATCHING, "11"},
    };
    for (const Case& c : cases) {
        const auto result = HandwritingNumberMatching::Play("12", c.drawing, digits);
        EXPECT_EQ(result.ResultType(), c.type) << c.name;
        EXPECT_EQ(result.Character(), c.character) << c.name;
    }
}

}  // namespace
