#pragma once
#include <fstream>
#include <string>
#include <nlohmann/json.hpp>
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"

namespace TestSupport {

// Whether the shipped voice table gives the voice ("work_header_2/681_work_header_2.ogg") words to say.
inline bool Spoken(const std::string& voice) {
    static const nlohmann::json voices = [] {
        std::ifstream in(MasterTest::RepoDir() / "Resources/Voice/voice_table.json");
        return nlohmann::json::parse(in)["voices"];
    }();
    const std::string key = voice.substr(0, voice.rfind(".ogg"));
    return voices.contains(key) && voices[key].is_string() && !voices[key].get<std::string>().empty();
}

}  // namespace TestSupport
