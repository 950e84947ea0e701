/*
 * Derives the voiced and half-voiced kana from the full tables of HiraganaUtils and KatakanaUtils
 * by skipping the basic entries at the front. Each table is built on first use and pulls in what
 * it needs, so the accessors can be called in any order.
 */
#include "Base/Scripts/System/Kana/DakutenHandakutenUtils.h"
#include <algorithm>
#include "Base/Scripts/System/Kana/HiraganaUtils.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"

namespace MyProject {

namespace {
// Must match the basic count of both kana tables; a table with fewer entries would put the start
// iterator past its end.
constexpr std::ptrdiff_t kBasicCount = 46;

// The voiced and half-voiced kana follow the 46 basic ones in the 71-entry tables.
std::vector<std::string> Voiced(const std::vector<std::string>& withVoiced) {
    return {withVoiced.begin() + kBasicCount, withVoiced.end()};
}
}  // namespace

const std::vector<std::string>& DakutenHandakutenUtils::HIRAGANAS() {
    static const std::vector<std::string> table = Voiced(HiraganaUtils::HiraganasWithDakuonHandakuon());
    return table;
}

const std::vector<std::string>& DakutenHandakutenUtils::KATAKANAS() {
    static const std::vector<std::string> table = Voiced(KatakanaUtils::KatakanasWithDakuonHandakuon());
    return table;
}

const std::vector<std::string>& DakutenHandakutenUtils::CHARACTERS() {
    static const std::vector<std::string> table = [] {
        std::vector<std::string> all = HIRAGANAS();
        all.insert(all.end(), KATAKANAS().begin(), KATAKANAS().end());
        return all;
    }();
    return table;
}

// Compares the whole text with each entry: が is found, か and がぎ are not, and null gives false.
bool DakutenHandakutenUtils::IsDakutenOrHandakuten(Sorvel::NullableText text) {
    const auto& table = CHARACTERS();
    return !text.IsNull() && std::find(table.begin(), table.end(), text.View()) != table.end();
}

}  // namespace MyProject
