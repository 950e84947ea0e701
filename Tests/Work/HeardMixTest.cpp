#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkMissionMaster.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Audio/Audio/Utils/AudioMasterRows.h"
#include "Base/Scripts/Audio/Audio/Utils/AudioResourceName.h"
#include "Base/Scripts/System/SaveData/OptionSaveDataManager.h"
#include "Base/Scripts/System/WorkSceneUtils/WorkSceneUtils.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Audio/AudioPcm.h"
#include "Platform/Audio/AudioSystem.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Tests/Support/TempFolder.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/3.Chie/Misc/Janken/JankenFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

// A work heard as a child hears it: the app's music, effect and voice players on the mixer, the mix
// written headless to a WAV file, and the mixer's own record of what each voice sounded.
namespace MyProject {
namespace {

using Platform::VoiceSpan;

// A work whose title is one fixed voice of its row, answered by a tap.
constexpr const char* kWorkId = "janken_5";
WorkPlayerSupport::AnswerFinder Finder() { return JankenFinders::ResultWord(); }

// A row names a sound as the loader finds it: the path without its extension.
bool IsFile(const VoiceSpan& span, const std::string& rowPath) {
    const std::string wanted = "/" + AudioResourceName(rowPath);
    const std::string heard = AudioResourceName(span.clip);
    return heard.size() >= wanted.size() && heard.compare(heard.size() - wanted.size(), wanted.size(), wanted) == 0;
}

std::string SeRowPath(AudioSeam::SeType type) {
    auto row = AudioSeam::FindBySeType(type);
    return row ? row->AudioClipPath : std::string();
}

// The sound files this test hears, from the master tables: the two answer sounds and every track a
// work may play. A file that does not load fails, named.
std::vector<std::string> MissingSounds() {
    std::vector<std::string> paths{SeRowPath(AudioSeam::SeType::CORRECT), SeRowPath(AudioSeam::SeType::IN_CORRECT)};
    for (BgmType type : WorkSceneUtils::BGM_TYPES)
        if (auto row = AudioSeam::FindByBgmType(type)) paths.push_back(row->LoopAudioClipPath);
    std::vector<std::string> missing;
    for (const std::string& path : paths)
        if (path.empty() || !Platform::Resources::Load<Platform::AudioClip>(AudioResourceName(path))) missing.push_back(path.empty() ? "(no row)" : path);
    return missing;
}

// The voice files of the work's title in mission 1, from its rows.
std::vector<std::string> TitleVoiceFiles() {
    std::vector<std::string> files;
    for (const WorkMissionMaster& task : WorkMissionMasterTable::All()) {
        if (task.WorkId() != kWorkId || task.MissionNumber() != 1) continue;
        const WorkRow* row = WorkRows::FindShipped(task.PatternId());
        if (!row || !row->HasTitle()) continue;
        for (const std::string& voice : row->Title().voices)
            if (std::find(files.begin(), files.end(), voice) == files.end()) files.push_back(voice);
    }
    return files;
}

const VoiceSpan* FirstFile(const Platform::MixRecord& record, const std::string& rowPath, int64_t from = 0) {
    for (const VoiceSpan& s : record.spans)
        if (s.startFrame >= from && IsFile(s, rowPath)) return &s;
    return nullptr;
}

bool IsWorkMusic(const VoiceSpan& s) {
    for (BgmType type : WorkSceneUtils::BGM_TYPES)
        if (auto row = AudioSeam::FindByBgmType(type); row && IsFile(s, row->LoopAudioClipPath)) return true;
    return false;
}

float ExpectedMusicVolume(const VoiceSpan& music) {
    for (BgmType type : WorkSceneUtils::BGM_TYPES)
        if (auto row = AudioSeam::FindByBgmType(type); row && IsFile(music, row->LoopAudioClipPath))
            return OptionSaveDataManager::BgmVolumeAmount() * row->CorrectionVolume;
    return -1;
}

// The work music sounds through the whole of [from, to), at its volume, one track throughout.
void ExpectMusicUnder(const Platform::MixRecord& record, int64_t from, int64_t to, const char* under) {
    int64_t covered = from;
    std::string track;
    for (const VoiceSpan& s : record.spans) {
        if (!IsWorkMusic(s) || s.endFrame <= covered || s.startFrame > covered) continue;
        if (track.empty()) track = s.clip;
        EXPECT_EQ(s.clip, track) << "the music changed under " << under;
        EXPECT_FLOAT_EQ(s.volume, ExpectedMusicVolume(s)) << s.clip << " under " << under << " is not at the option volume";
        EXPECT_GT(s.peak, 0.0f) << s.clip << " is silent under " << under;
        covered = s.endFrame;
        if (covered >= to) return;
    }
    ADD_FAILURE() << "no work music from frame " << covered << " to " << to << " under " << under;
}

std::vector<float> ReadMix(const std::filesystem::path& wav, int rate) {
    auto mix = Platform::AudioClip::LoadFromFile(wav.string());
    EXPECT_EQ(mix->channels(), 2);
    EXPECT_EQ(mix->frequency(), rate);
    std::vector<float> samples(static_cast<size_t>(mix->samples()) * 2);
    EXPECT_TRUE(mix->GetData(samples, 0));
    return samples;
}

// The largest sample of the written mix in frames [from, to), and its frame.
std::pair<float, int64_t> Peak(const std::vector<float>& mix, int64_t from, int64_t to) {
    float peak = 0;
    int64_t at = from;
    to = std::min<int64_t>(to, static_cast<int64_t>(mix.size() / 2));
    for (int64_t i = from * 2; i < to * 2; ++i)
        if (std::abs(mix[static_cast<size_t>(i)]) > peak) {
            peak = std::abs(mix[static_cast<size_t>(i)]);
            at = i / 2;
        }
    return {peak, at};
}

// Nothing went past full scale before the mixer's clamp, and the written mix stays below it.
// The limiter catches a rare moment where voices peak together; a mix that leans on it is too loud.
void ExpectUnclipped(const Platform::MixRecord& record, const std::vector<float>& mix) {
    EXPECT_EQ(record.clippedSamples, 0) << "samples went past full scale in the mixer";
    EXPECT_LT(record.limitedFrames, static_cast<int64_t>(mix.size() / 2 / 1000)) << "the limiter turned down more than one frame in a thousand";
    const auto [peak, at] = Peak(mix, 0, static_cast<int64_t>(mix.size() / 2));
    std::string sounding;
    for (const VoiceSpan& s : record.spans)
        if (s.startFrame <= at && at < s.endFrame) sounding += "\n  " + s.clip + " at volume " + std::to_string(s.volume) + ", peak " + std::to_string(s.peak);
    EXPECT_LT(peak, 1.0f) << "the mix reaches full scale at frame " << at << " under:" << sounding;
}

class HeardMix : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Log::SetEcho(false);
        player = std::make_unique<WorkPlayerSupport::WorkPlayer>(TestWork::AllContents());
    }
    void TearDown() override {
        player.reset();
        Platform::Log::SetEcho(true);
    }
    Platform::AudioSystem& Audio() { return player->Engine().GetSystem<Platform::AudioSystem>(); }
    // Opens the work with sound written to wav and waits, as a child listens, for a title voice.
    std::optional<VoiceSpan> OpenAndHearTheTitle(const std::filesystem::path& wav) {
        const std::vector<std::string> missing = MissingSounds();
        for (const std::string& path : missing) ADD_FAILURE() << "the sound " << path << " does not load";
        if (!missing.empty()) return std::nullopt;
        const std::vector<std::string> files = TitleVoiceFiles();
        if (files.empty()) {
            ADD_FAILURE() << kWorkId << " has no title voice in its rows";
            return std::nullopt;
        }
        player->HearSound(wav);
        Audio().Mixer().StartRecord();
        if (!player->Open(WorkId(kWorkId), MissionNumber(1))) {
            ADD_FAILURE() << player->Failure();
            return std::nullopt;
        }
        // The voice player's own clip of each title voice (a recording, or the text as spoken): the one
        // load it keeps per voice is the clip the work plays.
        for (const std::string& file : files) {
            auto load = VoicePlayer::LoadAsync(file, Platform::CancellationToken{});
            if (!player->WaitUntil([&] { return load.IsCompleted(); }, 200000, "the title voice " + file + " did not load")) break;
            const VoicePlayer::ClipPtr clip = load.GetResult();
            if (!clip) {
                ADD_FAILURE() << "the title voice " << file << " has no clip";
                return std::nullopt;
            }
            titles.push_back(clip->Pcm()->name);
        }
        return TitleAfter(0);
    }
    // The first title voice that starts from frame on; it may still be sounding.
    std::optional<VoiceSpan> TitleAfter(int64_t frame) {
        std::optional<VoiceSpan> title;
        player->WaitUntil(
            [&] {
                for (const VoiceSpan& s : Audio().Mixer().Record().spans)
                    if (s.startFrame >= frame && std::find(titles.begin(), titles.end(), s.clip) != titles.end()) {
                        title = s;
                        return true;
                    }
                return false;
            },
            200000, "no title voice");
        if (!title) {
            std::string heard;
            for (const VoiceSpan& s : Audio().Mixer().Record().spans)
                if (s.startFrame >= frame) heard += "\n  " + s.clip;
            std::string wanted;
            for (const std::string& t : titles) wanted += "\n  " + t;
            ADD_FAILURE() << "no title voice started from frame " << frame << "; wanted one of:" << wanted << "\nheard:" << heard;
        }
        return title;
    }
    // The span as it stands now.
    VoiceSpan SpanOf(const VoiceSpan& started) {
        for (const VoiceSpan& s : Audio().Mixer().Record().spans)
            if (s.voice == started.voice && s.startFrame == started.startFrame) return s;
        return started;
    }
    // Closes the file and takes the record; the frames it holds are the frames the mixer rendered.
    Platform::MixRecord Close(const std::filesystem::path& wav, std::vector<float>& mix) {
        Audio().CloseOutputFile();
        Platform::MixRecord record = Audio().Mixer().TakeRecord();
        mix = ReadMix(wav, Audio().SampleRate());
        EXPECT_EQ(static_cast<int64_t>(mix.size() / 2), Audio().Mixer().DspFrames()) << "the file holds every frame the mixer rendered";
        return record;
    }

    std::unique_ptr<WorkPlayerSupport::WorkPlayer> player;
    std::vector<std::string> titles;
};

// One task: the title is spoken, a wrong answer sounds the wrong-answer sound and the right one the
// right-answer chime, the work's music runs under all three at the option volume, nothing clips.
TEST_F(HeardMix, ATaskSpeaksItsTitleAndAnswersOverTheMusicUnclipped) {
    TestSupport::TempFolder folder;
    const std::filesystem::path wav = folder.Path() / "task.wav";
    const std::optional<VoiceSpan> started = OpenAndHearTheTitle(wav);
    ASSERT_TRUE(started);
    // Heard to its end before the answer, as a child listens: its span stops growing.
    ASSERT_TRUE(player->WaitUntil([&] { return SpanOf(*started).endFrame < Audio().Mixer().DspFrames(); }, 200000, "the title voice did not end"));
    const VoiceSpan title = SpanOf(*started);
    EXPECT_FLOAT_EQ(title.volume, OptionSaveDataManager::VoiceVolumeAmount() * VoicePlayer::DEFAULT_CORRECTION_VOLUME);
    const int64_t answered = Audio().Mixer().DspFrames();
    ASSERT_TRUE(player->PlayTask(Finder(), 1)) << player->Failure();
    // The chime sounds out.
    player->Step(120);
    std::vector<float> mix;
    const Platform::MixRecord record = Close(wav, mix);

    const VoiceSpan* wrong = FirstFile(record, SeRowPath(AudioSeam::SeType::IN_CORRECT), answered);
    ASSERT_NE(wrong, nullptr) << "the wrong answer sounded no " << SeRowPath(AudioSeam::SeType::IN_CORRECT);
    const VoiceSpan* right = FirstFile(record, SeRowPath(AudioSeam::SeType::CORRECT), answered);
    ASSERT_NE(right, nullptr) << "the right answer sounded no " << SeRowPath(AudioSeam::SeType::CORRECT);
    EXPECT_LT(wrong->startFrame, right->startFrame) << "the wrong answer sounded the right-answer chime";
    EXPECT_EQ(FirstFile(record, SeRowPath(AudioSeam::SeType::IN_CORRECT), wrong->startFrame + 1), nullptr) << "the right answer sounded the wrong-answer sound";
    for (const AudioSeam::SeType type : {AudioSeam::SeType::IN_CORRECT, AudioSeam::SeType::CORRECT}) {
        const VoiceSpan* s = type == AudioSeam::SeType::CORRECT ? right : wrong;
        EXPECT_FLOAT_EQ(s->volume, OptionSaveDataManager::SeVolumeAmount() * AudioSeam::FindBySeType(type)->CorrectionVolume) << s->clip;
        EXPECT_GT(s->peak, 0.0f) << s->clip << " is silent";
    }
    ExpectMusicUnder(record, title.startFrame, title.endFrame, "the title voice");
    ExpectMusicUnder(record, wrong->startFrame, wrong->endFrame, "the wrong-answer sound");
    ExpectMusicUnder(record, right->startFrame, right->endFrame, "the right-answer chime");

    // What the file holds: each sound is heard in it, and it never reaches full scale.
    for (const VoiceSpan* s : {&title, wrong, right}) EXPECT_GT(Peak(mix, s->startFrame, s->endFrame).first, 0.0f) << s->clip << " is not in the mix";
    ExpectUnclipped(record, mix);
}

// The whole first mission with one wrong answer, mixed to a file: MYPROJECT_MISSION_MIX names it to
// keep (to listen to, or measure with sox), else it goes with the test's folder.
TEST_F(HeardMix, AWholeMissionStaysUnderTheMusicAndUnclipped) {
    TestSupport::TempFolder folder;
    const char* keep = std::getenv("MYPROJECT_MISSION_MIX");
    const std::filesystem::path wav = keep ? std::filesystem::path(keep) : folder.Path() / "mission.wav";
    const std::optional<VoiceSpan> heardTitle = OpenAndHearTheTitle(wav);
    ASSERT_TRUE(heardTitle);
    const int64_t first = heardTitle->startFrame;
    const std::array<int, 5> misses{0, 1, 0, 0, 0};
    for (int task = 0; task < 5; ++task) {
        const int64_t answered = Audio().Mixer().DspFrames();
        ASSERT_TRUE(player->PlayTask(Finder(), misses[static_cast<size_t>(task)])) << player->Failure();
        // Each next task speaks its title.
        if (task < 4) {
            ASSERT_TRUE(TitleAfter(answered)) << "task " << task + 2;
        }
    }
    const auto result = player->Finish();
    EXPECT_EQ(result.failure, "");
    std::vector<float> mix;
    const Platform::MixRecord record = Close(wav, mix);

    int rights = 0, wrongs = 0;
    int64_t lastAnswer = first;
    for (const VoiceSpan& s : record.spans) {
        const bool right = IsFile(s, SeRowPath(AudioSeam::SeType::CORRECT)), wrong = IsFile(s, SeRowPath(AudioSeam::SeType::IN_CORRECT));
        rights += right;
        wrongs += wrong;
        if (right || wrong) lastAnswer = std::max(lastAnswer, s.endFrame);
    }
    EXPECT_EQ(rights, 5);
    EXPECT_EQ(wrongs, 1);
    ExpectMusicUnder(record, first, lastAnswer, "the mission's tasks");
    ExpectUnclipped(record, mix);
}

}  // namespace
}  // namespace MyProject
