/*
 * Feeds the picture catalogue into the look-alike derivation, once for hiragana and once for
 * katakana. Each table builds its rows on its first All() call and keeps them, so later reads cost
 * nothing more, and a row leads back to its picture through the sprite id.
 */
#include "Base/Scripts/Master/SelectSimilarNameMasterTable/SelectSimilarNameMasterTable.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/SimilarCharacterMaster/SimilarCharacterMaster.h"

namespace MyProject {

// Keeps the catalogue order, which decides the order of rows within a pair.
std::vector<SelectSimilarNamePicture> SelectSimilarNameBuilder::PicturesOf(std::span<const CommonSpriteMaster> rows) {
    std::vector<SelectSimilarNamePicture> pictures;
    pictures.reserve(rows.size());
    for (const CommonSpriteMaster& row : rows) pictures.push_back({row.CommonSpriteId(), row.Name(), row.KatakanaName()});
    return pictures;
}

const std::vector<SelectSimilarNameMaster>& SelectSimilarNameHiraganaMasterTable::All() {
    static const std::vector<SelectSimilarNameMaster> all = [] {
        // This list may go once Build returns, because the rows hold their own strings.
        const auto pictures = SelectSimilarNameBuilder::PicturesOf(CommonSpriteMasterTable::All());
        return SelectSimilarNameBuilder::Build(pictures, SimilarHiraganaMasterTable::All(), false);
    }();
    return all;
}

const std::vector<SelectSimilarNameMaster>& SelectSimilarNameKatakanaMasterTable::All() {
    static const std::vector<SelectSimilarNameMaster> all = [] {
        const auto pictures = SelectSimilarNameBuilder::PicturesOf(CommonSpriteMasterTable::All());
        // The flag selects both the katakana name and the katakana mission numbers, so it must
        // agree with the pair table passed beside it.
        return SelectSimilarNameBuilder::Build(pictures, SimilarKatakanaMasterTable::All(), true);
    }();
    return all;
}

const CommonSpriteMaster* FindCommonSpriteMaster(const SelectSimilarNameMaster& row) { return CommonSpriteMasterTable::FindByCommonSpriteId(row.CommonSpriteId()); }

}  // namespace MyProject
