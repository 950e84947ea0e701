#pragma once
#include <optional>
#include <string>
#include <vector>

namespace Platform {
class Component;
}

namespace MyProject {

class IStoppableVoice;

// Voice names of single characters and numbers, and playing them one at a time.
class VoiceUtils final {
public:
    VoiceUtils() = delete;

    // Kanji -> its kanji voice; "から"/"まで" -> the common words; kana -> its reading (may be none);
    // anything else is read as a decimal number (FormatException when it is not one).
    static std::optional<std::string> GetVoiceFileName(const std::string& text);
    static std::vector<std::optional<std::string>> GetVoiceFileName(const std::vector<std::string>& texts);
    static std::vector<std::string> GetVoiceFileName(const std::vector<int>& numbers);
    static std::string GetVoiceFileName(int number);

    static void Play(const Platform::Component* component, int number, IStoppableVoice* stoppableVoice, bool isIgnoreTimeScale = false);
    // " " plays nothing and stops nothing; otherwise the given voice is stopped first.
    static void Play(const Platform::Component* component, const std::string& character, IStoppableVoice* stoppableVoice);

    static constexpr const char* KARA = "common/112_common.ogg";
    static constexpr const char* MADE = "common/113_common.ogg";
};

}  // namespace MyProject
