#pragma once
#include <string>
#include <string_view>

// The n-th kana of a fixed 81-character order: the 46 plain kana (あ to ん, without ゐ and ゑ), the
// voiced rows, the half-voiced row, the small kana, and last ゔ (ヴ).
namespace Sorvel::JapaneseTextUtils {

inline constexpr std::string_view HIRAGANA =
    "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをん"
    "がぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽぁぃぅぇぉっゃゅょゔ";
inline constexpr std::string_view KATAKANA =
    "アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヲン"
    "ガギグゲゴザジズゼゾダヂヅデドバビブベボパピプペポァィゥェォッャュョヴ";
inline constexpr int KANA_COUNT = 81;

// One character; empty when index is negative or KANA_COUNT or more.
std::string ToHiraganaFromIndex(int index);
std::string ToKatakanaFromIndex(int index);
// Number 1 is the first kana.
std::string ToHiraganaFromNumber(int number);
std::string ToKatakanaFromNumber(int number);

}  // namespace Sorvel::JapaneseTextUtils
