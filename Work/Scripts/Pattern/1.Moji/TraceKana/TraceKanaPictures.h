#pragma once
#include <string>
#include <vector>

namespace MyProject {
class CommonSpriteMaster;
}

// Which catalogue pictures the kana tracing works show. Each pick goes through the app-wide picture
// picker, so pictures vary across tasks and works.
namespace MyProject::TraceKana::TraceKanaPictures {

constexpr int kMaxPictures = 3;

// The kana a task traces: the task id numbers the kana of the script (1 is あ or ア).
const std::string& KanaOf(int taskId, bool isKatakana);

// Up to three pictures of different groups for a hiragana: those character works may use whose name
// begins with it (or, when none does, holds it).
std::vector<const CommonSpriteMaster*> ForHiragana(const std::string& hiragana);
// The same for a katakana by the katakana names, the character works' exclusions not applied.
std::vector<const CommonSpriteMaster*> ForKatakana(const std::string& katakana);
// The word a hiragana traces: a usable picture for the kana whose name has at most four characters.
// Throws when there is none.
const CommonSpriteMaster& WordForHiragana(const std::string& hiragana);
// The word a katakana traces: among the pictures whose katakana name holds it, one of the shortest by
// hiragana name. Throws when there is none.
const CommonSpriteMaster& WordForKatakana(const std::string& katakana);

// The candidates before the picker, for the load checks and the tests.
std::vector<const CommonSpriteMaster*> HiraganaCandidates(const std::string& hiragana);
std::vector<const CommonSpriteMaster*> KatakanaCandidates(const std::string& katakana);
std::vector<const CommonSpriteMaster*> HiraganaWordCandidates(const std::string& hiragana);
std::vector<const CommonSpriteMaster*> KatakanaWordCandidates(const std::string& katakana);

}  // namespace MyProject::TraceKana::TraceKanaPictures
