#pragma once
#include <string>
#include <vector>

namespace MyProject {

class CommonSpriteMaster;

// The pictures the wrong-kana works turn a kana over in: one per picture group, named in hiragana.
namespace HiraganaIncorrectPictures {

// The names of which hold the kana; with minLength above 0, only names of minLength to maxLength kana.
std::vector<const CommonSpriteMaster*> Eligible(const std::string& kana, int minLength = 0, int maxLength = 0);
// InvalidOperationException naming where for a list without kana or a kana of more than one character.
void CheckKana(const std::vector<std::string>& hiraganas, const std::string& where);

}  // namespace HiraganaIncorrectPictures

}  // namespace MyProject
