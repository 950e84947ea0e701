#pragma once
#include <functional>
#include <map>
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
    using Texts = std::map<std::string, std::string, std::less<>>;

    // The table's texts ({"voices": {name: text}}); Platform::FormatException naming source when the
    // text is not such a table.
    static Texts Parse(std::string_view json, std::string_view source);

    // The text of a voice file name (extension ignored), or nullopt.
    static std::optional<std::string> Find(std::string_view voiceFileName);
    static size_t Count();
    // Drops the parsed table; the next lookup reads the resource again.
    static void Reload();
};

}  // namespace MyProject
