/*
 * Builds a table of readings on first use and answers lookups by reference into it, with number n
 * at index n - 1. The list overload copies each text through the single lookup, so both share one
 * range check.
 */
#include "Base/Scripts/System/NumberReading/NumberReadUtils.h"
#include <array>
#include "Base/Scripts/System/Const/ArgumentOutOfRange.h"

namespace MyProject {

namespace {

constexpr int kMax = 100;

// 4 always reads よん, 7 なな and 9 きゅう, as children count.
const std::array<std::string, kMax>& Readings() {
    static const std::array<std::string, kMax> table = [] {
        static const char* const kDigits[] = {"", "いち", "に", "さん", "よん", "ご", "ろく", "なな", "はち", "きゅう"};
        std::array<std::string, kMax> t;
        for (int n = 1; n < kMax; ++n) {
            const int tens = n / 10, units = n % 10;
            std::string s;
            // 47 joins よん, じゅう and なな. A single ten has no digit in front, so 13 is じゅうさん, and 20
            // ends at じゅう.
            if (tens >= 2) s += kDigits[tens];
            if (tens >= 1) s += "じゅう";
            if (units >= 1) s += kDigits[units];
            t[static_cast<size_t>(n - 1)] = std::move(s);
        }
        // Set apart because 100 would give tens = 10, past the end of kDigits.
        t[kMax - 1] = "ひゃく";
        return t;
    }();
    return table;
}

}  // namespace

const std::string& NumberReadUtils::GetText(int n) {
    // Must come before the cast: n = 0 would turn into a huge index.
    if (n < 1 || n > kMax) throw ArgumentOutOfRange("self", n);
    return Readings()[static_cast<size_t>(n - 1)];
}

std::vector<std::string> NumberReadUtils::GetText(std::span<const int> numbers) {
    std::vector<std::string> texts;
    texts.reserve(numbers.size());
    for (int n : numbers) texts.push_back(GetText(n));
    return texts;
}

}  // namespace MyProject
