/*
 * Maps a choice index to its Japanese word and its voice file, with the same test for 0 in each
 * method so that word and voice agree for any index.
 */
#include "Base/Scripts/Audio/Audio/Utils/CompareVoiceTypeUtils.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceTypeExtensionMethods.h"

namespace MyProject {

using AudioSeam::VoiceType;

std::string CompareVoiceTypeUtils::GetSameDifferentName(int index) { return index == 0 ? "おなじ" : "ちがう"; }
// Index 0 gives SAME; 1, 2 and -1 all give DIFFERENT.
std::string CompareVoiceTypeUtils::GetSameDifferentVoiceFileName(int index) {
    return VoiceTypeExtensionMethods::GetVoiceFileName(index == 0 ? VoiceType::SAME : VoiceType::DIFFERENT);
}
std::string CompareVoiceTypeUtils::GetYesNoName(int index) { return index == 0 ? "はい" : "いいえ"; }
std::string CompareVoiceTypeUtils::GetYesNoVoiceFileName(int index) {
    return VoiceTypeExtensionMethods::GetVoiceFileName(index == 0 ? VoiceType::YES : VoiceType::NO);
}

}  // namespace MyProject
