// A word problem's sentence heard as a child hears it: the mixer's own record of what sounded after a
// tap on the sentence of the subtraction work's first task.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Audio/AudioPcm.h"
#include "Platform/Audio/AudioSystem.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/TempFolder.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/NumberAdditionSubtractSentenceCore1/NumberAdditionSubtractSentenceCore1Controller.h"

namespace MyProject {
namespace {

// Name, the first piece, the minuend, the second piece, the subtrahend, the last piece: six voices one
// after another, each starting when the one before has ended.
TEST(NumberSentenceHeard, TheSentenceButtonPlaysItsSixVoicesInOrderBackToBack) {
    Platform::Log::SetEcho(false);
    // Declared before the player, so it is destroyed after it even when an assertion leaves the
    // test early; the player is given a sound file path inside this folder.
    TestSupport::TempFolder folder;
    auto player = std::make_unique<WorkPlayerSupport::WorkPlayer>(TestWork::AllContents());
    player->HearSound(folder.Path() / "sentence.wav");
    auto& audio = player->Engine().GetSystem<Platform::AudioSystem>();
    // Recording starts before the work is opened, so the record can also hold sounds from before
    // the tap. The frame taken at the tap separates them later.
    audio.Mixer().StartRecord();
    ASSERT_TRUE(player->Open(WorkId("number_subtract_sentence_1"), MissionNumber(1))) << player->Failure();
    auto* core = player->TaskRoot()->GetComponentInChildren<NumberAdditionSubtractSentenceCore::NumberAdditionSubtractSentenceCore1Controller>();
    ASSERT_NE(core, nullptr);
    const std::vector<std::string>& files = core->Choice().Screen().VoiceFileNames();
    ASSERT_EQ(files.size(), 6u);
    std::vector<std::string> clips;
    // The mixer's spans carry the name of a clip's sound data, not the voice file's name, so each
    // file is loaded here to learn the name to look for.
    for (const std::string& file : files) {
        auto load = VoicePlayer::LoadAsync(file, Platform::CancellationToken{});
        ASSERT_TRUE(player->WaitUntil([&] { return load.IsCompleted(); }, 200000, "the voice " + file + " did not load")) << player->Failure();
        const VoicePlayer::ClipPtr clip = load.GetResult();
        ASSERT_TRUE(clip) << file;
        clips.push_back(clip->Pcm()->name);
    }

    // Read just before the tap, so that a voice of the sentence that started earlier isn't
    // counted.
    const int64_t tapped = audio.Mixer().DspFrames();
    Platform::UITestInput::Tap(player->TaskRoot()->Find("Sentence"));
    std::vector<Platform::VoiceSpan> heard;
    const auto sentenceSpans = [&] {
        // The list is rebuilt at each poll, which avoids duplicates and picks up end frames that
        // have changed since the last look.
        heard.clear();
        for (const Platform::VoiceSpan& s : audio.Mixer().Record().spans)
            if (s.startFrame >= tapped && std::find(clips.begin(), clips.end(), s.clip) != clips.end()) heard.push_back(s);
        // The size is tested first, so back() is never called on an empty list: clips holds six
        // names by now. The last span must also have a length above zero.
        return heard.size() >= clips.size() && heard.back().endFrame > heard.back().startFrame;
    };
    ASSERT_TRUE(player->WaitUntil(sentenceSpans, 200000, "the sentence was not read to its end")) << player->Failure();
    std::vector<std::string> order;
    for (const Platform::VoiceSpan& s : heard) order.push_back(s.clip);
    // Compares number and order together, so a voice played twice fails as well as one out of
    // turn.
    EXPECT_EQ(order, clips);
    // Counted in mixer frames: after a voice that ends at 48000 the next may start at 48000 but
    // not at 47999.
    for (size_t i = 1; i < heard.size(); ++i) EXPECT_GE(heard[i].startFrame, heard[i - 1].endFrame) << "voice " << i << " overlaps the one before";
    // The player goes first, while its folder still exists and the log is still quiet.
    player.reset();
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
