#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiVoiceMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Master/MasterTestSupport.h"
#include "Base/Scripts/Master/MojiType/MojiTypeVoice.h"
#include "Platform/Core/Exceptions.h"

using namespace MyProject;

namespace {
KanjiWordMaster Word(const std::string& word, std::vector<std::string> rubies, const std::string& sprite = "") {
    rubies.resize(6);
    return KanjiWordMaster(word, rubies[0], rubies[1], rubies[2], rubies[3], rubies[4], rubies[5], sprite, "v.ogg", false);
}
struct ShippedKanji : ::testing::Test {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
};
}  // namespace

TEST(KanjiWordRow, ReadingsPerCharacterAndTheKanaForm) {
    const KanjiWordMaster three = Word("休みだ", {"やす", "", " "});
    EXPECT_EQ(three.KanjiWordCharacters(), (std::vector<std::string>{"休", "み", "だ"}));
    EXPECT_EQ(three.Rubies(), (std::vector<std::string>{"やす", "", " "}));
    EXPECT_EQ(three.HiraganaWord(), "やすみだ");
    ASSERT_EQ(three.KanjiRubyDatas().size(), 3u);
    EXPECT_EQ(three.KanjiRubyDatas()[0], KanjiRubyData("休", "やす"));

    const KanjiWordMaster one = Word("山", {"やま", "x", "y", "z"});
    EXPECT_EQ(one.Rubies(), (std::vector<std::string>{"やま"})) << "only as many readings as characters";
    EXPECT_EQ(one.KanjiRubyDatas().size(), 1u);

    const KanjiWordMaster spaced = Word("白 い", {"しろ", "", ""});
    EXPECT_EQ(spaced.KanjiWordCharacters().size(), 3u);
    EXPECT_EQ(spaced.HiraganaWord(), "しろい") << "white space is dropped from the kana form only";
    EXPECT_FALSE(spaced.HasSpritePath());
    EXPECT_EQ(spaced.SpritePath(), "Sprites/");
    EXPECT_EQ(Word("犬", {"いぬ"}, "kanji/inu.png").SpritePath(), "Sprites/kanji/inu.png");
}

TEST(KanjiVoiceRows, SearchesByKanjiReadingAndNumeral) {
    const std::vector<KanjiVoiceMaster> rows{KanjiVoiceMaster("日", "ひ", "a.ogg"), KanjiVoiceMaster("日", "にち", "b.ogg"), KanjiVoiceMaster("十", "じゅう", "c.ogg")};
    EXPECT_EQ(KanjiVoiceMasterExtensionMethods::FindByKanji(rows, "日"), &rows[0]);
    EXPECT_EQ(KanjiVoiceMasterExtensionMethods::FindByKanjiAndRuby(rows, "日", "にち"), &rows[1]);
    EXPECT_EQ(KanjiVoiceMasterExtensionMethods::FindByKanjiAndRuby(rows, "日", "か"), nullptr);
    EXPECT_EQ(KanjiVoiceMasterExtensionMethods::FindByKanjiAndRuby(rows, rows[1]), &rows[1]);
    EXPECT_EQ(&KanjiVoiceMasterExtensionMethods::FindByNumber(rows, 10), &rows[2]);
    EXPECT_THROW(KanjiVoiceMasterExtensionMethods::FindByNumber(rows, 3), Platform::InvalidOperationException);
    EXPECT_THROW(KanjiVoiceMasterExtensionMethods::FindByNumber(rows, 0), Platform::ArgumentOutOfRangeException);
}

// The kanji cores that ask one kanji in two of its words need two words of every kanji.
TEST_F(ShippedKanji, EveryFirstYearKanjiHasAVoiceAndTwoWords) {
    const std::string kanjis = "一右雨円王音下火花貝学気九休玉金空月犬見五口校左三山子四糸字耳七車手十出女小上森人水正生青夕石赤千川先早草足村大男竹中虫町天田土二日入年白八百文木本名目立力林六";
    size_t count = 0;
    for (size_t i = 0; i < kanjis.size(); i += 3, ++count) {
        const std::string kanji = kanjis.substr(i, 3);
        const KanjiVoiceMaster* voice = KanjiVoiceMasterTable::FindByKanji(kanji);
        ASSERT_NE(voice, nullptr) << kanji;
        EXPECT_FALSE(voice->Ruby().empty()) << kanji;
        int words = 0;
        for (const KanjiWordMaster& word : KanjiWordMasterTable::All())
            if (word.KanjiWord().find(kanji) != std::string::npos) ++words;
        EXPECT_GE(words, 2) << kanji;
    }
    EXPECT_EQ(count, 80u);
    EXPECT_EQ(KanjiVoiceMasterTable::Kanjis().size(), 80u);
}

TEST_F(ShippedKanji, NumberLookupsAndTaskData) {
    const KanjiWordMaster* ten = KanjiWordMasterTable::FindByNumber(10);
    ASSERT_NE(ten, nullptr);
    EXPECT_EQ(ten->KanjiWord(), "十");
    EXPECT_EQ(ten->HiraganaWord(), "じゅう");
    EXPECT_THROW(KanjiWordMasterTable::FindByNumber(0), Platform::ArgumentOutOfRangeException);
    const std::vector<int> numbers{1, 4};
    const auto words = KanjiWordMasterTable::FindAllByNumber(numbers);
    EXPECT_EQ(KanjiWordMasterExtensionMethods::GetKanjiWords(words), (std::vector<std::string>{"一", "四"}));
    EXPECT_EQ(KanjiWordMasterTable::FindByKanjiWord("王さま")->HiraganaWord(), "おうさま");
    EXPECT_EQ(KanjiWordMasterTable::FindByKanjiWord("ない"), nullptr);

    const WorkKanjiMissionMaster task(1, {"山", "川"}, {"山", "川"}, {"田"}, {0});
    const auto datas = task.GetDatas();
    ASSERT_EQ(datas.size(), 2u);
    EXPECT_EQ(datas[1].VoiceFileName(), KanjiWordMasterTable::FindByKanjiWord("川")->VoiceFileName());
    EXPECT_TRUE(WorkKanjiMissionMaster(2, {}, {}, {}, {}).GetDatas().empty());
    EXPECT_THROW(WorkKanjiMissionMaster(3, {"山", "川"}, {"山"}, {}, {}).GetDatas(), Platform::IndexOutOfRangeException);
    const WorkKanjiMissionData unknown("山", "ない");
    EXPECT_EQ(unknown.KanjiWordMaster(), nullptr);
    EXPECT_EQ(unknown.SpritePath(), "");
}

TEST_F(ShippedKanji, CharacterVoicesByKind) {
    auto other = [](const std::string& c) { return "kana/" + c; };
    EXPECT_EQ(MojiTypeExtensionMethods::GetVoiceFileName(MojiType::KANJI, "山", other), KanjiVoiceMasterTable::FindByKanji("山")->VoiceFileName());
    EXPECT_EQ(MojiTypeExtensionMethods::GetVoiceFileName(MojiType::HIRAGANA, "や", other), "kana/や");
    EXPECT_THROW(MojiTypeExtensionMethods::GetVoiceFileName(MojiType::KANJI, "鬱", other), Platform::InvalidOperationException);
}
