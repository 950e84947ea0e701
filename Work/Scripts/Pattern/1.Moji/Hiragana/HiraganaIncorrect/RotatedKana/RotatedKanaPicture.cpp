#include "Work/Scripts/Pattern/1.Moji/Hiragana/HiraganaIncorrect/RotatedKana/RotatedKanaPicture.h"

#include <algorithm>
#include "Base/Master/KanaWordMaster/Master/Generated/Scripts/Runtime/WorkHiraganaIncorrect2Master.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/System/Kana/HiraganaUtils.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"

namespace MyProject::HiraganaIncorrect::RotatedKanaPicture {

std::vector<const CommonSpriteMaster*> Candidates(bool isKatakana, const std::string& kana, int length) {
    std::vector<const CommonSpriteMaster*> out;
    for (const CommonSpriteMaster* picture : CommonSpriteMasterTable::DistinctAll()) {
        const std::vector<std::string>& name = picture->GetNameCharacters(isKatakana);
        if (static_cast<int>(name.size()) == length && picture->GetName(isKatakana).find(kana) != std::string::npos) out.push_back(picture);
    }
    return out;
}

int FittingLength(bool isKatakana, const std::string& kana, int nameLength) {
    for (int length = nameLength; length >= 1; --length)
        if (!Candidates(isKatakana, kana, length).empty()) return length;
    return 0;
}

const CommonSpriteMaster& Find(bool isKatakana, const std::string& kana, int nameLength) {
    // Shorter names only when no name of the asked length holds the kana; the search stops at one kana.
    const int length = FittingLength(isKatakana, kana, nameLength);
    if (length == 0)
        throw MasterDataException("no picture's name of 1 to " + std::to_string(nameLength) + " kana holds " + kana);
    const std::vector<const CommonSpriteMaster*> candidates = Candidates(isKatakana, kana, length);
    std::vector<const CommonSpriteMaster*> inCategory;
    for (const CommonSpriteMaster* picture : candidates)
        if (!picture->IsIndependent()) inCategory.push_back(picture);
    if (const CommonSpriteMaster* picked = UsedCommonSpriteManager::UnusedElementAtRandom(inCategory)) return *picked;
    return *UsedCommonSpriteManager::UnusedElementAtRandom(candidates);
}

void Validate(const Table& table, const std::string& tableName) {
    for (const WorkHiraganaIncorrect2Master& row : table) {
        const std::string where = tableName + ": task " + std::to_string(row.TaskId()) + ": ";
        if (row.Hiraganas().empty()) throw MasterDataException(where + "no kana");
        if (row.NameLength() < 1) throw MasterDataException(where + "name length " + std::to_string(row.NameLength()));
        if (row.IncorrectCount() < 1) throw MasterDataException(where + "turned count " + std::to_string(row.IncorrectCount()));
        if (row.IncorrectAngles().empty()) throw MasterDataException(where + "no quarter turns");
        for (int step : row.IncorrectAngles())
            if (step < 1 || step > 3) throw MasterDataException(where + "quarter turns " + std::to_string(step) + " (1 to 3)");
        for (const std::string& kana : row.Hiraganas()) {
            const std::vector<std::string>& hiraganas = HiraganaUtils::HiraganasWithDakuonHandakuon();
            const bool oneKana = Sorvel::StringExtensionMethods::SplitByOneCharacter(kana).size() == 1 &&
                                 (std::find(hiraganas.begin(), hiraganas.end(), kana) != hiraganas.end() || KatakanaUtils::IsKatakana(kana));
            if (!oneKana) throw MasterDataException(where + "\"" + kana + "\" is not one kana");
            if (FittingLength(KatakanaUtils::IsKatakana(kana), kana, row.NameLength()) == 0)
                throw MasterDataException(where + "no picture's name of 1 to " + std::to_string(row.NameLength()) + " kana holds " + kana);
        }
    }
}

}  // namespace MyProject::HiraganaIncorrect::RotatedKanaPicture
