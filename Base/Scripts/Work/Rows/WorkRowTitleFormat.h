#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/Work/Rows/WorkRow.h"

namespace MyProject {

// A value a core fills into its row's title: the text "{name}" shows and the voice "{name}" plays.
struct WorkTitleValue {
    std::string name;
    std::string text;
    std::string voice;
    // A value read in several voice files (an amount of money) plays these after voice.
    std::vector<std::string> moreVoices{};
};

// The title a task shows and speaks.
struct WorkTitle {
    std::string text;
    std::vector<std::string> voices;
};

namespace WorkRowTitleFormat {

// The value names a title uses, in order, once each; FormatException for an unclosed brace or an
// unknown style.
std::vector<std::string> Names(const WorkRowTitle& title);

// The title with its values filled in: "{name}" the value's text, "{name|em}" the text emphasised,
// a voice "{name}" the value's voice (left out when the value has none, as a kana no voice file reads)
// and its further voices.
// A name without a value throws InvalidOperationException.
WorkTitle Format(const WorkRowTitle& title, const std::vector<WorkTitleValue>& values);

}  // namespace WorkRowTitleFormat

}  // namespace MyProject
