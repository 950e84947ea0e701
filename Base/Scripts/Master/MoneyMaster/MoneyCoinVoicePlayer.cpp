/*
 * Maps an amount of yen to the numbered voice files that read it: one file, or a hundreds file
 * followed by one for the rest.
 */
#include "Base/Scripts/Master/MoneyMaster/MoneyCoinVoicePlayer.h"
#include <cstdio>
#include <numeric>

namespace MyProject {

std::string MoneyCoinVoicePlayer::GetFileName(int index) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "money_coin/%03d_money_coin.ogg", index);
    return buffer;
}

std::vector<std::string> MoneyCoinVoicePlayer::GetVoiceFileNames(int amount) {
    switch (amount) {
        case 10000: return {GetFileName(120)};
        case 5000: return {GetFileName(119)};
        case 1000: return {GetFileName(118)};
        case 0: return {GetFileName(117)};
        default: break;
    }
    if (amount < 0 || amount > 999) return {};
    if (amount < 100) return {GetFileName(amount - 1)};
    const int hundreds = amount / 100;
    const int rest = amount % 100;
    // A round hundred has a file of its own: 300 gives 101, while 350 gives 110 and then 49.
    if (rest == 0) return {GetFileName(hundreds + 98)};
    return {GetFileName(hundreds + 107), GetFileName(rest - 1)};
}

std::vector<std::string> MoneyCoinVoicePlayer::GetVoiceFileNames(std::span<const int> amounts) {
    // An empty list sums to 0 and so gives file 117, not an empty result.
    return GetVoiceFileNames(std::accumulate(amounts.begin(), amounts.end(), 0));
}

}  // namespace MyProject
