// The shipped money content: every amount the works can read aloud has a voice to speak.
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "Base/Scripts/Master/MoneyMaster/MoneyCoinVoicePlayer.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyMaster.h"
#include "Platform/Resources/Resources.h"

namespace {

using namespace MyProject;

std::string ReadResource(const std::string& path) {
    std::ifstream in(std::filesystem::path(Platform::Resources::DefaultRoot()) / path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The voice files that the speech service has a text for.
std::set<std::string> SpokenVoices() {
    const auto table = nlohmann::json::parse(ReadResource("Voice/voice_table.json"));
    std::set<std::string> out;
    for (const auto& [name, text] : table.at("voices").items())
        if (text.is_string() && !text.get<std::string>().empty()) out.insert(name + ".ogg");
    return out;
}

TEST(MoneyContent, EveryReadableAmountAndEveryCoinHasItsVoices) {
    const std::set<std::string> spoken = SpokenVoices();
    std::vector<int> amounts{1000, 5000, 10000};
    for (int amount = 0; amount <= 999; ++amount) amounts.push_back(amount);
    for (int amount : amounts) {
        const auto files = MoneyCoinVoicePlayer::GetVoiceFileNames(amount);
        EXPECT_FALSE(files.empty()) << amount;
        for (const std::string& file : files) EXPECT_TRUE(spoken.count(file)) << amount << ": " << file;
    }
    for (const MoneyMaster& row : MoneyMasterTable::All()) {
        EXPECT_TRUE(spoken.count(row.VoiceFileName())) << row.Value();
        EXPECT_TRUE(spoken.count(row.KanjiVoiceFileName())) << row.Value();
    }
}

}  // namespace
