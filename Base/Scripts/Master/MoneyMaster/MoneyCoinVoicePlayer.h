#pragma once
#include <span>
#include <string>
#include <vector>

namespace MyProject {

// The voice files that read an amount of yen: "money_coin/{000}_money_coin.ogg".
class MoneyCoinVoicePlayer final {
public:
    MoneyCoinVoicePlayer() = delete;
    // 0 -> 117; 1..99 -> amount - 1; 100..999 -> hundreds + 98, or hundreds + 107 and rest - 1;
    // 1000, 5000, 10000 -> 118, 119, 120; any other amount above 999 (or below 0) -> none.
    static std::vector<std::string> GetVoiceFileNames(int amount);
    // The sum of the amounts, read as above.
    static std::vector<std::string> GetVoiceFileNames(std::span<const int> amounts);
    // One file by its number, at least three digits: 7 -> "money_coin/007_money_coin.ogg".
    static std::string GetFileName(int index);
};

}  // namespace MyProject
