/*
 * Splits a number into the voice files that read it, with the file names taken from
 * VoiceNumberUtils.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiNumberChange/Common/KanjiNumberVoicePlayer.h"

#include "Base/Scripts/Audio/Audio/Utils/VoiceNumberUtils.h"

namespace MyProject::Kanji::KanjiNumberChange::KanjiNumberVoicePlayer {

std::vector<std::string> GetVoiceFileNames(int number) {
    if (number < 0 || number > 999) return {};
    if (number <= VoiceNumberUtils::MAX) return {VoiceNumberUtils::GetVoiceFileName(number)};
    // Division gives the hundreds and the remainder the rest: 305 gives 300 then 5, while 300
    // leaves no rest.
    std::vector<std::string> names{VoiceNumberUtils::GetHundredsVoiceFileName(number / 100)};
    if (number % 100 != 0) names.push_back(VoiceNumberUtils::GetVoiceFileName(number % 100));
    return names;
}

}  // namespace MyProject::Kanji::KanjiNumberChange::KanjiNumberVoicePlayer
