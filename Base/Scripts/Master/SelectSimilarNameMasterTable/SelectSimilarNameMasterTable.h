#pragma once
#include <span>
#include <vector>
#include "Base/Scripts/Master/SelectSimilarNameMaster/SelectSimilarNameMaster.h"

namespace MyProject {

class CommonSpriteMaster;

// Pictures whose hiragana name holds a look-alike kana; derived from the picture catalogue on first read.
class SelectSimilarNameHiraganaMasterTable final {
public:
    SelectSimilarNameHiraganaMasterTable() = delete;
    static const std::vector<SelectSimilarNameMaster>& All();
};

// The same for katakana names.
class SelectSimilarNameKatakanaMasterTable final {
public:
    SelectSimilarNameKatakanaMasterTable() = delete;
    static const std::vector<SelectSimilarNameMaster>& All();
};

namespace SelectSimilarNameBuilder {
// What the derivation reads of the catalogue rows.
std::vector<SelectSimilarNamePicture> PicturesOf(std::span<const CommonSpriteMaster> rows);
}  // namespace SelectSimilarNameBuilder

// The catalogue row of a similar-name row, or nullptr.
const CommonSpriteMaster* FindCommonSpriteMaster(const SelectSimilarNameMaster& row);

}  // namespace MyProject
