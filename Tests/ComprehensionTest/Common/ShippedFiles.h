#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <nlohmann/json.hpp>
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"

namespace MyProject::ShippedFiles {

inline std::filesystem::path Resources() { return DialogTest::RepoRoot() / "Resources"; }

// A shipped JSON file; generated files open with line comments naming their writer.
inline nlohmann::json ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    std::string body = text.str();
    while (body.rfind("//", 0) == 0) body = body.substr(body.find('\n') + 1);
    return nlohmann::json::parse(body);
}

// Spoken: a text for the speech service, or a recording.
inline bool IsSpoken(std::string voice) {
    static const nlohmann::json table = ReadJson(Resources() / "Voice/voice_table.json").at("voices");
    if (voice.size() > 4 && voice.ends_with(".ogg")) voice.resize(voice.size() - 4);
    if (table.contains(voice) && table.at(voice).is_string() && !table.at(voice).get<std::string>().empty()) return true;
    for (const char* ext : {".ogg", ".mp3", ".wav"})
        if (std::filesystem::is_regular_file(Resources() / "Audio/Voice" / (voice + ext))) return true;
    return false;
}

}  // namespace MyProject::ShippedFiles
