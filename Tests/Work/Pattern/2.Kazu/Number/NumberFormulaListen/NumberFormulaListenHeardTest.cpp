// What a child hears on the listening screen, from the mixer's record: the formula spoken in order after a
// tap on the listen button, and the tapped number's voice after a wrong tap and after the right one.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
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
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberFormulaListen/Scripts/NumberFormulaListenCore1/NumberFormulaListenCore1Controller.h"

namespace MyProject {
namespace {

// Turns voice files into clip names and looks those names up among the spans the mixer has
// recorded, using start frames to tell what sounded after what. The recording has to start before
// the first tap, and each search begins at a frame taken from an earlier span, so an older sound
// of the same clip is not mistaken for the new one.
class NumberFormulaListenHeard : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Log::SetEcho(false);
        player = std::make_unique<WorkPlayerSupport::WorkPlayer>(TestWork::AllContents());
    }
    void TearDown() override {
        // The player goes first, so that anything logged while it closes is still not echoed.
        player.reset();
        Platform::Log::SetEcho(true);
    }
    Platform::AudioMixer& Mixer() { return player->Engine().GetSystem<Platform::AudioSystem>().Mixer(); }
    // The clip the voice player plays for a voice file (a recording, or its text as spoken).
    std::string ClipOf(const std::string& file) {
        auto load = VoicePlayer::LoadAsync(file, Platform::CancellationToken{});
        // Waiting runs the player on until the load is done. A load that does not finish, or one
        // without a clip, gives an empty name.
        if (!player->WaitUntil([&] { return load.IsCompleted(); }, 200000, "the voice " + file + " did not load")) return {};
        const VoicePlayer::ClipPtr clip = load.GetResult();
        return clip ? clip->Pcm()->name : std::string();
    }
    // The frame the first span of clip starts at from frame on; -1 when it has not sounded.
    int64_t Heard(const std::string& clip, int64_t from) {
        // The start frame from itself counts: with the clip at frames 100 and 900, a search from
        // 100 gives 100 and one from 101 gives 900.
        for (const Platform::VoiceSpan& s : Mixer().Record().spans)
            if (s.startFrame >= from && s.clip == clip) return s.startFrame;
        return -1;
    }
    int64_t WaitToHear(const std::string& clip, int64_t from, const std::string& what) {
        int64_t at = -1;
        // The condition stores the frame as it tests it, so after a timeout at is still -1 and the
        // result of WaitUntil is not needed.
        player->WaitUntil([&] { return (at = Heard(clip, from)) >= 0; }, 20000, what);
        return at;
    }
    std::unique_ptr<WorkPlayerSupport::WorkPlayer> player;
};

TEST_F(NumberFormulaListenHeard, TheFormulaIsHeardInOrderAndEachTapSaysItsNumber) {
    TestSupport::TempFolder folder;
    player->HearSound(folder.Path() / "task.wav");
    Mixer().StartRecord();
    ASSERT_TRUE(player->Open(WorkId("number_subtract_listen_1"), MissionNumber(1))) << player->Failure();
    auto* core = player->TaskRoot()->GetComponent<NumberFormulaListenCore1Controller>();
    ASSERT_NE(core, nullptr);
    std::vector<std::string> formula;
    // The names are fetched before the listen button is tapped, as loading lets the player run on.
    for (const std::string& file : core->Voices()) formula.push_back(ClipOf(file));
    ASSERT_EQ(formula.size(), 4u);

    Platform::UITestInput::Tap(core->m_listenButton->GetNode());
    // Each part is searched from the start of the part before, which is what proves the order. In
    // a formula such as 4 - 4 the second 4 is searched from the sign's start, not from the first
    // 4.
    int64_t at = 0;
    for (size_t i = 0; i < formula.size(); ++i) {
        at = WaitToHear(formula[i], at, "part " + std::to_string(i) + " of the formula " + core->Voices()[i]);
        ASSERT_GE(at, 0) << "part " << i << " of the formula, " << core->Voices()[i] << ", is not heard after the part before";
    }
    Platform::Component* last = core->Buttons().back();
    ASSERT_TRUE(player->WaitUntil([&] { return last->GetNode()->LocalScale().x > 0.999f; }, 3000, "the answers come in")) << player->Failure();

    // There are two numbers, so right is 0 or 1 and 1 - right is the other one. The wrong one is
    // tapped first, because the right one solves the task.
    const size_t right = core->Numbers()[0] == core->CorrectNumber() ? 0 : 1;
    for (size_t tapped : {1 - right, right}) {
        const int number = core->Numbers()[tapped];
        const std::string clip = ClipOf(VoiceUtils::GetVoiceFileName(number));
        // One frame past the newest span's start, so a number already spoken in the formula, such
        // as the 5 of 12 - 5, cannot pass for the tapped one. It is read after the clip has
        // loaded, since loading may add spans.
        const int64_t before = Mixer().Record().spans.empty() ? 0 : Mixer().Record().spans.back().startFrame + 1;
        Platform::UITestInput::Tap(core->Buttons()[tapped]->GetNode());
        EXPECT_GE(WaitToHear(clip, before, "the tapped number " + std::to_string(number)), 0) << "the tap on " << number << " is not said";
        // The next tap has to wait until taps are no longer blocked.
        if (tapped != right) { ASSERT_TRUE(player->WaitUntil([] { return !TapBlocker::IsBlock(); }, 600, "the wrong tap ends")); }
    }
}

}  // namespace
}  // namespace MyProject
