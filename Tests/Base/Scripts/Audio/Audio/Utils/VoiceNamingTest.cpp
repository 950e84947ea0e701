/*
 * Checks the rules that turn text, numbers and answer kinds into voice file names, and that the
 * shipped voice table has a text for the fixed names. The naming tests call plain functions and
 * need no engine. The tests at the end use a fixture with a registered player to check which voice
 * is played and whether the voice passed in is stopped first. Voice table and lookups are global,
 * so tests that change them put them back.
 */
#include <gtest/gtest.h>
#include "Base/Scripts/Audio/Audio/Utils/AudioMasterRows.h"
#include <filesystem>
#include <string>
#include <vector>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceHiraganaTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceNumberTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/IStoppableVoice.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Audio/Audio/Utils/CompareVoiceTypeUtils.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceNumberUtils.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceTextTable.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Platform/Resources/Resources.h"
#include "Tests/Base/Scripts/Audio/AudioTestSupport.h"

using namespace MyProject;
namespace Hiragana = MyProject::VoiceHiraganaTypeExtensionMethods;
namespace NumberVoice = MyProject::VoiceNumberTypeExtensionMethods;

// Hiragana and katakana share a reading, as あ and ア do. Small kana use the number of their
// full-size form: counting the syllabary from あ as 0, つ is 17, や is 35 and よ is 37, which are the
// numbers expected for っ, ゃ and ョ.
TEST(VoiceNaming, KanaReadingsFollowTheTable) {
    struct Case { const char* text; const char* name; };
    for (const Case& c : {Case{"あ", "hiragana/000_hiragana.ogg"}, Case{"ア", "hiragana/000_hiragana.ogg"},
                          Case{"ゃ", "hiragana/035_hiragana.ogg"}, Case{"っ", "hiragana/017_hiragana.ogg"},
                          Case{"ヴ", "hiragana/046_hiragana.ogg"}, Case{"ん", "hiragana/045_hiragana.ogg"},
                          Case{"が", "hiragana/047_hiragana.ogg"}, Case{"ぽ", "hiragana/071_hiragana.ogg"},
                          Case{"ョ", "hiragana/037_hiragana.ogg"}}) {
        auto name = Hiragana::GetVoiceFileName(c.text);
        ASSERT_TRUE(name.has_value()) << c.text;
        EXPECT_EQ(*name, c.name) << c.text;
    }
    // Two kana together, empty text, a letter and a digit have no kana reading, and the answer is
    // an empty optional and not an empty name.
    for (const char* none : {"きゃ", "", "A", "1"}) EXPECT_FALSE(Hiragana::GetVoiceFileName(none).has_value()) << none;
    // Pins the number of entries, so one that is added or dropped shows up even if no case above
    // uses it.
    EXPECT_EQ(Hiragana::DICTIONARY().size(), 81u);
}

// Numbers from 0 to 100 have a voice, both ends included. Outside that range the result is an
// empty string, where the kana lookup gives an empty optional.
TEST(VoiceNaming, NumberPieceAndDotReadings) {
    EXPECT_EQ(VoiceNumberUtils::GetVoiceFileName(0), "number_basic/000_number_basic.ogg");
    EXPECT_EQ(VoiceNumberUtils::GetVoiceFileName(100), "number_basic/100_number_basic.ogg");
    EXPECT_EQ(VoiceNumberUtils::GetVoiceFileName(101), "");
    EXPECT_EQ(VoiceNumberUtils::GetVoiceFileName(-1), "");
    EXPECT_EQ(NumberVoice::GetPieceVoiceFileName(1), "common/044_common.ogg");
    EXPECT_EQ(NumberVoice::GetConnectTheDotsVoiceFileName(7), "number/007_number.ogg");
}

// Numbers, the two fixed words and single kana each have their own rule, and empty text has no
// name. Text that fits none of them is treated as a number, which is why "abc" throws a format
// exception.
TEST(VoiceNaming, VoiceUtilsPicksTheRuleByTheText) {
    EXPECT_EQ(VoiceUtils::GetVoiceFileName(std::string("12")), "number_basic/012_number_basic.ogg");
    EXPECT_EQ(VoiceUtils::GetVoiceFileName(std::string("から")), "common/112_common.ogg");
    EXPECT_EQ(VoiceUtils::GetVoiceFileName(std::string("まで")), "common/113_common.ogg");
    EXPECT_EQ(VoiceUtils::GetVoiceFileName(std::string("カ")), "hiragana/005_hiragana.ogg");
    EXPECT_FALSE(VoiceUtils::GetVoiceFileName(std::string("")).has_value());
    EXPECT_THROW(VoiceUtils::GetVoiceFileName(std::string("abc")), Platform::FormatException);
    // A number out of range keeps its place in the list as an empty name, so results still line up
    // with the input.
    EXPECT_EQ(VoiceUtils::GetVoiceFileName(std::vector<int>{3, 200}), (std::vector<std::string>{"number_basic/003_number_basic.ogg", ""}));
}

// Index 0 is the first answer and the other indexes tried, up to 3, give the second. The index is
// not limited to 0 and 1.
TEST(VoiceNaming, TwoChoiceAnswers) {
    EXPECT_EQ(CompareVoiceTypeUtils::GetSameDifferentName(0), "おなじ");
    EXPECT_EQ(CompareVoiceTypeUtils::GetSameDifferentName(1), "ちがう");
    EXPECT_EQ(CompareVoiceTypeUtils::GetSameDifferentName(2), "ちがう");
    EXPECT_EQ(CompareVoiceTypeUtils::GetYesNoName(3), "いいえ");
    EXPECT_EQ(CompareVoiceTypeUtils::GetSameDifferentVoiceFileName(0), "common/002_common.ogg");
    EXPECT_EQ(CompareVoiceTypeUtils::GetYesNoVoiceFileName(1), "common/111_common.ogg");
}

// Every fixed voice name must be heard: the shipped table holds a text for each.
TEST(VoiceNaming, TheShippedTableHasATextForEveryFixedName) {
    const std::string oldRoot = Platform::Resources::Root();
    // The first step up removes the file name and the next six leave Utils, Audio, Audio, Scripts,
    // Base and Tests, which reaches the repository root. Moving this file to another depth changes
    // the number of steps needed.
    const auto repo = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path().parent_path().parent_path().parent_path();
    Platform::Resources::SetRoot((repo / "Resources").string());
    // The root has to be switched first, so that the table is read from the shipped resources.
    VoiceTextTable::Reload();
    std::vector<std::string> names;
    // Collects 72 kana, 101 numbers, 5 voice kinds and 2 fixed words, 180 names in all.
    for (int i = 0; i < 72; ++i) names.push_back(Hiragana::GetVoiceFileName(i));
    for (int n = 0; n <= 100; ++n) names.push_back(VoiceNumberUtils::GetVoiceFileName(n));
    for (auto t : {AudioSeam::VoiceType::YATTANE, AudioSeam::VoiceType::SAME, AudioSeam::VoiceType::DIFFERENT, AudioSeam::VoiceType::YES,
                   AudioSeam::VoiceType::NO})
        names.push_back(VoiceTypeExtensionMethods::GetVoiceFileName(t));
    names.push_back(VoiceUtils::KARA);
    names.push_back(VoiceUtils::MADE);
    std::vector<std::string> missing;
    for (const auto& n : names)
        if (!VoiceTextTable::Find(n)) missing.push_back(n);
    // Read while the shipped table is still active, but checked after the root is restored. A
    // failed check therefore cannot leave later tests on the wrong resources.
    const auto twelve = VoiceTextTable::Find("number_basic/012_number_basic.ogg");
    Platform::Resources::SetRoot(oldRoot);
    VoiceTextTable::Reload();
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first " << (missing.empty() ? "" : missing[0]);
    EXPECT_EQ(twelve.value_or(""), "じゅうに");
}

namespace {

// Stands in for a playing voice and counts the stop requests. It controls no audio source, so
// voices started earlier in a test keep playing.
struct StopCounter final : IStoppableVoice {
    int stops = 0;
    void Stop() override { ++stops; }
};

// Records just two voices, the ones for カ and for 12. The row and kanji lookups are not restored
// here, so a test that replaces one must do so itself.
class VoiceUtilsPlay : public ::testing::Test {
protected:
    VoiceUtilsPlay() {
        AudioTest::WriteWav(resources.Path() / "Audio/Voice/hiragana/005_hiragana.wav", 480);
        AudioTest::WriteWav(resources.Path() / "Audio/Voice/number_basic/012_number_basic.wav", 480);
        VoiceTextTable::Reload();
        auto* node = Platform::Node::Create("GlobalInstance");
        auto* player = node->AddComponent<VoicePlayer>();
        player->SetAudioSource(AudioTest::MakePool(node, 2, &sources));
        VoicePlayer::SetInstance(node, player);
        owner = Platform::Node::Create("Owner")->AddComponent<Platform::AudioSource>();
    }
    ~VoiceUtilsPlay() override { VoiceTextTable::Reload(); }

    AudioTest::OutputChoice output{Platform::AudioOutput::Manual};
    Platform::Engine engine;
    AudioTest::TempResources resources{"voiceutils"};
    std::vector<Platform::AudioSource*> sources;
    Platform::Component* owner = nullptr;
};

}  // namespace

// Stopping is tied to having something to play: the space leaves the count at 0, then each
// readable text adds one. The first voice still holds its source because nothing is rendered, so
// the number starts on the second.
TEST_F(VoiceUtilsPlay, ACharacterStopsTheGivenVoiceThenPlaysItsReading) {
    StopCounter voice;
    VoiceUtils::Play(owner, std::string(" "), &voice);
    EXPECT_EQ(voice.stops, 0) << "a space leaves the playing voice alone";
    VoiceUtils::Play(owner, std::string("カ"), &voice);
    EXPECT_EQ(voice.stops, 1);
    EXPECT_TRUE(engine.RunUntil([&] { return sources[0]->isPlaying(); }, 60));
    EXPECT_EQ(sources[0]->clip()->Name(), "005_hiragana");
    VoiceUtils::Play(owner, std::string("12"), &voice);
    EXPECT_EQ(voice.stops, 2);
    EXPECT_TRUE(engine.RunUntil([&] { return sources[1]->isPlaying(); }, 60));
    EXPECT_EQ(sources[1]->clip()->Name(), "012_number_basic");
}

TEST_F(VoiceUtilsPlay, AKanjiPlaysItsKanjiVoiceAndOneWithoutAVoicePlaysNothingRatherThanFailingAsANumber) {
    AudioTest::WriteWav(resources.Path() / "Audio/Voice/kanji_voice/001_kanji_voice.wav", 480);
    // Saved for the hand-made restore at the end of the test.
    const auto oldSeam = AudioSeam::FindKanjiVoiceFileName;
    // The name has no extension, so .mp3 is added to its path, yet the .wav written above is
    // found.
    AudioSeam::FindKanjiVoiceFileName = [](const std::string& kanji) { return kanji == "山" ? std::string("kanji_voice/001_kanji_voice") : std::string(); };
    StopCounter voice;
    // A kanji without a voice must be caught before the number rule, which would throw as it does
    // for "abc".
    EXPECT_NO_THROW(VoiceUtils::Play(owner, std::string("森"), &voice));
    EXPECT_EQ(voice.stops, 0) << "nothing to play, nothing stopped";
    VoiceUtils::Play(owner, std::string("山"), &voice);
    EXPECT_EQ(voice.stops, 1);
    EXPECT_TRUE(engine.RunUntil([&] { return sources[0]->isPlaying(); }, 60));
    EXPECT_EQ(sources[0]->clip()->Name(), "001_kanji_voice");
    AudioSeam::FindKanjiVoiceFileName = oldSeam;
}

// The order differs from the kanji case: here the voice is stopped even though 101 has no file
// name to play.
TEST_F(VoiceUtilsPlay, NumbersOutOfRangePlayNothingButStillStopTheVoice) {
    StopCounter voice;
    NumberVoice::Play(owner, 101, &voice);
    engine.Step(5);
    EXPECT_EQ(voice.stops, 1);
    EXPECT_FALSE(sources[0]->isPlaying());
}

// NONE gives a null result, while a kind whose row is missing gives a handle of length 0 and one
// warning that names the kind.
TEST_F(VoiceUtilsPlay, CommonVoiceKinds) {
    auto none = VoiceTypeExtensionMethods::PlayAsync(AudioSeam::VoiceType::NONE, owner);
    ASSERT_TRUE(none.IsCompleted());
    EXPECT_EQ(none.GetResult(), nullptr);

    std::vector<std::string> warnings;
    auto id = Platform::Log::Subscribe([&](const std::string& m, const std::string&, Platform::LogType t) {
        if (t == Platform::LogType::Warning) warnings.push_back(m);
    });
    // Replaced just around the one call. That is enough because the row is looked up before
    // PlayAsync returns, as the completed task shows.
    AudioSeam::FindByVoiceType = [](AudioSeam::VoiceType) { return std::optional<AudioSeam::VoiceRow>(); };
    auto missing = VoiceTypeExtensionMethods::PlayAsync(AudioSeam::VoiceType::YES, owner);
    AudioSeam::ResetLookups();
    Platform::Log::Unsubscribe(id);
    ASSERT_TRUE(missing.IsCompleted());
    EXPECT_EQ(missing.GetResult()->Length(), 0.0f);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "「YES」に紐づく voice マスタの検索に失敗しました");
}
