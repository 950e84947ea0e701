#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>
#include "Base/Scripts/Master/SimilarCharacterMaster/SimilarCharacterMaster.h"

namespace MyProject {

// A picture whose name holds one kana of a look-alike pair. Rows are equal by CorrectName.
class SelectSimilarNameMaster final {
public:
    SelectSimilarNameMaster(std::string commonSpriteId, std::vector<int> missionNumbers, std::string similarCharacter1, std::string similarCharacter2,
                            std::string correctName);

    const std::string& CommonSpriteId() const { return m_commonSpriteId; }
    const std::vector<int>& MissionNumbers() const { return m_missionNumbers; }
    const std::string& SimilarCharacter1() const { return m_similarCharacter1; }
    const std::string& SimilarCharacter2() const { return m_similarCharacter2; }
    const std::string& CorrectName() const { return m_correctName; }

    bool operator==(const SelectSimilarNameMaster& other) const { return m_correctName == other.m_correctName; }

private:
    std::string m_commonSpriteId;
    std::vector<int> m_missionNumbers;
    std::string m_similarCharacter1;
    std::string m_similarCharacter2;
    std::string m_correctName;
};

// What the derivation reads of one catalogue picture.
struct SelectSimilarNamePicture {
    std::string commonSpriteId;
    std::string name;          // hiragana
    std::string katakanaName;
};

namespace SelectSimilarNameBuilder {
// The missions a name of `length` characters is asked in.
std::vector<int> HiraganaMissionNumbers(int length);
std::vector<int> KatakanaMissionNumbers(int length);
// Names under 7 characters holding Character1 of each pair (pairs in id order), then those holding
// Character2 with the pair reversed; the first row of each name stays.
std::vector<SelectSimilarNameMaster> Build(std::span<const SelectSimilarNamePicture> pictures, const std::map<int, SimilarCharacterMaster>& pairs,
                                           bool katakana);
}  // namespace SelectSimilarNameBuilder

}  // namespace MyProject

template <>
struct std::hash<MyProject::SelectSimilarNameMaster> {
    size_t operator()(const MyProject::SelectSimilarNameMaster& row) const noexcept { return std::hash<std::string>()(row.CorrectName()); }
};
