#pragma once
#include <functional>
#include <string>
#include <vector>

namespace MyProject {

class CommonSpriteMaster;
class WorkMixPatternSetupData;

// The pictures of the katakana selection works that show a picture's katakana name.
namespace KatakanaPictures {

// The catalogue without the pictures the character works skip.
std::vector<const CommonSpriteMaster*> Usable();
// A picture for the katakana through the run-wide picture picker, by the first rule that yields one:
// its katakana name starts with it without a voiced or semi-voiced kana, contains it so, starts with
// it, contains it. nullptr when no usable picture's katakana name holds it.
const CommonSpriteMaster* ForKatakana(const std::string& katakana);
// The asked katakana of the setup's row: one not yet asked in the scene, never ユ or ヲ. Once per work
// scene every row the work plays must hold another katakana, each with a picture, else
// InvalidOperationException naming the table, the task and the katakana.
// problem, when given, is what else a work refuses in an asked katakana ("" when it can play it).
std::string AskedKatakana(const WorkMixPatternSetupData& setupData, const std::function<std::string(const std::string&)>& problem = {});

}  // namespace KatakanaPictures

}  // namespace MyProject
