/*
 * Holds the fixed table of yen coins and notes and the lookups over it. The rows are built in code
 * on first use and shared by every caller; the finders hand out references and pointers into that
 * one list. Kanji readings are not stored in a row but fetched from the kanji word table through
 * the row's kanji name, and the list helpers at the end collect one property from many rows.
 */
#include "Base/Scripts/Master/MoneyMaster/MoneyMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ColorUtils.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

MoneyMaster::MoneyMaster(MoneyType moneyType, int value, std::string name, std::string nameHalf, std::string kanjiName, bool isBill,
                         std::string voiceFileName, std::string kanjiVoiceFileName, Platform::Color color)
    : m_moneyType(moneyType),
      m_value(value),
      m_name(std::move(name)),
      m_nameHalf(std::move(nameHalf)),
      m_kanjiName(std::move(kanjiName)),
      m_isBill(isBill),
      m_voiceFileName(std::move(voiceFileName)),
      m_kanjiVoiceFileName(std::move(kanjiVoiceFileName)),
      m_color(color) {}

// A row without a kanji name, here the 10000-yen note, gives nullptr without a table lookup, so
// callers must check the result.
const KanjiWordMaster* MoneyMaster::GetKanjiWordMaster() const {
    if (m_kanjiName.empty()) return nullptr;
    return KanjiWordMasterTable::FindByKanjiWord(m_kanjiName);
}

const std::vector<KanjiRubyData>& MoneyMaster::KanjiRubyDatas() const {
    // The function returns a reference, so the empty list has to outlive the call; all rows
    // without a kanji word share this one.
    static const std::vector<KanjiRubyData> none;
    const KanjiWordMaster* word = GetKanjiWordMaster();
    return word ? word->KanjiRubyDatas() : none;
}

const std::vector<MoneyMaster>& MoneyMasterTable::All() {
    // The static is initialised once, even when threads race to the first call. The list is const
    // and never changes size, so row addresses stay valid until the program's static objects are
    // destroyed.
    static const std::vector<MoneyMaster> all = [] {
        auto row = [](MoneyType type, int value, const char* name, const char* nameHalf, const char* kanji, bool isBill, const char* voice,
                      const char* kanjiVoice, const char* color) {
            return MoneyMaster(type, value, name, nameHalf, kanji, isBill, voice, kanjiVoice, Sorvel::ColorUtils::FromRGB(std::string_view(color)));
        };
        // Rows run from the smallest value to the largest. Each first voice file is the one
        // MoneyCoinVoicePlayer gives for the same value, for example 500: 5 + 98 = 103. A change
        // to the numbering there has to be repeated here.
        return std::vector<MoneyMaster>{
            row(MoneyType::D_1, 1, "１えん", "1えん", "一円玉", false, "money_coin/000_money_coin.ogg", "money_coin/121_money_coin.ogg", "#B0B0B0"),
            row(MoneyType::D_5, 5, "５えん", "5えん", "五円玉", false, "money_coin/004_money_coin.ogg", "money_coin/122_money_coin.ogg", "#967A07"),
            row(MoneyType::D_10, 10, "１０えん", "10えん", "十円玉", false, "money_coin/009_money_coin.ogg", "money_coin/123_money_coin.ogg", "#694018"),
            row(MoneyType::D_50, 50, "５０えん", "50えん", "五十円玉", false, "money_coin/049_money_coin.ogg", "money_coin/124_money_coin.ogg", "#969696"),
            row(MoneyType::D_100, 100, "１００えん", "100えん", "百円玉", false, "money_coin/099_money_coin.ogg", "money_coin/125_money_coin.ogg",
                "#999999"),
            row(MoneyType::D_500, 500, "５００えん", "500えん", "五百円玉", false, "money_coin/103_money_coin.ogg", "money_coin/126_money_coin.ogg",
                "#B89A36"),
            row(MoneyType::D_1000, 1000, "１０００えん", "1000えん", "千円さつ", true, "money_coin/118_money_coin.ogg", "money_coin/127_money_coin.ogg",
                "#374F61"),
            row(MoneyType::D_5000, 5000, "５０００えん", "5000えん", "五千円さつ", true, "money_coin/119_money_coin.ogg",
                "money_coin/128_money_coin.ogg", "#625563"),
            // The kanji works leave the 10000-yen note out: 万 is a later grade's kanji.
            row(MoneyType::D_10000, 10000, "１００００えん", "10000えん", "", true, "money_coin/120_money_coin.ogg", "", "#695E49"),
        };
    }();
    return all;
}

const MoneyMaster& MoneyMasterTable::FindByValue(int value) {
    for (const MoneyMaster& row : All())
        if (row.Value() == value) return row;
    // The result is a reference, so there is no way to return "not found": a value that is no
    // single coin or note, such as 20, throws.
    throw Platform::InvalidOperationException(std::to_string(value) + " えんの おかねは ありません");
}

// Keeps the order and the repeats of the input: 100, 100, 5 gives three pointers, the first two to
// the same row. One unknown value throws and no partial list comes back.
std::vector<const MoneyMaster*> MoneyMasterTable::FindByValues(std::span<const int> values) {
    std::vector<const MoneyMaster*> out;
    out.reserve(values.size());
    for (int value : values) out.push_back(&FindByValue(value));
    return out;
}

std::vector<std::vector<const MoneyMaster*>> MoneyMasterTable::FindByValuesArray(std::span<const std::vector<int>> valuesArray) {
    std::vector<std::vector<const MoneyMaster*>> out;
    out.reserve(valuesArray.size());
    // An empty inner list stays in the result as an empty list, so indexes match those of the
    // input.
    for (const std::vector<int>& values : valuesArray) out.push_back(FindByValues(values));
    return out;
}

// The pointers must not be null, as each is followed unchecked; those from FindByValues never are.
std::vector<std::string> MoneyMasterExtensionMethods::GetNameHalf(std::span<const MoneyMaster* const> rows) {
    std::vector<std::string> out;
    out.reserve(rows.size());
    for (const MoneyMaster* row : rows) out.push_back(row->NameHalf());
    return out;
}

std::vector<std::vector<KanjiRubyData>> MoneyMasterExtensionMethods::GetKanjiRubyDatasArray(std::span<const MoneyMaster* const> rows) {
    std::vector<std::vector<KanjiRubyData>> out;
    out.reserve(rows.size());
    // Each reading list is copied, so the result does not depend on the tables. A row without a
    // kanji word adds an empty list, which keeps the result in step with rows.
    for (const MoneyMaster* row : rows) out.push_back(row->KanjiRubyDatas());
    return out;
}

}  // namespace MyProject
