/*
 * Builds relative clip paths by setting a zero-filled clip number between a folder name and the
 * matching file suffix; GetVoiceFileNames splits one number into two such paths.
 */
#include "Base/Scripts/System/NumberReading/NumberVoiceConst.h"
#include <cstdint>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NumberFormatting.h"

namespace MyProject {

namespace {

constexpr int kHundredsClipOffset = 107;

std::string ThreeDigits(int value) {
    const bool negative = value < 0;
    // Widened to 64 bits before the sign is turned, since the lowest int has no positive
    // counterpart in 32 bits.
    const uint64_t magnitude = negative ? static_cast<uint64_t>(-static_cast<int64_t>(value)) : static_cast<uint64_t>(value);
    return Sorvel::NumberFormatting::ZeroFill(negative, magnitude, 3);
}

}  // namespace

std::string NumberVoiceConst::GetNumberFileName(int index) { return "number_basic/" + ThreeDigits(index) + "_number_basic.ogg"; }

std::string NumberVoiceConst::GetMoneyCoinFileName(int index) { return "money_coin/" + ThreeDigits(index) + "_money_coin.ogg"; }

std::string NumberVoiceConst::GetWorkHeaderKazuFileName(int index) {
    return "work_header_kazu_1/" + ThreeDigits(index) + "_work_header_kazu_1.ogg";
}

std::array<std::string, 2> NumberVoiceConst::GetVoiceFileNames(int number) {
    // 250 gives money-coin clip 2 + 107 = 109 and basic clip 050; 30 still gives two names, clips
    // 107 and 030.
    return {GetMoneyCoinFileName(number / 100 + kHundredsClipOffset), GetNumberFileName(number % 100)};
}

}  // namespace MyProject
