#pragma once
#include <string>
#include <vector>

namespace MyProject::Kanji::KanjiNumberChange::KanjiNumberVoicePlayer {

// The voices that read 0 to 999, in playing order: one file up to 100, above it the whole hundreds and
// then the rest unless it is 0 (235: 200 then 35). None above 999.
std::vector<std::string> GetVoiceFileNames(int number);

}  // namespace MyProject::Kanji::KanjiNumberChange::KanjiNumberVoicePlayer
