/*
 * Drives the background music player through its static entry points and checks three audio
 * sources: one for plain tracks and a pair for tracks made of an intro and a loop. The fixture
 * writes constant-level WAV files, routes the row lookup to its own map and registers a player, so
 * a test picks a row, waits for the request and reads the sources. Output is manual: sound and
 * clock advance when a test calls Render, while loading advances as the engine steps. The current
 * row carries over between requests, so the order of the Play calls inside a test matters.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <string>
#include <vector>
#include "Base/Scripts/Audio/Audio/Player/BgmPlayer.h"
#include "Base/Scripts/Audio/Audio/Player/IntroAudioPlayer.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioSystem.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Tests/Base/Scripts/Audio/AudioTestSupport.h"

using namespace MyProject;
using AudioSeam::BgmRow;

namespace {

constexpr int kRate = 48000;

// A 16-bit mono WAV of `frames` frames holding one constant sample, so intro and loop are told apart.
void WriteLevelWav(const AudioTest::fs::path& path, int frames, int16_t level) {
    // The size fields are computed before any sample is written: 4800 frames of two bytes give
    // 9600 data bytes, and the RIFF size is 36 more, 9636, because it leaves out its own first 8
    // bytes. Integers go out in host byte order, which fits WAV on a little-endian machine.
    AudioTest::fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const uint32_t bytes = static_cast<uint32_t>(frames) * 2;
    out.write("RIFF", 4); u32(36 + bytes); out.write("WAVE", 4);
    out.write("fmt ", 4); u32(16); u16(1); u16(1); u32(kRate); u32(kRate * 2); u16(2); u16(16);
    out.write("data", 4); u32(bytes);
    for (int i = 0; i < frames; ++i) u16(static_cast<uint16_t>(level));
}

// An empty intro still yields the bare folder "Audio/BGM/" as its path, so the path cannot tell
// whether there is an intro. The last field carries that fact instead.
BgmRow Row(int group, const std::string& intro, const std::string& loop, bool isLoop = true, float correction = 1.0f) {
    return BgmRow{group, intro.empty() ? "Audio/BGM/" : "Audio/BGM/" + intro, "Audio/BGM/" + loop, isLoop, correction, !intro.empty()};
}

// The row lookup is a replaceable global that captures this fixture, so the destructor must put
// the default back before the map is gone.
class BgmPlayerFixture : public ::testing::Test {
protected:
    BgmPlayerFixture() {
        // The loop level is three times the intro level, 12000 against 4000, which lets a test see
        // from a sample which part is sounding. The other two tracks share a level and are told
        // apart by clip name.
        WriteLevelWav(resources.Path() / "Audio/BGM/intro.wav", kIntroFrames, 4000);
        WriteLevelWav(resources.Path() / "Audio/BGM/loop.wav", 2400, 12000);
        WriteLevelWav(resources.Path() / "Audio/BGM/work.wav", 4800, 8000);
        WriteLevelWav(resources.Path() / "Audio/BGM/jingle.wav", 4800, 8000);
        // Both title kinds share group 1, with and without an intro, which the same-group tests
        // depend on. The files whose names begin with "missing" are not written, so those two rows
        // fail at load.
        rows = {
            {BgmType::TITLE_WITH_INTRO, Row(1, "intro.wav", "loop.wav")},
            {BgmType::TITLE, Row(1, "", "loop.wav")},
            {BgmType::WORK_1, Row(2, "", "work.wav", true, 0.5f)},
            {BgmType::CLEAR, Row(5, "", "jingle.wav", false)},
            {BgmType::WORK_2, Row(3, "", "missing.wav")},
            {BgmType::TITLE_REST, Row(4, "missing_intro.wav", "missing_loop.wav")},
        };
        // Reads the map at the time of each request, so a test may replace a row after
        // construction. A kind without an entry gives an empty optional.
        AudioSeam::FindByBgmType = [this](BgmType t) -> std::optional<BgmRow> {
            auto it = rows.find(t);
            if (it == rows.end()) return std::nullopt;
            return it->second;
        };
        auto* node = Platform::Node::Create("GlobalInstance");
        player = node->AddComponent<BgmPlayer>();
        plain = Platform::Node::Create("Plain", node)->AddComponent<Platform::AudioSource>();
        auto* introNode = Platform::Node::Create("Intro", node);
        introPlayer = introNode->AddComponent<IntroAudioPlayer>();
        introSource = Platform::Node::Create("IntroSource", introNode)->AddComponent<Platform::AudioSource>();
        loopSource = Platform::Node::Create("LoopSource", introNode)->AddComponent<Platform::AudioSource>();
        loopSource->SetLoop(true);
        introPlayer->SetSources(introSource, loopSource);
        player->SetSources(plain, introPlayer);
        BgmPlayer::SetInstance(node, player);
    }
    ~BgmPlayerFixture() override { AudioSeam::ResetLookups(); }

    // Runs a request to its end and rethrows its failure.
    void Play(BgmType type, bool isForce = false) {
        // The limit turns a request that hangs into a test failure. A failed ASSERT leaves just
        // this helper, so the calling test carries on with its next line.
        auto task = BgmPlayer::PlayAsync(type, isForce);
        ASSERT_TRUE(engine.RunUntil([&] { return task.IsCompleted(); }, 120));
        task.GetResult();
    }
    std::string Clip(Platform::AudioSource* s) const { return s->clip() ? s->clip()->Name() : ""; }

    static constexpr int kIntroFrames = 4800;
    // Members are built in declaration order, so manual output is chosen before the engine exists
    // and is released after the engine is gone.
    AudioTest::OutputChoice output{Platform::AudioOutput::Manual};
    Platform::Engine engine;
    AudioTest::TempResources resources{"bgm"};
    std::map<BgmType, BgmRow> rows;
    BgmPlayer* player = nullptr;
    IntroAudioPlayer* introPlayer = nullptr;
    Platform::AudioSource* plain = nullptr;
    Platform::AudioSource* introSource = nullptr;
    Platform::AudioSource* loopSource = nullptr;
};

}  // namespace

// Starting at frame 1000, the intro of 4800 frames must hand over at frame 5800. The start times
// check the schedule, and the rendered samples then check what is really heard at the seam.
TEST_F(BgmPlayerFixture, LoopStartsOnTheSampleAfterTheIntroWithoutAGap) {
    auto& audio = Platform::AudioSystem::Get();
    audio.Render(1000);  // the clock is not at zero when the intro starts
    Play(BgmType::TITLE_WITH_INTRO);
    EXPECT_DOUBLE_EQ(introSource->StartDspTime(), 1000.0 / kRate);
    EXPECT_DOUBLE_EQ(loopSource->StartDspTime(), (1000.0 + kIntroFrames) / kRate);

    // The loop file has 2400 frames, so the 6000 frames after the intro cover two full passes and
    // half of a third. Two channels are interleaved, which puts the left sample of frame f at
    // index 2 * f.
    const std::vector<float> out = audio.Render(kIntroFrames + 6000);  // interleaved stereo
    const float intro = out[0];
    ASSERT_GT(intro, 0.0f);
    // ASSERT stops at the first wrong frame, where EXPECT could report thousands.
    for (int f = 0; f < kIntroFrames; ++f) ASSERT_NEAR(out[2 * f], intro, 1e-4f) << "intro frame " << f;
    for (int f = kIntroFrames; f < kIntroFrames + 6000; ++f)
        ASSERT_NEAR(out[2 * f], intro * 3, 1e-3f) << "loop frame " << f - kIntroFrames << " (the loop part loops past its own end too)";
    EXPECT_FALSE(plain->isPlaying());
}

// Uses an intro of 48000 * 9 / 2 = 216000 frames, which is 4.5 seconds, and a clock that starts at
// an uneven 777 frames. The difference of the two start times must match the length to within one
// sample.
TEST_F(BgmPlayerFixture, LoopIsScheduledTheIntroLengthAfterTheClockReading) {
    WriteLevelWav(resources.Path() / "Audio/BGM/long_intro.wav", kRate * 9 / 2, 4000);
    rows[BgmType::TITLE_WITH_INTRO] = Row(1, "long_intro.wav", "loop.wav");
    Platform::AudioSystem::Get().Render(777);
    Play(BgmType::TITLE_WITH_INTRO);
    EXPECT_NEAR(loopSource->StartDspTime() - introSource->StartDspTime(), 4.5, 1.0 / kRate);
    EXPECT_TRUE(introSource->isPlaying());
    EXPECT_TRUE(loopSource->isPlaying()) << "scheduled counts as playing";
}

// The group, not the kind, decides whether a request is a repeat. The play position is the
// evidence: it stays at 1200 if the track was left alone and falls to 0 if it was restarted.
TEST_F(BgmPlayerFixture, AKindOfThePlayingGroupChangesNothingUnlessForced) {
    Play(BgmType::TITLE_WITH_INTRO);
    Platform::AudioSystem::Get().Render(1200);
    Play(BgmType::TITLE);
    EXPECT_FALSE(plain->isPlaying()) << "same group: the plain title does not take over";
    EXPECT_EQ(introSource->timeSamples(), 1200);
    ASSERT_TRUE(player->CurrentBgmMaster());
    EXPECT_TRUE(player->CurrentBgmMaster()->HasIntro()) << "the current row stays the one that started";

    Play(BgmType::WORK_1);
    Platform::AudioSystem::Get().Render(1200);
    Play(BgmType::WORK_1);
    EXPECT_EQ(plain->timeSamples(), 1200) << "asking again for the playing kind keeps it running";
    Play(BgmType::WORK_1, true);
    EXPECT_EQ(plain->timeSamples(), 0) << "forced: from the beginning";
    EXPECT_TRUE(plain->isPlaying());
}

// Walks intro track, plain one-shot, plain loop and intro track again, so each kind of source has
// to be silenced by the other. The loop flag must be set anew for each plain track, since the
// one-shot before it turned it off.
TEST_F(BgmPlayerFixture, SwitchingFromAnIntroTrackToAPlainOneStopsTheIntroPlayer) {
    Play(BgmType::TITLE_WITH_INTRO);
    Play(BgmType::CLEAR);
    EXPECT_TRUE(plain->isPlaying());
    EXPECT_EQ(Clip(plain), "jingle");
    EXPECT_FALSE(plain->loop()) << "a track that is not a loop plays once";
    EXPECT_FALSE(introSource->isPlaying());
    EXPECT_FALSE(loopSource->isPlaying()) << "the scheduled loop part is cancelled too";

    Play(BgmType::WORK_1);
    EXPECT_TRUE(plain->loop());
    Play(BgmType::TITLE_WITH_INTRO);
    EXPECT_FALSE(plain->isPlaying());
    EXPECT_TRUE(introSource->isPlaying());
}

// Stopping silences the sources but leaves the current row in place. A request for group 1
// therefore still counts as a repeat, and group 2 is needed to start sound again.
TEST_F(BgmPlayerFixture, AfterStopOnlyAnotherGroupBringsMusicBack) {
    Play(BgmType::TITLE_WITH_INTRO);
    BgmPlayer::Stop();
    EXPECT_FALSE(introSource->isPlaying());
    EXPECT_FALSE(loopSource->isPlaying());
    Play(BgmType::TITLE);
    EXPECT_FALSE(plain->isPlaying() || introSource->isPlaying()) << "same group as the stopped track: still silent";
    Play(BgmType::WORK_1);
    EXPECT_TRUE(plain->isPlaying());
}

// With the option at 0.5, a correction of 1.0 gives 0.5 and the work track's 0.5 gives 0.25. Idle
// sources get the same volume as the sounding one, so a later switch does not start at an old
// level.
TEST_F(BgmPlayerFixture, VolumeIsOptionTimesCorrectionOnAllThreeSources) {
    BgmPlayer::SetOptionVolume(0.5f);
    EXPECT_FLOAT_EQ(plain->volume(), 0.0f) << "before any track the correction counts as 0";
    Play(BgmType::TITLE_WITH_INTRO);
    for (auto* s : {plain, introSource, loopSource}) EXPECT_FLOAT_EQ(s->volume(), 0.5f);
    Play(BgmType::WORK_1);
    for (auto* s : {plain, introSource, loopSource}) EXPECT_FLOAT_EQ(s->volume(), 0.25f);
    BgmPlayer::SetOptionVolume(0.0f);
    for (auto* s : {plain, introSource, loopSource}) EXPECT_FLOAT_EQ(s->volume(), 0.0f);
    const std::vector<float> out = Platform::AudioSystem::Get().Render(480);
    for (float v : out) ASSERT_EQ(v, 0.0f) << "option 0 silences the playing music at once";
}

// A kind that means nothing, a kind without a row and a request without a registered player all
// complete without an error. Stop differs: without a registered player it throws.
TEST_F(BgmPlayerFixture, RequestsThatChangeNothing) {
    Play(BgmType::WORK_1);
    Play(BgmType::NONE);
    Play(BgmType::WORK_3);  // no row
    EXPECT_EQ(Clip(plain), "work");
    EXPECT_TRUE(plain->isPlaying());
    EXPECT_EQ(player->CurrentBgmMaster()->GroupId, 2);

    BgmPlayer::SetInstance(nullptr, nullptr);
    Play(BgmType::CLEAR);
    EXPECT_EQ(Clip(plain), "work");
    EXPECT_THROW(BgmPlayer::Stop(), Platform::InvalidOperationException);
}

// The row and the clip are replaced after a successful load, so a failed one leaves group 2
// current. The task is held here, not passed to the Play helper, so that its failure can be
// examined.
TEST_F(BgmPlayerFixture, AClipThatDoesNotLoadFailsTheRequestAndTheMusicPlaysOn) {
    Play(BgmType::WORK_1);
    auto task = BgmPlayer::PlayAsync(BgmType::WORK_2, false);
    ASSERT_TRUE(engine.RunUntil([&] { return task.IsCompleted(); }, 120));
    EXPECT_ANY_THROW(task.GetResult());
    EXPECT_EQ(Clip(plain), "work");
    EXPECT_TRUE(plain->isPlaying());
    EXPECT_EQ(player->CurrentBgmMaster()->GroupId, 2);
}

TEST_F(BgmPlayerFixture, AScenesRequestForAClipThatDoesNotLoadIsAWarningNotAFailure) {
    Play(BgmType::WORK_1);
    std::vector<std::pair<std::string, Platform::LogType>> logs;
    // The callback writes to a local vector by reference, so it has to be unsubscribed before this
    // test returns.
    const uint64_t id = Platform::Log::Subscribe([&](const std::string& m, const std::string&, Platform::LogType t) { logs.emplace_back(m, t); });
    Platform::Log::SetEcho(false);
    BgmTypeExtensionMethods::Play(BgmType::WORK_2);
    // An intro that does not load takes its loop's failure along instead of leaving it unobserved.
    BgmTypeExtensionMethods::Play(BgmType::TITLE_REST);
    // These Play calls hand back no task to wait on, so the engine is stepped far enough for both
    // failures to arrive.
    engine.Step(30);
    Platform::Log::SetEcho(true);
    Platform::Log::Unsubscribe(id);
    bool warned = false;
    for (const auto& [message, type] : logs) {
        EXPECT_NE(type, Platform::LogType::Exception) << message;
        EXPECT_NE(type, Platform::LogType::Error) << message;
        // The text "missing.wav" does not occur in "missing_intro.wav" or "missing_loop.wav", so a
        // match can come from the first request alone.
        warned |= type == Platform::LogType::Warning && message.find("missing.wav") != std::string::npos;
    }
    EXPECT_TRUE(warned) << "the missing track is named";
    EXPECT_EQ(Clip(plain), "work") << "the music playing goes on";
}

// The file is deleted after its first load, so the second request can succeed only from the kept
// clip. It is forced because both titles are in group 1 and it would otherwise be ignored.
TEST_F(BgmPlayerFixture, ClipsAreLoadedOncePerPath) {
    Play(BgmType::TITLE);
    AudioTest::fs::remove(resources.Path() / "Audio/BGM/loop.wav");
    Play(BgmType::TITLE_WITH_INTRO, true);  // the loop part comes from the table
    EXPECT_EQ(Clip(loopSource), "loop");
    EXPECT_TRUE(introSource->isPlaying());
}

// The player pointer must not be used after the destroy call, so the check goes through the static
// accessor.
TEST_F(BgmPlayerFixture, DestroyingTheNodeClearsTheRegistration) {
    Platform::DestroyImmediate(player->transform());
    EXPECT_EQ(BgmPlayer::Instance(), nullptr);
}
