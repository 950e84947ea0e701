#pragma once
#include <string>
#include "Base/Scripts/Audio/Audio/Utils/VoiceTextTable.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"

namespace TestSupport {

// The text a voice file speaks without its spaces, to hold against what the screen shows; a voice
// without a text reads as "(no voice <file>)", which matches no shown text.
inline std::string HeardVoice(const std::string& voiceFileName) {
    const auto text = MyProject::VoiceTextTable::Find(voiceFileName);
    return text ? MyProject::MasterText::ReplaceAll(*text, " ", "") : "(no voice " + voiceFileName + ")";
}

// A shown title as its voice says it, to hold against HeardVoice: no emphasis marks, line breaks or spaces.
inline std::string ShownAsHeard(std::string text) {
    for (const char* cut : {"<style=em>", "</style>", "\n", " "}) text = MyProject::MasterText::ReplaceAll(text, cut, "");
    return text;
}

}  // namespace TestSupport
