/*
 * Filters the distinct pictures by a kana in their name and picks one of them, with a preference
 * for category pictures. Callers draw a kana first, pass it to Eligible and give the result to
 * PickPreferringCategory; CheckKana serves their table validation beforehand.
 */
#include "Work/Scripts/Pattern/1.Moji/Hiragana/HiraganaIncorrect/Common/HiraganaIncorrectPictures.h"

#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"

namespace MyProject::HiraganaIncorrectPictures {

std::vector<const CommonSpriteMaster*> Eligible(const std::string& kana, int minLength, int maxLength, bool isKatakana) {
    std::vector<const CommonSpriteMaster*> out;
    for (const CommonSpriteMaster* picture : CommonSpriteMasterTable::DistinctAll()) {
        if (!picture->ContainsName(isKatakana, kana)) continue;
        const int length = static_cast<int>(picture->GetNameCharacters(isKatakana).size());
        // A minLength of 0 switches off both bounds, so maxLength is then ignored. With 2 and 4,
        // names of two, three and four kana stay.
        if (minLength > 0 && (length < minLength || length > maxLength)) continue;
        out.push_back(picture);
    }
    return out;
}

const CommonSpriteMaster* PickPreferringCategory(const std::vector<const CommonSpriteMaster*>& candidates) {
    const CommonSpriteMaster* picture =
        UsedCommonSpriteManager::UnusedElementAtRandom(candidates, [](const CommonSpriteMaster& p) { return !p.IsIndependent(); });
    // The second draw runs over all candidates, independent pictures included, when the first
    // finds no category picture.
    return picture ? picture : UsedCommonSpriteManager::UnusedElementAtRandom(candidates);
}

void CheckKana(const std::vector<std::string>& hiraganas, const std::string& where) {
    if (hiraganas.empty()) throw Platform::InvalidOperationException(where + "no kana");
    // An empty text fails here too, since its length is 0.
    for (const std::string& kana : hiraganas)
        if (MasterText::Length(kana) != 1) throw Platform::InvalidOperationException(where + "\"" + kana + "\" is not one kana");
}

}  // namespace MyProject::HiraganaIncorrectPictures
