#pragma once
#include <span>
#include <string>

namespace MyProject {

class CommonSpriteMaster;
class NameVoiceMaster;

// The voice file that speaks a name: the picture catalogue first, then the name-voice table.
class NameVoiceGetter final {
public:
    NameVoiceGetter() = delete;
    // Names compare with symbols and the kana type ignored. A name without a voice logs
    // "`<name>` に紐付くボイスファイル名が見つかりませんでした" and gives "".
    static std::string GetVoiceFileName(const std::string& name);
    // The same over given rows.
    static std::string GetVoiceFileName(const std::string& name, std::span<const CommonSpriteMaster> pictures, std::span<const NameVoiceMaster> names);
};

}  // namespace MyProject
