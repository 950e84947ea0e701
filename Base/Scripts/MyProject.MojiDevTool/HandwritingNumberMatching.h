#pragma once
#include <span>
#include <string>
#include <vector>
#include "Base/Scripts/MyProject.MojiDevTool/Data/HandwritingRecognitionResultData.h"
#include "Base/Scripts/MyProject.MojiDevTool/Data/StrokePoint.h"

namespace MyProject::DrawNumber {
class WorkHandwritingRecognitionPatternData;
}

namespace MyProject::HandwritingRecognition {

// Judges a handwritten number of one or more digits written side by side: the strokes are split into
// digits by their horizontal extent and each digit is judged against its own candidates.
class HandwritingNumberMatching final {
public:
    HandwritingNumberMatching() = delete;

    // Strokes whose horizontal extents overlap or stand less than this share of the drawing's height
    // apart belong to one digit.
    static constexpr double kMinDigitGap = 0.1;

    // The drawing's strokes in `count` groups (digits) from left to right; with more groups than
    // `count`, the neighbours with the narrowest gap join first. Each group keeps its strokes in written order, numbered again from 0. Empty when
    // the strokes make fewer than `count` groups.
    static std::vector<std::vector<MojiDevTool::StrokePoint>> SplitDigits(std::span<const MojiDevTool::StrokePoint> strokeData, size_t count);

    // number: the asked number's decimal text; digitPatternDatas[i]: the candidates of its digit i.
    // ERROR_MATCHING when the drawing splits into fewer digits or any digit is another; otherwise the
    // first digit's order or mirror error, or SUCCESS. The character is the closest digits joined
    // (absent when a digit had no candidate). An empty drawing is accepted, as for one character.
    static HandwritingRecognitionResultData Play(const std::string& number, std::span<const MojiDevTool::StrokePoint> strokeData,
                                                 std::span<const std::vector<DrawNumber::WorkHandwritingRecognitionPatternData>> digitPatternDatas);
};

}  // namespace MyProject::HandwritingRecognition
