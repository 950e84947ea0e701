/*
 * Checks that sound effects find their row, load their clip and start on a free source of a
 * two-source pool. The fixture replaces the row lookup, registers the player and collects
 * warnings. Since output is manual and these tests render nothing, a started sound keeps its
 * source, so a second one must appear on the next. Tests step the engine to let a load finish, or
 * leave it still to prove that something happens at once.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/SePlayer.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Core/Log.h"
#include "Tests/Base/Scripts/Audio/AudioTestSupport.h"

using namespace MyProject;
using AudioSeam::SeType;

namespace {

// Two outside hooks point into this fixture, the row lookup and the log subscription. Both are
// undone in the destructor body, which runs before the members they could touch are destroyed.
class SePlayerFixture : public ::testing::Test {
protected:
    SePlayerFixture() {
        AudioTest::WriteWav(resources.Path() / "Audio/SE/right.wav", 4800);
        AudioTest::WriteWav(resources.Path() / "Audio/SE/wrong.wav", 4800);
        AudioSeam::FindBySeType = [](SeType t) -> std::optional<AudioSeam::SeRow> {
            if (t == SeType::CORRECT) return AudioSeam::SeRow{"Audio/SE/right.wav", 1.0f};
            // The path says .mp3 while the file on disk is .wav, so this row works only if the
            // extension is ignored when loading.
            if (t == SeType::IN_CORRECT) return AudioSeam::SeRow{"Audio/SE/wrong.mp3", 0.5f};
            return std::nullopt;
        };
        auto* node = Platform::Node::Create("GlobalInstance");
        player = node->AddComponent<SePlayer>();
        player->SetAudioSource(AudioTest::MakePool(node, 2, &sources));
        SePlayer::SetInstance(node, player);
        logId = Platform::Log::Subscribe([this](const std::string& m, const std::string&, Platform::LogType t) {
            if (t == Platform::LogType::Warning) warnings.push_back(m);
        });
    }
    ~SePlayerFixture() override {
        Platform::Log::Unsubscribe(logId);
        AudioSeam::ResetLookups();
    }

    AudioTest::OutputChoice output{Platform::AudioOutput::Manual};
    Platform::Engine engine;
    AudioTest::TempResources resources{"se"};
    SePlayer* player = nullptr;
    std::vector<Platform::AudioSource*> sources;
    std::vector<std::string> warnings;
    uint64_t logId = 0;
};

}  // namespace

// The option 0.4 gives 0.4 with the first row's correction of 1.0 and 0.2 with the second row's
// 0.5. Waiting for the second source is enough, as the first sound was requested earlier.
TEST_F(SePlayerFixture, RightAndWrongPlayTheirRowsAtOptionTimesCorrection) {
    SePlayer::SetOptionVolume(0.4f);
    SeTypeExtensionMethods::Play(true);
    SeTypeExtensionMethods::Play(false);
    ASSERT_TRUE(engine.RunUntil([&] { return sources[1]->isPlaying(); }, 60));
    EXPECT_EQ(sources[0]->clip()->Name(), "right");
    EXPECT_FLOAT_EQ(sources[0]->volume(), 0.4f);
    EXPECT_EQ(sources[1]->clip()->Name(), "wrong") << "the extension of the row's path does not matter";
    EXPECT_FLOAT_EQ(sources[1]->volume(), 0.2f);
}

// The second task is checked without stepping the engine, which shows that a kept clip needs no
// frame to start. The first sound is still playing, so the second must take the other source.
TEST_F(SePlayerFixture, ALoadedSoundStartsInTheSameFrameAndOverlaps) {
    auto first = SeTypeExtensionMethods::PlayAsync(SeType::CORRECT);
    ASSERT_TRUE(engine.RunUntil([&] { return first.IsCompleted(); }, 60));
    EXPECT_TRUE(player->IsLoaded("Audio/SE/right.wav"));
    auto second = SeTypeExtensionMethods::PlayAsync(SeType::CORRECT);
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_TRUE(sources[0]->isPlaying());
    EXPECT_TRUE(sources[1]->isPlaying());
}

TEST_F(SePlayerFixture, NoneIsSilentAndAMissingRowWarns) {
    auto none = SeTypeExtensionMethods::PlayAsync(SeType::NONE);
    EXPECT_TRUE(none.IsCompleted());
    SeTypeExtensionMethods::PlayIf(SeType::CORRECT, false);
    auto missing = SeTypeExtensionMethods::PlayAsync(SeType::CHEERS);
    EXPECT_TRUE(missing.IsCompleted());
    // Gives a load that was wrongly started time to show up before silence is checked. The single
    // warning belongs to the kind without a row, so the other two calls logged none.
    engine.Step(3);
    EXPECT_FALSE(sources[0]->isPlaying());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "「CHEERS」に紐づく se マスタの検索に失敗しました");
}

// A clip passed in directly has no path to be stored under. It starts without an engine step, and
// its name must not appear among the loaded sounds.
TEST_F(SePlayerFixture, AHeldClipPlaysAtOnceWithoutEnteringTheTable) {
    auto clip = Platform::AudioClip::Create("held", std::vector<float>(480, 0.1f), 1, 48000);
    SePlayer::Play(clip, 0.5f);
    EXPECT_TRUE(sources[0]->isPlaying());
    EXPECT_FLOAT_EQ(sources[0]->volume(), 0.5f);
    EXPECT_FALSE(player->IsLoaded("held"));
}

// A failed load has to be remembered as well as a good one. Otherwise each later play would try
// the file again and add another log line.
TEST_F(SePlayerFixture, ADamagedSoundLogsOnceNamingItsFileAndPlaysNothing) {
    struct Case {
        SeType type;
        const char* file;
        std::string bytes;
    };
    // A RIFF header with no chunk after it; a text with no header at all.
    const Case cases[]{{SeType::CORRECT, "Audio/SE/right", std::string("RIFF\x04\0\0\0WAVE", 12)},
                       {SeType::IN_CORRECT, "Audio/SE/wrong", "not a sound"}};
    // Replaces the good files written by the fixture, before anything has been loaded from them.
    for (const Case& c : cases) AudioTest::WriteText(resources.Path() / (std::string(c.file) + ".wav"), c.bytes);
    std::vector<std::string> lines;
    // Takes every log type, so an extra error or plain log would break the count just as a second
    // warning would.
    const uint64_t all = Platform::Log::Subscribe([&](const std::string& m, const std::string&, Platform::LogType) { lines.push_back(m); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        lines.clear();
        SeTypeExtensionMethods::Play(c.type);
        engine.Step(30);
        ASSERT_EQ(lines.size(), 1u);
        // The file is given without its extension, because the row and the file on disk differ
        // there for the second case.
        EXPECT_NE(lines[0].find(c.file), std::string::npos) << lines[0];
        SeTypeExtensionMethods::Play(c.type);
        SeTypeExtensionMethods::Play(c.type);
        engine.Step(30);
        EXPECT_EQ(lines.size(), 1u) << "a second play logs nothing more";
        EXPECT_FALSE(sources[0]->isPlaying());
    }
    Platform::Log::Unsubscribe(all);
}
