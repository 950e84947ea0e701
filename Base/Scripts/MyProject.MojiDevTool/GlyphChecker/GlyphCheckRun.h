#pragma once
#include <span>
#include <string>
#include "Base/Scripts/MyProject.MojiDevTool/Data/StrokePoint.h"
#include "Base/Scripts/MyProject.MojiDevTool/GlyphChecker/GlyphCheckResult.h"

namespace MyProject::DrawNumber {
class WorkHandwritingRecognitionPatternData;
}

namespace MyProject::MojiDevTool::GlyphCheckRun {

// The glyph check of a drawing for testers: the drawing is matched with the closest right writing of the
// character among the candidates, and the checker grades that match. Each step reports a line through
// the checker's log, which goes out as GlyphCheckerSignal on the message broker. NONE when nothing is
// drawn or no candidate is a right writing of the character.
GlyphCheckResult Play(const std::string& character, std::span<const StrokePoint> strokeData,
                      std::span<const DrawNumber::WorkHandwritingRecognitionPatternData> patternDatas);

// The name the report gives a result.
const char* ResultName(GlyphCheckResult result);

}  // namespace MyProject::MojiDevTool::GlyphCheckRun
