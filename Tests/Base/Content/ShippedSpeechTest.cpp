// Every text the app can give the speech engine, through the speech front end and the engine's own
// phoneme output: the engine must stay in Japanese (no "(en)" switch to name a letter it cannot read),
// no particle may come out as "ha" or "he", and を is said "o".
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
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

    static SpokenText::Readings ShippedReadings() {
        SpokenText::Readings readings =
            SpokenText::ParseReadings(ReadText(Source() / (std::string(SpokenText::RESOURCE_PATH) + ".json")), SpokenText::RESOURCE_PATH);
        readings.kanji = SpokenText::ShippedKanji();
        return readings;
    }

    static std::map<std::string, std::string> VoiceTexts() {
        std::map<std::string, std::string> voices;
        const nlohmann::json table = nlohmann::json::parse(ReadText(Source() / "Voice/voice_table.json"));
        for (const auto& [voice, text] : table.at("voices").items())
            voices.emplace(voice, text.get<std::string>());
        return voices;
    }

    static bool HoldsDigit(const std::string& text) {
        for (std::string_view c : Sorvel::Utf8Characters::Split(text))
            if ((c.size() == 1 && c[0] >= '0' && c[0] <= '9') || (c >= "\uFF10" && c <= "\uFF19" && c.size() == 3)) return true;
        return false;
    }

    // 「2 つの」: the space parts the number from its counter, so the front end reads 「に つの」, not
    // 「ふたつの」. The pair of phrases, where joining them would change what is said; empty if none.
    static std::string CounterApart(const std::string& text, const SpokenText::Readings& readings) {
        const std::vector<std::string> phrases = Phrases(text);
        for (size_t k = 0; k + 1 < phrases.size(); ++k) {
            const std::string& number = phrases[k];
            if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) continue;
            const std::string& next = phrases[k + 1];
            if (SpokenText::ForSpeech(number + next, readings) != SpokenText::ForSpeech(number, readings) + SpokenText::ForSpeech(next, readings))
                return "「" + number + " " + next + "」";
        }
        return "";
    }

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
    const SpokenText::Readings readings = ShippedReadings();

    std::vector<Spoken> texts;
    for (const auto& [voice, text] : VoiceTexts()) texts.push_back({"voice_table " + voice, text});
    // The texts a work hands the speech player itself (TextToSpeechPlayer), not by a voice name.
    for (const MyProject::WantedSpriteMaster& row : MyProject::WantedSpriteMasterTable::All())
        texts.push_back({"wanted_sprite " + row.WantedSpriteId(), row.TextToSpeech()});
    // What the front end says in place of a letter or a kanji is spoken too.
    for (const auto& [letter, name] : readings.letterNames) texts.push_back({"speech_readings letterNames " + letter, name});
    for (const auto& [kanji, kana] : readings.kanji) texts.push_back({"kanji reading " + kanji, kana});
    ASSERT_GT(texts.size(), readings.letterNames.size() + readings.kanji.size() + MyProject::WantedSpriteMasterTable::All().size());

    std::vector<std::string> faults;
    for (const Spoken& s : texts) {
        const std::string said = SpokenText::ForSpeech(s.text, readings);
        // The engine reads digits wrongly (10 as "dzu", 1こ as "ichi ko"): none may reach it.
        if (HoldsDigit(said)) faults.push_back(s.row + " 「" + s.text + "」 -> 「" + said + "」: a digit reaches the engine");
        else if (const std::string apart = CounterApart(s.text, readings); !apart.empty())
            faults.push_back(s.row + " 「" + s.text + "」: " + apart + " is read apart; write the number against its counter");
        else if (std::string fault = Fault(s, said, readings); !fault.empty()) faults.push_back(std::move(fault));
    }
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
    for (const std::string text : {"10", "じゅう１", "2こ"}) EXPECT_TRUE(HoldsDigit(text)) << text;
    EXPECT_FALSE(HoldsDigit("じゅう　いっこ"));
    const SpokenText::Readings shipped = ShippedReadings();
    for (const std::string text : {"2 つの  かたち", "1 こ  とって", "みぎの  2 にん"}) EXPECT_NE(CounterApart(text, shipped), "") << text;
    for (const std::string text : {"2つの  かたち", "5 まい", "2 けたの  かず", "こたえは  3", "3  たす  4"}) EXPECT_EQ(CounterApart(text, shipped), "") << text;
}

// A number the app writes in digits is said as the number voices and the counting voices say it.
TEST_F(ShippedSpeech, NumbersAreSaidAsTheNumberAndCountingVoicesSayThem) {
    const SpokenText::Readings readings = ShippedReadings();
    const std::map<std::string, std::string> voices = VoiceTexts();
    auto voice = [&](const char* family, int index) {
        char key[64];
        std::snprintf(key, sizeof key, "%s/%03d_%s", family, index, family);
        const auto it = voices.find(key);
        return it == voices.end() ? std::string("(no voice ") + key + ")" : it->second;
    };
    struct Said {
        std::string written, voiced;
    };
    std::vector<Said> cases{{"0", voice("number_basic", 0)}};
    for (int n = 1; n <= 100; ++n) cases.push_back({std::to_string(n), voice("number", n)});
    for (int h = 1; h <= 9; ++h) cases.push_back({std::to_string(h * 100), voice("number_basic", 99 + h)});
    for (int day = 1; day <= 31; ++day) cases.push_back({std::to_string(day) + "にち", voice("calendar_day", day)});
    for (int hour = 1; hour <= 12; ++hour) cases.push_back({std::to_string(hour) + "じ", voice("clock", hour - 1)});
    for (int minutes = 5; minutes <= 55; minutes += 5) cases.push_back({std::to_string(minutes) + "ふん", voice("clock", 23 + minutes / 5)});
    for (int count = 1; count <= 20; ++count) cases.push_back({std::to_string(count) + "こ", voice("common", 43 + count)});
    for (const Said& c : cases) {
        const std::string said = SpokenText::ForSpeech(c.written, readings);
        EXPECT_EQ(said, c.voiced) << c.written << " is said " << said << ", its voice says " << c.voiced;
    }
}

// Counters a child hears, each with the sound changes that the digits before it bring.
TEST_F(ShippedSpeech, CountersTakeTheSoundChangesOfTheNumberBeforeThem) {
    const SpokenText::Readings readings = ShippedReadings();
    const struct {
        const char* written;
        const char* said;
    } cases[] = {
        {"1こ", "いっこ"},         {"6こ", "ろっこ"},         {"11こ", "じゅういっこ"},     {"100こ", "ひゃっこ"},
        {"1ぽん", "いっぽん"},     {"3ぼん", "さんぼん"},     {"3ほん", "さんぼん"},        {"4ほん", "よんほん"},
        {"10ぽん", "じゅっぽん"},  {"6ぴき", "ろっぴき"},     {"3びき", "さんびき"},        {"2ひき", "にひき"},
        {"8さい", "はっさい"},     {"6さい", "ろくさい"},     {"10ぷん", "じゅっぷん"},     {"4ふん", "よんぷん"},
        {"7ふん", "ななふん"},     {"1かい", "いっかい"},     {"3かい", "さんかい"},        {"20かい", "にじゅっかい"},
        {"4じ", "よじ"},           {"7じ", "しちじ"},         {"9じ", "くじ"},              {"3じ", "さんじ"},
        {"2じかん", "にじかん"},   {"4じかん", "よじかん"},   {"1にん", "ひとり"},          {"2にん", "ふたり"},
        {"4にん", "よにん"},       {"5にん", "ごにん"},       {"1つ", "ひとつ"},            {"9つ", "ここのつ"},
        {"10つ", "とお"},          {"4えん", "よえん"},       {"300えん", "さんびゃくえん"}, {"600えん", "ろっぴゃくえん"},
        {"1000えん", "せんえん"},  {"3000", "さんぜん"},      {"10000", "いちまん"},        {"5まい", "ごまい"},
        {"１０", "じゅう"},        {"2ずつ", "にずつ"},       {"14にち", "じゅうよっか"},   {"19にち", "じゅうくにち"},
        // a sentence: each number with its own counter, the particle after a number as said
        {"3この  りんごと  2ほんの  バナナ", "さんこの  りんごと  にほんの  バナナ"},
        {"10は  いくつ", "じゅうわ  いくつ"},
        {"3 たす 4 {は} 7", "さん たす よん わ なな"},
        // read as written
        {"[3こ]", "3こ"},
    };
    for (const auto& c : cases) {
        const std::string said = SpokenText::ForSpeech(c.written, readings);
        EXPECT_EQ(said, c.said) << c.written << " is said " << said;
    }
}
