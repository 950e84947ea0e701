#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/MyProject.MojiDevTool/Data/JsonFeaturePoints.h"
#include "Base/Scripts/MyProject.MojiDevTool/Tool/ReferenceStrokeData.h"

namespace MyProject::MojiDevTool {

// Makes the reference patterns of a character from its reference strokes: the right writing, the
// strokes in reverse order (a wrong stroke order) and the writing mirrored left to right. A wrong
// writing that the recogniser would accept as the right one anyway (a one-stroke character in
// reverse order, a mirror of a symmetric character) is left out, so it never wins over the right one.
namespace HandwritingPatternMaker {

struct Pattern {
    std::string character;
    // Pattern-table JsonFileName: "<code point>_<result in lower case>".
    std::string jsonFileName;
    // Pattern-table Result text.
    std::string result;
    JsonFeaturePoints featurePoints;
};

std::vector<StrokePoint> ReversedOrder(const ReferenceStrokeData& data);
std::vector<StrokePoint> Mirrored(const ReferenceStrokeData& data);

// SUCCESS first, then ERROR_ORDER and ERROR_MIRROR where they differ enough.
std::vector<Pattern> MakePatterns(const ReferenceStrokeData& data);

}  // namespace HandwritingPatternMaker

}  // namespace MyProject::MojiDevTool
