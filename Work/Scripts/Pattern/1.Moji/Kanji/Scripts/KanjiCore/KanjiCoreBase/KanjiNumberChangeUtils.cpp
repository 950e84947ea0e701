/*
 * Converts between ints and kanji numeral words, over different ranges: writing stops at 999,
 * while reading also takes the large units. Writing splits the number into its decimal places;
 * reading makes a single pass over the characters.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/KanjiNumberChangeUtils.h"

#include <utf8cpp/utf8.h>
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Platform/Diagnostics/Exceptions.h"

namespace MyProject::Kanji::KanjiCore::KanjiNumberChangeUtils {

namespace {

// The numerals: digits, the small units that scale a digit, the large units that close a group.
enum class Role { Digit, SmallUnit, LargeUnit };
// For a digit, value is the amount itself; for a unit it is the factor applied to what stands
// before it.
struct Numeral {
    char32_t character;
    int value;
    Role role;
};
constexpr Numeral kNumerals[] = {
    {U'一', 1, Role::Digit},           {U'二', 2, Role::Digit},         {U'三', 3, Role::Digit},     {U'四', 4, Role::Digit},
    {U'五', 5, Role::Digit},           {U'六', 6, Role::Digit},         {U'七', 7, Role::Digit},     {U'八', 8, Role::Digit},
    {U'九', 9, Role::Digit},           {U'十', 10, Role::SmallUnit},    {U'百', 100, Role::SmallUnit}, {U'千', 1000, Role::SmallUnit},
    {U'万', 10000, Role::LargeUnit},   {U'億', 100000000, Role::LargeUnit},
};

const Numeral* Find(char32_t character) {
    for (const Numeral& numeral : kNumerals)
        if (numeral.character == character) return &numeral;
    return nullptr;
}

}  // namespace

std::string NumberToKanjiWord(int number) {
    if (number > 999) throw Platform::ArgumentOutOfRangeException("number " + std::to_string(number) + " is over 999");
    std::string word;
    // Leaves only 1 to 999 for the divisions below, so each place is a single digit.
    if (number <= 0) return word;
    const int hundreds = number / 100;
    const int tens = number / 10 % 10;
    const int units = number % 10;
    if (hundreds >= 1) {
        // A leading one is implied by the unit: 110 has hundreds 1 and tens 1 and becomes 百十,
        // while 235 needs the 二 and the 三.
        if (hundreds >= 2) word += MyProjectConst::GetKanji(hundreds);
        word += "百";
    }
    if (tens >= 1) {
        if (tens >= 2) word += MyProjectConst::GetKanji(tens);
        word += "十";
    }
    if (units >= 1) word += MyProjectConst::GetKanji(units);
    return word;
}

int KanjiWordToNumber(std::string_view kanjiWord) {
    // digit waits for its unit, group sums the small units since the last large one, and total
    // holds the closed groups. 二百三十五 goes through group 200, then 230, and ends with digit 5,
    // giving 235.
    int digit = 0;
    int group = 0;
    int total = 0;
    for (auto it = kanjiWord.begin(); it != kanjiWord.end();) {
        // next moves the iterator on, so the continue below can't loop forever; it throws on
        // malformed UTF-8.
        const Numeral* numeral = Find(utf8::next(it, kanjiWord.end()));
        if (!numeral) continue;
        switch (numeral->role) {
            case Role::Digit: digit = numeral->value; break;
            case Role::SmallUnit:
                // A unit with no digit before it counts once, so 百 alone is 100.
                group += (digit == 0 ? 1 : digit) * numeral->value;
                digit = 0;
                break;
            case Role::LargeUnit: {
                // The large unit scales everything gathered since the last one: 十二万 has group 10
                // and digit 2, so 12 times 10000 is added.
                const int multiplier = group + digit;
                total += (multiplier == 0 ? 1 : multiplier) * numeral->value;
                group = 0;
                digit = 0;
                break;
            }
        }
    }
    return total + group + digit;
}

}  // namespace MyProject::Kanji::KanjiCore::KanjiNumberChangeUtils
