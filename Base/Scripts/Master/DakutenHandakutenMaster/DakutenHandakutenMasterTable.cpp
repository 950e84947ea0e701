/*
 * Builds one fixed list of kana on the first call of All and answers both lookups from it.
 * FindByIndex and FindByCharacter hand out a reference or pointer into that list, which stays
 * valid because the list is static and const.
 */
#include "Base/Scripts/Master/DakutenHandakutenMaster/DakutenHandakutenMasterTable.h"
#include <utility>
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

DakutenHandakutenMaster::DakutenHandakutenMaster(std::string character, std::string originalCharacter, bool isHandakuten)
    : m_character(std::move(character)), m_originalCharacter(std::move(originalCharacter)), m_isHandakuten(isHandakuten) {
    // Reads the member, not the parameter, which has been moved from by now.
    m_isKatakana = KatakanaUtils::IsKatakana(Sorvel::NullableText(m_character));
}

const std::vector<DakutenHandakutenMaster>& DakutenHandakutenMasterTable::All() {
    static const std::vector<DakutenHandakutenMaster> rows = [] {
        struct Group {
            const char* characters[5];
            const char* originals[5];
            bool handakuten;
        };
        // Order matters: a row's index is its group times 5 plus its column, so パ in the last
        // group has index 9 * 5 + 0 = 45 and number 46. Moving a group changes what FindByIndex
        // returns.
        const Group groups[] = {
            {{"が", "ぎ", "ぐ", "げ", "ご"}, {"か", "き", "く", "け", "こ"}, false},
            {{"ざ", "じ", "ず", "ぜ", "ぞ"}, {"さ", "し", "す", "せ", "そ"}, false},
            {{"だ", "ぢ", "づ", "で", "ど"}, {"た", "ち", "つ", "て", "と"}, false},
            {{"ば", "び", "ぶ", "べ", "ぼ"}, {"は", "ひ", "ふ", "へ", "ほ"}, false},
            {{"ぱ", "ぴ", "ぷ", "ぺ", "ぽ"}, {"は", "ひ", "ふ", "へ", "ほ"}, true},
            {{"ガ", "ギ", "グ", "ゲ", "ゴ"}, {"カ", "キ", "ク", "ケ", "コ"}, false},
            {{"ザ", "ジ", "ズ", "ゼ", "ゾ"}, {"サ", "シ", "ス", "セ", "ソ"}, false},
            {{"ダ", "ヂ", "ヅ", "デ", "ド"}, {"タ", "チ", "ツ", "テ", "ト"}, false},
            {{"バ", "ビ", "ブ", "ベ", "ボ"}, {"ハ", "ヒ", "フ", "ヘ", "ホ"}, false},
            {{"パ", "ピ", "プ", "ペ", "ポ"}, {"ハ", "ヒ", "フ", "ヘ", "ホ"}, true},
        };
        std::vector<DakutenHandakutenMaster> all;
        all.reserve(50);
        for (const Group& g : groups)
            for (int i = 0; i < 5; ++i) all.emplace_back(g.characters[i], g.originals[i], g.handakuten);
        return all;
    }();
    return rows;
}

const DakutenHandakutenMaster& DakutenHandakutenMasterTable::FindByIndex(int index) {
    // FindByNumber(0) arrives here as -1 and throws.
    if (index < 0 || index >= static_cast<int>(All().size())) throw Platform::IndexOutOfRangeException();
    return All()[static_cast<size_t>(index)];
}

const DakutenHandakutenMaster* DakutenHandakutenMasterTable::FindByCharacter(const std::string& character) {
    // Compares the whole text, so が followed by another character finds nothing.
    for (const DakutenHandakutenMaster& row : All())
        if (row.Character() == character) return &row;
    return nullptr;
}

}  // namespace MyProject
