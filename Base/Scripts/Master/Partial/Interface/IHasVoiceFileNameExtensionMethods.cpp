/*
 * Decides whether a voice path names a real file by stripping directory and extension and testing
 * what is left.
 */
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileNameExtensionMethods.h"
#include <algorithm>

namespace MyProject::IHasVoiceFileNameExtensionMethods {

namespace {
// True for empty text too, since all_of holds over no characters.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}
}  // namespace

bool HasVoiceFileName(std::string_view voiceFileName) {
    if (IsBlank(voiceFileName)) return false;
    // Either slash style ends the directory part.
    const size_t slash = voiceFileName.find_last_of("/\\");
    std::string_view file = slash == std::string_view::npos ? voiceFileName : voiceFileName.substr(slash + 1);
    // Only the last dot counts: "a/b.c.mp3" leaves "b.c", while "a/.mp3" leaves nothing and gives
    // false.
    const size_t dot = file.find_last_of('.');
    if (dot != std::string_view::npos) file = file.substr(0, dot);
    return !IsBlank(file);
}

}  // namespace MyProject::IHasVoiceFileNameExtensionMethods
