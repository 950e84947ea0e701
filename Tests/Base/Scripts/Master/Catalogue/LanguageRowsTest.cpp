#include <gtest/gtest.h>
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMasters.h"
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaCharacterMasters.h"
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/WorkCorrectHiragana1PatternMaster.h"
#include "Base/Master/SentencePatternMaster/Master/Generated/Scripts/Runtime/WorkSentencePatternMasters.h"
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkOnomatopoeia1PatternMaster.h"
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkParticlePatternMasters.h"
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkVerbPatternMaster.h"
#include "Base/Scripts/Master/MasterTestSupport.h"
#include "Platform/Core/Exceptions.h"

using namespace MyProject;

namespace {
struct WithShippedColours : ::testing::Test {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
};
const std::string RED_OPEN = "<color=#ff0000>";
}  // namespace

TEST_F(WithShippedColours, CorrectHiraganaRowSplitsTheSentenceAroundTheBlank) {
    const WorkCorrectHiragana1PatternMaster row(1, "いぬが  わんわん  xく", "な", "あ", "p.png", true, "v.ogg", false);
    EXPECT_EQ(row.Sentence(), "いぬが わんわん xく");
    EXPECT_EQ(row.MultilineSentence(), "いぬが\nわんわん\nxく");
    EXPECT_EQ(row.HideIndex(), 9);
    EXPECT_EQ(row.TargetIndex(), row.HideIndex());
    EXPECT_EQ(row.HideIndex2(), 11) << "one more per two-space run before the blank";
    EXPECT_EQ(row.CorrectSentence(), "いぬが わんわん なく");
    EXPECT_EQ(row.CorrectSentenceCharacters().size(), 11u);
    EXPECT_EQ(row.MultilineSentenceMarkAsRed(), "いぬが\nわんわん\n" + RED_OPEN + "な</color>く");
    EXPECT_EQ(row.GetSentence("あ"), "いぬが わんわん あく");
    EXPECT_EQ(row.GetResultCellSentence("あ"), "いぬが\nわんわん\nあく");
    const WorkCorrectHiragana1PatternMaster noBlank(2, "ねこ", "a", "b", "", false, "", false);
    EXPECT_EQ(noBlank.HideIndex(), -1);
    EXPECT_EQ(noBlank.HideIndex2(), -1);
}

TEST_F(WithShippedColours, ChoiceCharactersAreSortedWhicheverIsCorrect) {
    const std::vector<std::string> sorted{"う", "さ"};
    EXPECT_EQ(WorkCorrectHiragana1PatternMaster(1, "x", "さ", "う", "", false, "", false).ChoiceCharacters(), sorted);
    EXPECT_EQ(WorkCorrectHiragana1PatternMaster(1, "x", "う", "さ", "", false, "", false).ChoiceCharacters(), sorted);
    EXPECT_EQ(WorkCorrectHiragana1PatternMaster(1, "x", "ね", "ネ", "", false, "", false).ChoiceCharacters().size(), 2u);
}

TEST(KanaTestChoices, LookAlikesPlusTheCharacterAndAClearFailure) {
    const std::vector<ComprehensionTestCharacterSimilarMaster> rows{ComprehensionTestCharacterSimilarMaster("ね", "れわぬめ"),
                                                                    ComprehensionTestCharacterSimilarMaster("ソ", "ンツ")};
    EXPECT_EQ(rows[0].SimilarCharacters(), (std::vector<std::string>{"れ", "わ", "ぬ", "め"}));
    EXPECT_FALSE(rows[0].IsKatakana());
    EXPECT_TRUE(rows[1].IsKatakana());
    for (int attempt = 0; attempt < 20; ++attempt) {
        const auto choices = ComprehensionTestCharacterSimilarMasterExtensionMethods::GetChoiceCharacters(rows, "ね", 3);
        ASSERT_EQ(choices.size(), 3u);
        EXPECT_EQ(std::set<std::string>(choices.begin(), choices.end()).size(), 3u);
        EXPECT_EQ(std::count(choices.begin(), choices.end(), "ね"), 1);
    }
    EXPECT_EQ(ComprehensionTestCharacterSimilarMasterExtensionMethods::GetChoiceCharacters(rows, "ソ", 5).size(), 3u) << "fewer look-alikes, shorter";
    EXPECT_EQ(ComprehensionTestCharacterSimilarMasterExtensionMethods::FindByCharacter(rows, "あ"), nullptr);
    EXPECT_THROW(ComprehensionTestCharacterSimilarMasterExtensionMethods::GetChoiceCharacters(rows, "あ", 3), Platform::InvalidOperationException);
}

TEST(HandwritingPatternRow, ResultNamesAreExact) {
    const WorkHandwritingRecognitionPatternMaster row("あ", "a_mirror", "ERROR_MIRROR");
    EXPECT_EQ(row.ResultType(), HandwritingRecognitionResultType::ERROR_MIRROR);
    EXPECT_EQ(static_cast<int>(row.ResultType()), 3);
    EXPECT_EQ(row.JsonPath(), "TextAsset/handwriting_recognition/a_mirror.json");
    EXPECT_THROW(WorkHandwritingRecognitionPatternMaster("あ", "a", "error_mirror"), Platform::ArgumentOutOfRangeException);
    EXPECT_EQ(WorkStrokeOrderPatternMaster("あ", 1.5f, -2).Offset(), glm::vec2(1.5f, -2));
}

TEST_F(WithShippedColours, ParticleRowsJoinTheChosenParticleThreeWays) {
    const WorkParticle1PatternMaster row("いぬ", "が", "はしる", "を", "を", "p", "v", "iv", true);
    EXPECT_EQ(row.IncorrectParticles(), (std::vector<std::string>{"を"})) << "equal wrong particles are one";
    EXPECT_EQ(row.Sentence(), "いぬが はしる");
    EXPECT_EQ(row.HideIndex(), 2);
    EXPECT_EQ(row.GetSentence("に"), "いぬに  はしる");
    EXPECT_EQ(row.GetSentence2("に"), "いぬに はしる");
    EXPECT_EQ(row.GetResultCellSentence("に"), "いぬに\nはしる");
    EXPECT_EQ(row.MultilineSentenceMarkAsRed(), "いぬ" + RED_OPEN + "が</color>\nはしる");

    const WorkParticle2PatternMaster single("こうえん", "で", "あそぶ", "", "こうえん", "あそぶ", {"を", "が"}, false, "", "b.png", "v");
    EXPECT_EQ(single.HideIndex(), 4);
    EXPECT_EQ(single.HideCount(), 1);
    EXPECT_EQ(single.HideIndex2(), 4);
    EXPECT_EQ(single.SpritePaths(), (std::vector<std::string>{"b.png"}));
    EXPECT_EQ(single.GetSentence2("を"), "こうえんを あそぶ");
    EXPECT_EQ(single.IncorrectMultilineSentences(), (std::vector<std::string>{"こうえんを\nあそぶ", "こうえんが\nあそぶ"}));

    const WorkParticle2PatternMaster two("えき", "まで", "あるく", "", "えき", "あるく", {"を"}, false, "a.png", "", "v");
    EXPECT_EQ(two.GetSentence3("ま"), two.GetResultCellSentence("まで"));
    const WorkParticle2PatternMaster multi("ぼくは  ほん", "を", "よむ", "ぼくは", "ほん", "よむ", {"が"}, true, "", "", "v");
    EXPECT_EQ(multi.Text1(), "ぼくは ほん") << "stored texts lose their double spaces";
    EXPECT_EQ(multi.ParticleIndex(), 6);
    EXPECT_EQ(multi.HideIndex(), 6);
    EXPECT_EQ(multi.GetSentence("を"), "ぼくはほんを  よむ");
    EXPECT_EQ(multi.GetResultCellSentence("を"), "ぼくは\nほんを  よむ");
}

TEST(WordRows, LargePicturesStartAt2048Pixels) {
    auto row = [](int width) { return WorkOnomatopoeia1PatternMaster(1, "いぬが", "わんわん", "なく", "", 1, "p", "s", "v", true, {width, 10}); };
    EXPECT_TRUE(row(2048).IsLargeSprite());
    EXPECT_FALSE(row(2047).IsLargeSprite());
    EXPECT_TRUE(row(10).IsAnimal());
    EXPECT_EQ(row(10).OnomatopoeiaCharacters().size(), 4u);
    EXPECT_EQ(row(10).TextureSize(), std::make_pair(10, 10));
}

TEST(VerbRows, WrongVerbsAndVoicesFromTheVerbTable) {
    MasterTest::RootScope root(MasterTest::ShippedRoot());
    const WorkVerbPatternMaster verb(100, "ごはんを", "たべる", "taberu", true, 1, {1, 999, 2}, {3}, "v1", "s1", "l1");
    const auto wrong = verb.IncorrectMixVerbPatternMasters();
    ASSERT_EQ(wrong.size(), 3u);
    EXPECT_EQ(wrong[0], WorkVerbPatternMasterTable::FindByVerbPatternId(1));
    EXPECT_EQ(wrong[1], nullptr);
    EXPECT_EQ(verb.ConnectedText(), "ごはんを  たべる");
    EXPECT_EQ(verb.SpritePath(), "Sprites/ugokino_kotoba/taberu.png");
    const std::vector<const WorkVerbPatternMaster*> rows{WorkVerbPatternMasterTable::FindByVerbPatternId(1), WorkVerbPatternMasterTable::FindByVerbPatternId(2),
                                                         &verb};
    const auto voices = WorkVerbPatternMasterExtensionMethods::GetSentenceVoiceFileNames(rows);
    ASSERT_EQ(voices.size(), 6u);
    EXPECT_EQ(voices[4], "s1");
    EXPECT_EQ(voices[5], "v1");
    EXPECT_EQ(WorkVerbPatternMasterExtensionMethods::FindByVerbPatternId(rows, 100), &verb);
}

TEST(SentenceFillRows, DerivedWordsAndWrongChoices) {
    const WorkSentenceVerb1PatternMaster verb(1, "d", "f", "おかあさん", "が", "りんご", "を", "きる", {"きる", "たべる", "きる", "なげる"}, "v", true);
    EXPECT_EQ(verb.IncorrectVerbs(), (std::vector<std::string>{"たべる", "なげる"}));
    EXPECT_EQ(verb.WordParticle1(), "おかあさんが");
    const WorkSentenceAdjective3PatternMaster adjective(1, "d", "f", "そらが", "とても", "あおい", 3, "あかい", "v", true);
    EXPECT_EQ(adjective.AdjectiveIndex(), 2);
    EXPECT_EQ(adjective.Adjective(), "あおい");
    EXPECT_ANY_THROW(WorkSentenceAdjective3PatternMaster(1, "d", "f", "a", "b", "c", 4, "x", "v", true));
    const WorkSentenceTime1PatternMaster time(1, "d", "f", "SAKKI", "ぼくは", "ケーキを", "たべた", 2, "v", true);
    EXPECT_EQ(time.TimeType(), SentenceTime::TimeType::SAKKI);
    EXPECT_EQ(SentenceTime::TimeTypeExtensionMethods::GetText(time.TimeType()), "さっき");
    EXPECT_THROW(WorkSentenceTime1PatternMaster(1, "d", "f", "sakki", "a", "b", "c", 2, "v", true), Platform::ArgumentException);
    EXPECT_THROW(SentenceTime::TimeTypeExtensionMethods::GetText(SentenceTime::TimeType::NONE), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(SentenceTime::TimeTypeExtensionMethods::GetVoiceFileName(static_cast<SentenceTime::TimeType>(7)), Platform::ArgumentOutOfRangeException);
    const WorkSentenceOnomatopoeia1PatternMaster sound(1, "d", "f", "かえる", "が", "ぴょんぴょん", "と", "はねる", "ころころ", "ころころ", "ぽ", "v", true);
    EXPECT_EQ(sound.IncorrectOnomatopoeias(), (std::vector<std::string>{"ころころ", "ころころ"})) << "both kept";
    EXPECT_EQ(sound.SubjectParticle1(), "かえるが");
    const WorkSentenceParticle2PatternMaster particles(1, "d", "f", "ぼく", "は", "こうえん", "で", "あそぶ", "が", "を", "v", true);
    EXPECT_EQ(particles.Particles(), (std::vector<std::string>{"は", "で"}));
}

TEST(SentenceFillRows, EveryFamilyBuildsThePicturePathTheSameWay) {
    const std::string expected = "Sprites/dir/file.png";
    EXPECT_EQ(WorkSentenceVerb1PatternMaster(1, "dir", "file", "", "", "", "", "", {}, "", true).SpritePath(), expected);
    EXPECT_EQ(WorkSentenceAdjective3PatternMaster(1, "dir", "file", "", "", "", 1, "", "", true).SpritePath(), expected);
    EXPECT_EQ(WorkSentenceHowToCount1PatternMaster(1, 1, "dir", "file", "", 1, HowToCountType::HIKI, {}, "", true).SpritePath(), expected);
    EXPECT_EQ(WorkSentenceOnomatopoeia1PatternMaster(1, "dir", "file", "", "", "", "", "", "", "", "", "", true).SpritePath(), expected);
    EXPECT_EQ(WorkSentenceParticle2PatternMaster(1, "dir", "file", "", "", "", "", "", "", "", "", true).SpritePath(), expected);
    EXPECT_EQ(WorkSentenceSubject1PatternMaster(1, "dir", "file", "", "", "", "", 2, "", true).SpritePath(), expected);
    EXPECT_EQ(WorkSentenceTime1PatternMaster(1, "dir", "file", "IMA", "", "", "", 2, "", true).SpritePath(), expected);
}

TEST(SentenceFillRows, CountingSentenceReadsTheCounterNumberAndItsVerb) {
    MasterTest::RootScope root(MasterTest::ShippedRoot());
    const WorkSentenceHowToCount1PatternMaster dogs(1, 1, "d", "f", "いぬ", 3, HowToCountType::HIKI, {HowToCountType::KO}, "v", true);
    ASSERT_NE(dogs.HowToCountTypeNumberMaster(), nullptr);
    EXPECT_EQ(dogs.Sentence(), "いぬが  " + dogs.HowToCountTypeNumberMaster()->Text() + "  います");
    const WorkSentenceHowToCount1PatternMaster tooMany(2, 1, "d", "f", "いぬ", 99, HowToCountType::HIKI, {}, "v", true);
    EXPECT_EQ(tooMany.HowToCountTypeNumberMaster(), nullptr);
    EXPECT_THROW(tooMany.Sentence(), Platform::InvalidOperationException);

    auto shipped = WorkSentenceHowToCount1PatternMaster::LoadTableObject("Master/work_sentence_how_to_count_1_pattern");
    for (const auto& row : shipped->All()) EXPECT_NO_THROW(row.Sentence()) << row.PatternId();
}
