#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/MyProject.MojiDevTool/Data/CGPoint.h"
#include "Base/Scripts/MyProject.MojiDevTool/Data/StrokePoint.h"

namespace MyProject::MojiDevTool {

// The reference strokes of one character as the stroke-data file holds them (unit square, y up):
// each stroke's samples in writing order, and where each stroke's number label sits.
struct ReferenceStrokeData {
    std::string character;
    // Five lower-case hex digits of the code point ("03042").
    std::string codePoint;
    std::vector<std::vector<CGPoint>> strokes;
    std::vector<CGPoint> labels;

    // The strokes as a drawing the canvas would hand over: stroke numbers from 0, one frame per sample.
    std::vector<StrokePoint> ToDrawing() const;

    // The file Resources/StrokeData/strokes.json ({"source", "characters": [...]}); malformed text
    // throws FormatException naming sourceName.
    static std::vector<ReferenceStrokeData> ReadAll(const std::string& text, const std::string& sourceName);
};

}  // namespace MyProject::MojiDevTool
