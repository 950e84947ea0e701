#pragma once

namespace MyProject::MojiDevTool {

// A detail grade of a written character; BAD_HANE: a hook (the flick at a stroke's end) the wrong way.
enum class GlyphCheckResult : int {
    NONE = 0,
    GOOD = 1,
    BAD_SHAPE = 2,
    BAD_HANE = 3,
};

}  // namespace MyProject::MojiDevTool
