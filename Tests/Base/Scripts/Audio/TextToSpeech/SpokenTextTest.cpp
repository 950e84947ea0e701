#include <initializer_list>
#include <string>
#include <gtest/gtest.h>
#include "Base/Scripts/Audio/TextToSpeech/SpokenText.h"
#include "Platform/Core/Exceptions.h"

using MyProject::SpokenText;

namespace {

// A few readings of the shape the shipped tables have; 犬 is in none of them.
SpokenText::Readings Fixture() {
    SpokenText::Readings r;
    r.kanji = {{"花", "はな"}, {"花火", "はなび"}, {"学校", "がっこう"}, {"お金", "おかね"}, {"金", "きん"}};
    r.letterNames = {{"ー", "のばす おと"}, {"ゃ", "ちいさい や"}, {"ッ", "ちいさい ツ"}};
    r.notParticles = {"はは"};
    return r;
}

struct Case {
    const char* text;
    const char* spoken;
};

}  // namespace

TEST(SpokenText, SpellsParticlesAsSaidAndLeavesWordsAlone) {
    const Case cases[] = {
        // は and へ that end a phrase after a word
        {"きょうは  いい  てんき", "きょうわ  いい  てんき"},
        {"がっこうへ  いく", "がっこうえ  いく"},
        {"わたしは  がっこうへ  いく", "わたしわ  がっこうえ  いく"},
        {"なかまでは  どれ", "なかまでわ  どれ"},
        {"10は  いくつ", "10わ  いくつ"},
        {"りんごは  どれ？", "りんごわ  どれ？"},
        {"ぼくは、 いく", "ぼくわ、 いく"},
        {"これは？", "これわ？"},
        {"こまったときは、おうちの  ひとに", "こまったときわ、おうちの  ひとに"},
        {"きょうは。あしたは！", "きょうわ。あしたわ！"},
        {"こんにちは", "こんにちわ"},
        {"こんばんは", "こんばんわ"},
        // を is the engine's: it says お
        {"ほんを  よむ", "ほんを  よむ"},
        // words that begin with or hold は / へ, and words whose last は is their own
        {"はなが  さく", "はなが  さく"},
        {"へやで  あそぶ", "へやで  あそぶ"},
        {"へびは  ながい", "へびわ  ながい"},
        {"はなは  きれい", "はなわ  きれい"},
        {"ははと  あるく", "ははと  あるく"},
        {"はは", "はは"},
        {"ははは  やさしい", "ははわ  やさしい"},
        // a lone は or へ is the letter unless marked
        {"は", "は"},
        {"へ", "へ"},
        {"{は}", "わ"},
        {"{は}  どれかな？", "わ  どれかな？"},
        {"3 たす 4 {は} 7", "3 たす 4 わ 7"},
        {"{へ}", "え"},
        // read as written
        {"[ははは]", "ははは"},
        {"[あは] いは", "あは いわ"},
        {"[ちち はは]", "ちち はは"},
    };
    const SpokenText::Readings readings = Fixture();
    for (const Case& c : cases) EXPECT_EQ(SpokenText::ForSpeech(c.text, readings), c.spoken) << c.text;
}

TEST(SpokenText, NamesALoneMarkAndReadsKanjiFromTheTables) {
    const Case cases[] = {
        // a long-vowel mark or small kana spoken alone
        {"ー", "のばす おと"},
        {"ゃ", "ちいさい や"},
        {"ッ", "ちいさい ツ"},
        {"ゃ？", "ちいさい や？"},
        {"ゃ と ー", "ちいさい や と のばす おと"},
        // inside a word they stay for the engine
        {"ちょこれーと", "ちょこれーと"},
        {"きゃべつ", "きゃべつ"},
        {"ゃゃ", "ゃゃ"},
        // kanji, the longest word of the tables first
        {"花火を  みる", "はなびを  みる"},
        {"花", "はな"},
        {"お金は  いくら", "おかねわ  いくら"},
        {"金", "きん"},
        {"学校へ  いく", "がっこうえ  いく"},
        {"犬", "犬"},
        {"[学校]", "学校"},
    };
    const SpokenText::Readings readings = Fixture();
    for (const Case& c : cases) EXPECT_EQ(SpokenText::ForSpeech(c.text, readings), c.spoken) << c.text;
}

TEST(SpokenText, ReadingsTableReadsOrNamesWhatIsWrong) {
    const std::string kNumbers = R"({"digits": ["ぜろ", "いち", "に", "さん", "よん", "ご", "ろく", "なな", "はち", "きゅう"],
        "tens": ["じゅう", "にじゅう", "さんじゅう", "よんじゅう", "ごじゅう", "ろくじゅう", "ななじゅう", "はちじゅう", "きゅうじゅう"],
        "hundreds": ["ひゃく", "にひゃく", "さんびゃく", "よんひゃく", "ごひゃく", "ろっぴゃく", "ななひゃく", "はっぴゃく", "きゅうひゃく"],
        "thousands": ["せん", "にせん", "さんぜん", "よんせん", "ごせん", "ろくせん", "ななせん", "はっせん", "きゅうせん"], "tenThousands": "まん"})";
    const SpokenText::Readings r = SpokenText::ParseReadings(
        R"({"letterNames": {"ー": "のばす おと"}, "notParticles": ["はは"], "numbers": )" + kNumbers +
            R"(, "counters": {"こ": {"endings": {"いち": "いっこ"}}, "ほん": {"written": ["ぼん"], "endings": {"さん": "さんぼん"}}}})",
        "readings.json");
    EXPECT_EQ(r.letterNames.at("ー"), "のばす おと");
    EXPECT_TRUE(r.notParticles.contains("はは"));
    // Numbers past the thousands, and a counter by another spelling.
    const struct {
        const char* text;
        const char* spoken;
    } read[] = {{"21こ", "にじゅういっこ"}, {"3ぼん", "さんぼん"}, {"12345", "いちまんにせんさんびゃくよんじゅうご"}, {"1000000", "ひゃくまん"},
                {"0120123456", "ぜろいちにぜろいちにさんよんごろく"}, {"7まい", "ななまい"}};
    for (const auto& c : read) EXPECT_EQ(SpokenText::ForSpeech(c.text, r), c.spoken) << c.text;
    for (const std::string& bad : std::initializer_list<std::string>{"{", R"({"notParticles": []})", R"({"letterNames": {"ー": 1}})", R"({"letterNames": {}, "notParticles": "はは"})",
                            R"({"letterNames": {}, "notParticles": [1]})", R"({"letterNames": {}, "numbers": {"digits": ["ぜろ", "いち"]}})",
                            R"({"letterNames": {}, "counters": {"こ": {}}})",
                            R"({"letterNames": {}, "numbers": )" + kNumbers + R"(, "counters": {"つ": {"whole": {"ひとつ": "1"}}}})"}) {
        try {
            SpokenText::ParseReadings(bad, "readings.json");
            ADD_FAILURE() << "read: " << bad;
        } catch (const Platform::FormatException& e) {
            EXPECT_NE(std::string(e.what()).find("readings.json"), std::string::npos) << e.what();
        }
    }
}
