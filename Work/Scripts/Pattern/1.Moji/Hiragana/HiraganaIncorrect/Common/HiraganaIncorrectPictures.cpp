#include "Work/Scripts/Pattern/1.Moji/Hiragana/HiraganaIncorrect/Common/HiraganaIncorrectPictures.h"

#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::HiraganaIncorrectPictures {

std::vector<const CommonSpriteMaster*> Eligible(const std::string& kana, int minLength, int maxLength) {
    std::vector<const CommonSpriteMaster*> out;
    for (const CommonSpriteMaster* picture : CommonSpriteMasterTable::DistinctAll()) {
        if (!picture->ContainsName(false, kana)) continue;
        const int length = static_cast<int>(picture->GetNameCharacters(false).size());
        if (minLength > 0 && (length < minLength || length > maxLength)) continue;
        out.push_back(picture);
    }
    return out;
}

void CheckKana(const std::vector<std::string>& hiraganas, const std::string& where) {
    if (hiraganas.empty()) throw Platform::InvalidOperationException(where + "no kana");
    for (const std::string& kana : hiraganas)
        if (MasterText::Length(kana) != 1) throw Platform::InvalidOperationException(where + "\"" + kana + "\" is not one kana");
}

}  // namespace MyProject::HiraganaIncorrectPictures
