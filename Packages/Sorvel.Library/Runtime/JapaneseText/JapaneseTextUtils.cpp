#include "Packages/Sorvel.Library/Runtime/JapaneseText/JapaneseTextUtils.h"

namespace Sorvel::JapaneseTextUtils {

namespace {

// Every kana of both tables takes three bytes in UTF-8.
constexpr size_t kKanaBytes = 3;
static_assert(HIRAGANA.size() == KANA_COUNT * kKanaBytes && KATAKANA.size() == KANA_COUNT * kKanaBytes);

std::string At(std::string_view table, int index) {
    if (index < 0 || index >= KANA_COUNT) return {};
    return std::string(table.substr(static_cast<size_t>(index) * kKanaBytes, kKanaBytes));
}

}  // namespace

std::string ToHiraganaFromIndex(int index) { return At(HIRAGANA, index); }
std::string ToKatakanaFromIndex(int index) { return At(KATAKANA, index); }
// Written so that the most negative number does not overflow.
std::string ToHiraganaFromNumber(int number) { return number < 1 ? std::string() : ToHiraganaFromIndex(number - 1); }
std::string ToKatakanaFromNumber(int number) { return number < 1 ? std::string() : ToKatakanaFromIndex(number - 1); }

}  // namespace Sorvel::JapaneseTextUtils
