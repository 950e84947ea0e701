#pragma once
#include <string>

namespace MyProject::MojiDevTool {

// A glyph-check message on the app-wide message broker; the glyph-check test work shows each one.
struct GlyphCheckerSignal {
    std::string Message;
};

}  // namespace MyProject::MojiDevTool
