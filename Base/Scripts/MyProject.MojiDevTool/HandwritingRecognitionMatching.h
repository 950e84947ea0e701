#pragma once
#include <array>
#include <span>
#include <string>
#include <vector>
#include "Base/Scripts/MyProject.MojiDevTool/Data/FeaturePoint.h"
#include "Base/Scripts/MyProject.MojiDevTool/Data/HandwritingRecognitionResultData.h"
#include "Base/Scripts/MyProject.MojiDevTool/Data/StrokePoint.h"

namespace MyProject::DrawNumber {
class WorkHandwritingRecognitionPatternData;
}

namespace MyProject::HandwritingRecognition {

// Judges a drawing against candidate reference patterns: the verdict of the closest pattern when it
// belongs to the asked character and is close enough, otherwise ERROR_MATCHING. Besides the stored
// patterns, the asked character's right writing with its strokes put in the order and directions the
// drawing took them is a wrong-order pattern of its own (no stored set can hold every order). A mirror
// pattern wins only by a margin over the character's right writings. Two
// candidates of one shape whose right writings sit at different sizes and heights in the box (a small
// kana and its full-size one) are told apart by the drawing's size and height. Synchronous.
class HandwritingRecognitionMatching final {
public:
    HandwritingRecognitionMatching() = delete;

    static constexpr double kDistance1 = 0.25;
    static constexpr double kDistance2 = 0.05;
    static constexpr int kGridLength = 32;
    static constexpr double kThreshold = 0.1;
    // A mirror verdict needs the drawing this many times nearer the mirror image than the right writing.
    static constexpr double kMirrorMargin = 2.0;
    // Two right writings are twins only when one scores below this against the other: a small kana and
    // its full-size one score under 0.0025; a kanji of about the same shape (ニ and 二, ヵ and 力) from
    // 0.003, the nearest look-alikes of one script over 0.006.
    static constexpr double kOneShape = 0.003;
    // A small form's right writing sits at least this much lower in the box than its full-size one's
    // (their centres; 0.075 to 0.15 in the stroke data) and is at most this part of its size.
    static constexpr double kTwinLower = 0.05;
    static constexpr double kTwinSmaller = 0.95;
    // A drawing is the twin of the asked character when it has gone more than this part of the way
    // from the asked one's size and height to the twin's; the way is at least as long as a tidy
    // writing varies: a seventh in size (log), a tenth of the box in height. Of 20 000 generated tidy
    // writings of the twins 6 went further; a writing of the other one's size and place goes 0.74 and
    // more (ゃ written large and high: 0.74; a half-size kana low in the box: 0.85 and more).
    static constexpr double kTwinWay = 0.72;
    static constexpr double kTwinLeastSizeWay = 0.15;
    static constexpr double kTwinLeastHeightWay = 0.1;

    // A score listing of one judgement, for tools.
    struct ResultScoreData {
        std::string m_name;
        double m_score = 0.0;
    };
    struct ResultData {
        std::string m_result;
        double m_minScore = 0.0;
        double m_threshold = 0.0;
        std::vector<ResultScoreData> m_datas;
    };

    // A drawing in the frame the reference patterns are stored in: the three normalising stages.
    static std::vector<MojiDevTool::FeaturePoint> Normalize(std::span<const MojiDevTool::StrokePoint> strokeData);
    // Where a drawing lies in its box before it is normalised: left, bottom, right, top.
    static std::array<double, 4> BoxOf(std::span<const MojiDevTool::StrokePoint> strokeData);

    // character: the one asked for; strokeData: the drawing (left untouched); patternDatas: the
    // candidates in the order CreateDatas builds them (the first of equal scores wins).
    static HandwritingRecognitionResultData Play(const std::string& character, std::span<const MojiDevTool::StrokePoint> strokeData,
                                                 std::span<const DrawNumber::WorkHandwritingRecognitionPatternData> patternDatas);
    // The same verdict, and the score listing for tools: the verdict's name, the closest score, the
    // threshold and one score per candidate in candidate order (none for an empty drawing), then one
    // for the drawn order when the drawing took the asked character's strokes in another order.
    static HandwritingRecognitionResultData Play(const std::string& character, std::span<const MojiDevTool::StrokePoint> strokeData,
                                                 std::span<const DrawNumber::WorkHandwritingRecognitionPatternData> patternDatas, ResultData& listing);

    // The character among patterns whose right writing has the character's shape but sits at the other
    // size and height in the box: the small form of a full-size kana, the full-size form of a small one.
    // Null when there is none (or the boxes are not kept).
    static const std::string* TwinOf(const std::string& character, std::span<const DrawNumber::WorkHandwritingRecognitionPatternData> patterns);

    // "SUCCESS", "ERROR_ORDER", ... as the pattern table writes them.
    static const char* ResultName(HandwritingRecognitionResultType type);
};

}  // namespace MyProject::HandwritingRecognition
