/*
 * Keeps the kana tables in two forms, flat cell lists with a column count and text with line
 * breaks, and answers questions about them. The lookups turn the asked character into hiragana,
 * the script the tables are written in, and return a reference into the caller's list. A cell's
 * colour follows from its index and the column count, so the empty cells have to stay in the
 * lists.
 */
#include "Work/Scripts/Pattern/1.Moji/CharacterTable/CharacterTableData.h"

#include <algorithm>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringHiraganaKatakanaExtensionMethods.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Data/UsedDatas/UsedDatas.h"

namespace MyProject::CharacterTableData {

namespace {

template <class T, class Characters>
const T& FindBy(const std::vector<T>& tables, const std::string& character, Characters characters) {
    // An asked カ is looked up as か. An empty lookup would match the first table at position 0, so
    // it is kept from matching and ends in the exception.
    const std::string lookup = Sorvel::StringHiraganaKatakanaExtensionMethods::ToHiragana(character);
    for (const T& table : tables)
        if (!lookup.empty() && characters(table).find(lookup) != std::string::npos) return table;
    throw Platform::InvalidOperationException("no kana table holds " + character);
}

}  // namespace

const std::vector<TableCharacterData>& BasicTables() {
    static const std::vector<TableCharacterData> tables{
        {"なたさかあにちしきいぬつすくうねてせけえのとそこお", 5},
        {"んわらやまは　　り　みひ　　るゆむふ　　れ　めへ　をろよもほ", 6},
    };
    return tables;
}

const std::vector<TableCharacterData>& VoicedTables() {
    static const std::vector<TableCharacterData> tables{
        {"ざさがかじしぎきずすぐくぜせげけぞそごこ", 4},
        {"ぱばはだたぴびひぢちぷぶふづつぺべへでてぽぼほどと", 5},
    };
    return tables;
}

// Keep the kana and their order equal to BasicTables(): the drawing screen reads this form, the
// two selecting screens the other.
const std::vector<std::string>& BasicTableTexts() {
    static const std::vector<std::string> texts{
        "なたさかあ\nにちしきい\nぬつすくう\nねてせけえ\nのとそこお",
        "んわらやまは\n　　り　みひ\n　　るゆむふ\n　　れ　めへ\n　をろよもほ",
    };
    return texts;
}

const std::vector<std::string>& VoicedTableTexts() {
    static const std::vector<std::string> texts{
        "ざさがか\nじしぎき\nずすぐく\nぜせげけ\nぞそごこ",
        "ぱばはだた\nぴびひぢち\nぷぶふづつ\nぺべへでて\nぽぼほどと",
    };
    return texts;
}

const TableCharacterData& FindTable(const std::vector<TableCharacterData>& tables, const std::string& character) {
    return FindBy(tables, character, [](const TableCharacterData& t) -> const std::string& { return t.characters; });
}

const std::string& FindTableText(const std::vector<std::string>& texts, const std::string& character) {
    return FindBy(texts, character, [](const std::string& t) -> const std::string& { return t; });
}

const Platform::Color& ColumnColor(int index, int column) {
    // Index 7 in a table of 5 columns is 7 % 5 = 2 from the left, so 5 - 1 - 2 gives colour 2. A
    // column count of 0 would divide by zero.
    return CharacterTableSelectCore::CharacterTableBackgroundColors::Get(ColumnFromRight(index, column));
}

std::vector<std::string> WrongCharacters(const std::vector<std::string>& pool, const std::string& correctCharacter, int count) {
    std::vector<std::string> others;
    // Duplicates go before the count is checked: the pool あ, い, い, う with あ as the right one
    // leaves い and う, just enough for a count of 2. The comparison is exact, so the pool has to be
    // in the right character's script.
    for (const std::string& c : pool)
        if (c != correctCharacter && std::find(others.begin(), others.end(), c) == others.end()) others.push_back(c);
    if (static_cast<int>(others.size()) < count)
        throw Platform::InvalidOperationException("fewer than " + std::to_string(count) + " wrong kana beside " + correctCharacter);
    return Sorvel::EnumerableExtensionMethods::RandomElements(others, count);
}

bool IsBlank(const std::string& character) {
    // The full-width space takes more than one byte, so it is compared as a whole string before
    // the test that goes char by char.
    if (character.empty() || character == "　") return true;
    return std::all_of(character.begin(), character.end(), [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

}  // namespace MyProject::CharacterTableData
