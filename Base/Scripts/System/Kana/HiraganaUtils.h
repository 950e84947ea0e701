#pragma once
#include <string>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NullableText.h"

namespace MyProject {

// The basic hiragana (46) and the table with the voiced and half-voiced ones (71).
class HiraganaUtils final {
public:
    HiraganaUtils() = delete;

    static const std::vector<std::string>& Hiraganas();
    static const std::vector<std::string>& HiraganasWithDakuonHandakuon();
    // 1 is あ, 46 is ん; IndexOutOfRangeException outside.
    static const std::string& GetHiraganaByNumber(int number);
    // Exactly one of the 46 basic hiragana; absent gives false.
    static bool IsHiragana(Sorvel::NullableText character);
};

}  // namespace MyProject
