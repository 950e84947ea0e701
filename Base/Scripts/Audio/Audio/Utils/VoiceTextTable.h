#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace MyProject {

// The Japanese text of each voice, by voice name without extension ("common/002_common"), read from
// the built-in resource "Voice/voice_table"; spoken by the speech service when no recording exists.
class VoiceTextTable final {
public:
    VoiceTextTable() = delete;

    static constexpr const char* RESOURCE_PATH = "Voice/voice_table";

    // The text of a voice file name (extension ignored), or nullopt.
    static std::optional<std::string> Find(std::string_view voiceFileName);
    static size_t Count();
    // Drops the parsed table; the next lookup reads the resource again.
    static void Reload();
};

}  // namespace MyProject
