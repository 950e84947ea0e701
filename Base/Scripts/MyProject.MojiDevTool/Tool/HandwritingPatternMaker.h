#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/MyProject.MojiDevTool/Data/JsonFeaturePoints.h"
#include "Base/Scripts/MyProject.MojiDevTool/Tool/ReferenceStrokeData.h"

namespace MyProject::MojiDevTool {

// Makes the reference patterns of a character from its reference strokes: the right writing, the wrong
// orders children write (the whole order reversed, two neighbours swapped, the last stroke drawn
// early, every stroke from its end) and the writing mirrored left to right, each with the box it sat
// in. A wrong writing that the recogniser would accept as the right one anyway is left out, so it
// never wins over the right one; so is a mirror image that is the right writing in another order.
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

// SUCCESS first, then the ERROR_ORDER ones and ERROR_MIRROR where they differ enough.
std::vector<Pattern> MakePatterns(const ReferenceStrokeData& data);

}  // namespace HandwritingPatternMaker

}  // namespace MyProject::MojiDevTool
