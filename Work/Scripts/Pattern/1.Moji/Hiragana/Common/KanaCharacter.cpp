/*
 * Tells whether a string is exactly one kana, by counting its characters and then looking it up as
 * a hiragana or testing it as a katakana.
 */
#include "Work/Scripts/Pattern/1.Moji/Hiragana/Common/KanaCharacter.h"

#include <algorithm>
#include <vector>
#include "Base/Scripts/System/Kana/HiraganaUtils.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"

namespace MyProject::KanaCharacter {

bool IsOneKana(const std::string& kana) {
    const std::vector<std::string>& hiraganas = HiraganaUtils::HiraganasWithDakuonHandakuon();
    // The count comes first, so a text of several characters is turned away before either lookup.
    return Sorvel::StringExtensionMethods::SplitByOneCharacter(kana).size() == 1 &&
           (std::find(hiraganas.begin(), hiraganas.end(), kana) != hiraganas.end() || KatakanaUtils::IsKatakana(kana));
}

}  // namespace MyProject::KanaCharacter
