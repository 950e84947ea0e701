#pragma once
#include <string>
#include <vector>

namespace MyProject {

class CommonSpriteMaster;

// The pictures the wrong-kana and turned-kana works show a name of: one per picture group.
namespace HiraganaIncorrectPictures {

// The names of which (the katakana names with isKatakana) hold the kana; with minLength above 0, only
// names of minLength to maxLength kana.
std::vector<const CommonSpriteMaster*> Eligible(const std::string& kana, int minLength = 0, int maxLength = 0, bool isKatakana = false);
// A picture of the candidates not shown in this run: a category picture where there is one, else any;
// nullptr for no candidates.
const CommonSpriteMaster* PickPreferringCategory(const std::vector<const CommonSpriteMaster*>& candidates);
// InvalidOperationException naming where for a list without kana or a kana of more than one character.
void CheckKana(const std::vector<std::string>& hiraganas, const std::string& where);

}  // namespace HiraganaIncorrectPictures

}  // namespace MyProject
