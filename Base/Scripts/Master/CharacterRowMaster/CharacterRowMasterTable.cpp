/*
 * Finds the row of kana that holds a character and draws shuffled choices from that row. A lookup
 * index is derived from Rows() on first use, so the rows are the single source for both overloads
 * of GetRow.
 */
#include "Base/Scripts/Master/CharacterRowMaster/CharacterRowMasterTable.h"
#include <unordered_map>
#include "Base/Scripts/Master/SimilarCharacterMaster/KanaText.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

namespace {
const std::unordered_map<std::string, size_t>& RowOfCharacter() {
    static const std::unordered_map<std::string, size_t> index = [] {
        std::unordered_map<std::string, size_t> m;
        const auto& rows = CharacterRowMasterTable::Rows();
        // Stores the row number under each character; emplace would keep the first row if a
        // character appeared twice.
        for (size_t r = 0; r < rows.size(); ++r)
            for (std::string& c : KanaText::Characters(rows[r])) m.emplace(std::move(c), r);
        return m;
    }();
    return index;
}
}  // namespace

const std::vector<std::string>& CharacterRowMasterTable::Rows() {
    static const std::vector<std::string> rows{
        "あいうえお", "かきくけこ", "さしすせそ", "たちつてと", "なにぬねの", "はひふへほ", "まみむめも", "やゆよ", "らりるれろ", "わをん",
        "アイウエオ", "カキクケコ", "サシスセソ", "タチツテト", "ナニヌネノ", "ハヒフヘホ", "マミムメモ", "ヤユヨ", "ラリルレロ", "ワヲン",
    };
    return rows;
}

const std::string& CharacterRowMasterTable::GetRow(const std::string& character) {
    auto it = RowOfCharacter().find(character);
    if (it == RowOfCharacter().end())
        throw Platform::ArgumentOutOfRangeException("Specified argument was out of the range of valid values. (Parameter 'character') Actual value was " +
                                                    character + ".");
    return Rows()[it->second];
}

// For "か" and count 3, two of the four other kana are kept and "か" is added, giving three. For "や"
// and count 5, only two others exist, so the result also has three.
std::vector<std::string> CharacterRowMasterTable::GetRow(const std::string& character, int count) {
    std::vector<std::string> others;
    for (std::string& c : KanaText::Characters(GetRow(character)))
        if (c != character) others.push_back(std::move(c));
    // This shuffle decides which kana survive the cut; the later one keeps character from always
    // standing last.
    Sorvel::EnumerableExtensionMethods::Shuffle(others);
    // A count of 1 or 0 keeps no others; the test prevents a negative number from becoming a huge
    // size_t.
    const size_t keep = count - 1 > 0 ? std::min(others.size(), static_cast<size_t>(count - 1)) : 0;
    others.resize(keep);
    others.push_back(character);
    Sorvel::EnumerableExtensionMethods::Shuffle(others);
    return others;
}

}  // namespace MyProject
