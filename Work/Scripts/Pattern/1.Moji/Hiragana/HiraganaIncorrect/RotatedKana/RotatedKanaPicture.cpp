/*
 * Finds the picture whose name a turned-kana task uses, and checks the task rows with the same
 * search. FittingLength is what both sides rest on: Validate asks it for every kana of a row, and
 * Find asks it again when a picture is needed. Validate works out the script from the kana, while
 * Find takes it from its caller, so the two agree only if the caller passes the kana's own script.
 */
#include "Work/Scripts/Pattern/1.Moji/Hiragana/HiraganaIncorrect/RotatedKana/RotatedKanaPicture.h"

#include "Base/Master/KanaWordMaster/Master/Generated/Scripts/Runtime/WorkHiraganaIncorrect2Master.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Work/Scripts/Pattern/1.Moji/Hiragana/Common/KanaCharacter.h"
#include "Work/Scripts/Pattern/1.Moji/Hiragana/HiraganaIncorrect/Common/HiraganaIncorrectPictures.h"

namespace MyProject::HiraganaIncorrect::RotatedKanaPicture {

int FittingLength(bool isKatakana, const std::string& kana, int nameLength) {
    // Lower and upper bound are equal, so each pass asks for one exact length. With nameLength 4
    // and a kana found only in names of 2 and 3, the pass for 4 finds nothing and 3 is returned.
    for (int length = nameLength; length >= 1; --length)
        if (!HiraganaIncorrectPictures::Eligible(kana, length, length, isKatakana).empty()) return length;
    return 0;
}

const CommonSpriteMaster& Find(bool isKatakana, const std::string& kana, int nameLength) {
    // Shorter names only when no name of the asked length holds the kana; the search stops at one kana.
    const int length = FittingLength(isKatakana, kana, nameLength);
    if (length == 0)
        throw MasterDataException("no picture's name of 1 to " + std::to_string(nameLength) + " kana holds " + kana);
    // The same query has just found something for this length, so the pick has at least one
    // candidate.
    return *HiraganaIncorrectPictures::PickPreferringCategory(HiraganaIncorrectPictures::Eligible(kana, length, length, isKatakana));
}

void Validate(const Table& table, const std::string& tableName) {
    for (const WorkHiraganaIncorrect2Master& row : table) {
        const std::string where = tableName + ": task " + std::to_string(row.TaskId()) + ": ";
        if (row.Hiraganas().empty()) throw MasterDataException(where + "no kana");
        if (row.NameLength() < 1) throw MasterDataException(where + "name length " + std::to_string(row.NameLength()));
        if (row.IncorrectCount() < 1) throw MasterDataException(where + "turned count " + std::to_string(row.IncorrectCount()));
        if (row.IncorrectAngles().empty()) throw MasterDataException(where + "no quarter turns");
        // A step of 0 or 4 quarter turns would leave the kana upright, with nothing to find.
        for (int step : row.IncorrectAngles())
            if (step < 1 || step > 3) throw MasterDataException(where + "quarter turns " + std::to_string(step) + " (1 to 3)");
        for (const std::string& kana : row.Hiraganas()) {
            if (!KanaCharacter::IsOneKana(kana)) throw MasterDataException(where + "\"" + kana + "\" is not one kana");
            // The name length is known to be at least 1 here, so 0 can only mean that no picture
            // fits.
            if (FittingLength(KatakanaUtils::IsKatakana(kana), kana, row.NameLength()) == 0)
                throw MasterDataException(where + "no picture's name of 1 to " + std::to_string(row.NameLength()) + " kana holds " + kana);
        }
    }
}

}  // namespace MyProject::HiraganaIncorrect::RotatedKanaPicture
