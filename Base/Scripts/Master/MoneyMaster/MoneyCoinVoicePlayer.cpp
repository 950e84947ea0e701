#include "Base/Scripts/Master/MoneyMaster/MoneyCoinVoicePlayer.h"
#include <cstdio>
#include <numeric>

namespace MyProject {

namespace {
std::string Voice(int number) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "money_coin/%03d_money_coin.ogg", number);
    return buffer;
}
}  // namespace

std::vector<std::string> MoneyCoinVoicePlayer::GetVoiceFileNames(int amount) {
    switch (amount) {
        case 10000: return {Voice(120)};
        case 5000: return {Voice(119)};
        case 1000: return {Voice(118)};
        case 0: return {Voice(117)};
        default: break;
    }
    if (amount < 0 || amount > 999) return {};
    if (amount < 100) return {Voice(amount - 1)};
    const int hundreds = amount / 100;
    const int rest = amount % 100;
    if (rest == 0) return {Voice(hundreds + 98)};
    return {Voice(hundreds + 107), Voice(rest - 1)};
}

std::vector<std::string> MoneyCoinVoicePlayer::GetVoiceFileNames(std::span<const int> amounts) {
    return GetVoiceFileNames(std::accumulate(amounts.begin(), amounts.end(), 0));
}

}  // namespace MyProject
