// Every text the app can give the speech engine, through the speech front end and the engine's own
// phoneme output: the engine must stay in Japanese (no "(en)" switch to name a letter it cannot read),
// no particle may come out as "ha" or "he", and を is said "o".
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Audio/TextToSpeech/SpokenText.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/Utf8Characters.h"
#include "Platform/Device/TextToSpeech.h"
#include "Platform/Resources/Resources.h"

namespace fs = std::filesystem;
using MyProject::SpokenText;

namespace {

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The phrases of a text: between spaces and the punctuation the texts use.
std::vector<std::string> Phrases(const std::string& text) {
    std::vector<std::string> out(1);
    for (std::string_view c : Sorvel::Utf8Characters::Split(text)) {
        if (c == " " || c == "\u3000" || c == "、" || c == "。" || c == "！" || c == "？" || c == "!" || c == "?" || c == ",") {
            if (!out.back().empty()) out.emplace_back();
        } else {
            out.back() += c;
        }
    }
    if (out.back().empty()) out.pop_back();
    return out;
}

// Stress and length marks do not change what is said.
std::string Bare(const std::string& phonemes) {
    std::string out;
    for (char c : phonemes)
        if (c != '\'' && c != ',' && c != ' ') out += c;
    return out;
}

bool EndsWith(const std::string& s, const std::string& end) { return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0; }

struct Spoken {
    std::string row, text;
};

class ShippedSpeech : public ::testing::Test {
protected:
    static fs::path Source() { return Platform::Resources::DefaultRoot(); }

    // What is wrong with how one text is said when the engine is given said; empty when nothing is.
    static std::string Fault(const Spoken& s, const std::string& said, const SpokenText::Readings& readings) {
        const std::string phonemes = Platform::TextToSpeech::Phonemes(said);
        const std::string where = s.row + " 「" + s.text + "」 -> 「" + said + "」 [" + phonemes + "]";
        if (phonemes.find('(') != std::string::npos) return where + ": the engine switches language";
        // A lone kana is the letter: は is read "ha" there. A text marked as written keeps its は.
        if (Sorvel::Utf8Characters::Count(s.text) == 1) return "";
        if (s.text.find('[') != std::string::npos) return "";
        for (const std::string& phrase : Phrases(said)) {
            if (readings.notParticles.contains(phrase)) continue;
            const std::string bare = Bare(Platform::TextToSpeech::Phonemes(phrase));
            if (EndsWith(bare, "ha") || EndsWith(bare, "he")) return where + ": 「" + phrase + "」 ends in \"" + bare.substr(bare.size() - 2) + "\"";
            if (EndsWith(phrase, "を") && (EndsWith(bare, "wo") || !EndsWith(bare, "o"))) return where + ": 「" + phrase + "」 ends in \"" + bare + "\"";
        }
        return "";
    }
};

}  // namespace

TEST_F(ShippedSpeech, EveryTextStaysJapaneseAndNoParticleIsReadHaOrHe) {
    SpokenText::Readings readings = SpokenText::ParseReadings(ReadText(Source() / (std::string(SpokenText::RESOURCE_PATH) + ".json")), SpokenText::RESOURCE_PATH);
    readings.kanji = SpokenText::ShippedKanji();

    std::vector<Spoken> texts;
    const auto table = nlohmann::json::parse(ReadText(Source() / "Voice/voice_table.json"));
    for (const auto& [voice, text] : table.at("voices").items()) texts.push_back({"voice_table " + voice, text.get<std::string>()});
    // The texts a work hands the speech player itself (TextToSpeechPlayer), not by a voice name.
    for (const MyProject::WantedSpriteMaster& row : MyProject::WantedSpriteMasterTable::All())
        texts.push_back({"wanted_sprite " + row.WantedSpriteId(), row.TextToSpeech()});
    // What the front end says in place of a letter or a kanji is spoken too.
    for (const auto& [letter, name] : readings.letterNames) texts.push_back({"speech_readings letterNames " + letter, name});
    for (const auto& [kanji, kana] : readings.kanji) texts.push_back({"kanji reading " + kanji, kana});
    ASSERT_GT(texts.size(), readings.letterNames.size() + readings.kanji.size() + MyProject::WantedSpriteMasterTable::All().size());

    std::vector<std::string> faults;
    for (const Spoken& s : texts)
        if (std::string fault = Fault(s, SpokenText::ForSpeech(s.text, readings), readings); !fault.empty()) faults.push_back(std::move(fault));
    std::string report;
    for (const std::string& f : faults) report += f + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " texts are said wrong:\n" << report;
}

// The check itself: what the engine gets wrong when given the texts as written is caught.
TEST_F(ShippedSpeech, TheCheckCatchesWhatTheEngineGetsWrong) {
    const SpokenText::Readings none;
    for (const std::string text : {"きょうは  いい  てんき", "がっこうへ  いく", "すうじは？", "こまったときは、おうちの  ひとに", "ー", "犬", "a"})
        EXPECT_FALSE(Fault({"case", text}, text, none).empty()) << text;
    for (const std::string text : {"きょうわ  いい  てんき", "は", "へ", "はなが  さく"}) EXPECT_EQ(Fault({"case", text}, text, none), "") << text;
}
