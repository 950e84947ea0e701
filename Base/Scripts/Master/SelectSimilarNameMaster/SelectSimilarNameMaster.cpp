/*
 * Derives the look-alike-kana rows from picture names. Build first keeps the short names, then
 * walks the pairs twice, once for each side of a pair, and gives every distinct name at most one
 * row with the missions for its length.
 */
#include "Base/Scripts/Master/SelectSimilarNameMaster/SelectSimilarNameMaster.h"
#include <unordered_set>
#include <utility>
#include "Base/Scripts/Master/SimilarCharacterMaster/KanaText.h"

namespace MyProject {

SelectSimilarNameMaster::SelectSimilarNameMaster(std::string commonSpriteId, std::vector<int> missionNumbers, std::string similarCharacter1,
                                                 std::string similarCharacter2, std::string correctName)
    : m_commonSpriteId(std::move(commonSpriteId)),
      m_missionNumbers(std::move(missionNumbers)),
      m_similarCharacter1(std::move(similarCharacter1)),
      m_similarCharacter2(std::move(similarCharacter2)),
      m_correctName(std::move(correctName)) {}

namespace SelectSimilarNameBuilder {

// Two missions per length, the higher first: length 2 gives 2 and 1, length 3 gives 4 and 3,
// length 6 gives 10 and 9.
std::vector<int> HiraganaMissionNumbers(int length) { return {2 * length - 2, 2 * length - 3}; }

// A length outside 1 to 5 gives an empty list, so a katakana name of 6 characters still gets a row
// in Build, but with no missions.
std::vector<int> KatakanaMissionNumbers(int length) {
    switch (length) {
        case 1:
        case 2: return {1, 2, 3};
        case 3: return {4, 5};
        case 4: return {6, 7, 8};
        case 5: return {9, 10};
        default: return {};
    }
}

std::vector<SelectSimilarNameMaster> Build(std::span<const SelectSimilarNamePicture> pictures, const std::map<int, SimilarCharacterMaster>& pairs,
                                           bool katakana) {
    // Points into the caller's pictures and lives only during Build; the rows copy the strings
    // they need.
    struct Short {
        const SelectSimilarNamePicture* picture;
        const std::string* name;
        int length;
    };
    std::vector<Short> shortNames;
    for (const SelectSimilarNamePicture& p : pictures) {
        const std::string& name = katakana ? p.katakanaName : p.name;
        const int length = KanaText::Length(name);
        if (length < 7) shortNames.push_back({&p, &name, length});
    }
    std::vector<SelectSimilarNameMaster> rows;
    std::unordered_set<std::string> names;
    auto pass = [&](bool second) {
        for (const auto& [id, pair] : pairs) {
            const std::string& found = second ? pair.Character2() : pair.Character1();
            const std::string& other = second ? pair.Character1() : pair.Character2();
            for (const Short& s : shortNames) {
                // A byte search is enough, since in valid UTF-8 a whole character cannot match in
                // the middle of another.
                if (s.name->find(found) == std::string::npos) continue;
                // The first match wins across pairs, passes and pictures: with the hiragana pairs,
                // "あめ" takes あ/お from pair 1 and is skipped at あ/め, pair 2.
                if (!names.insert(*s.name).second) continue;
                rows.emplace_back(s.picture->commonSpriteId, katakana ? KatakanaMissionNumbers(s.length) : HiraganaMissionNumbers(s.length), found,
                                  other, *s.name);
            }
        }
    };
    pass(false);
    // Must follow the first pass, so that a name holding some Character1 is already taken; "おに"
    // holds none and gets お with あ as the other.
    pass(true);
    return rows;
}

}  // namespace SelectSimilarNameBuilder

}  // namespace MyProject
