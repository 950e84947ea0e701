// The three-box word problem's formula heard as a child hears it after building it: an addition whose
// operands went in swapped is read as it was built, from the mixer's own record.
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
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberCard.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/NumberAdditionSubtractSentenceCore12/NumberAdditionSubtractSentenceCore12Controller.h"

namespace MyProject {
namespace {

// Plays a mission with the mixer recording, drops the right operand into the first box and the
// left into the second, then compares the clips recorded after the last drop with the five that
// the built formula should speak.
TEST(SentenceCardHeard, AnAdditionBuiltWithItsOperandsSwappedIsReadAsBuilt) {
    Platform::Log::SetEcho(false);
    TestSupport::TempFolder folder;
    // The first mission whose first task adds two different numbers: a swap shows only then.
    std::unique_ptr<WorkPlayerSupport::WorkPlayer> player;
    // Points into the current player's node tree, so it has to be fetched again whenever the
    // player is replaced.
    NumberAdditionSubtractSentenceCore::NumberAdditionSubtractSentenceCore12Controller* core = nullptr;
    std::vector<int> numbers;
    // The empty check lets the first pass run. A mission starting with 4 + 4 moves on to the next
    // one, and the search ends after mission 10.
    for (int mission = 1; mission <= 10 && (numbers.empty() || numbers[0] == numbers[1]); ++mission) {
        // Without this reset the new player would be built while the old one still exists, since
        // the assignment destroys the old one last.
        player.reset();
        player = std::make_unique<WorkPlayerSupport::WorkPlayer>(TestWork::AllContents());
        player->HearSound(folder.Path() / ("formula" + std::to_string(mission) + ".wav"));
        // Recording starts before the work is opened, so the record also holds sounds from before
        // the drops; the start frame sorts them out later.
        player->Engine().GetSystem<Platform::AudioSystem>().Mixer().StartRecord();
        ASSERT_TRUE(player->Open(WorkId("number_addition_sentence_12"), MissionNumber(mission))) << player->Failure();
        core = player->TaskRoot()->GetComponentInChildren<NumberAdditionSubtractSentenceCore::NumberAdditionSubtractSentenceCore12Controller>();
        ASSERT_NE(core, nullptr);
        numbers = core->Screen().Numbers();
    }
    ASSERT_NE(numbers[0], numbers[1]) << "no mission starts with two different addends";
    auto& audio = player->Engine().GetSystem<Platform::AudioSystem>();
    // Built as right + left = result.
    const std::vector<int> built{numbers[1], numbers[0], numbers[2]};
    std::vector<std::string> clips;
    // For 3 + 2 = 5 built as 2 + 3 = 5 this is the voice of 2, the first joining clip, the voice
    // of 3, the second joining clip and the voice of 5.
    for (const std::string& file : {VoiceUtils::GetVoiceFileName(built[0]), std::string("common/040_common.ogg"), VoiceUtils::GetVoiceFileName(built[1]),
                                    std::string("common/041_common.ogg"), VoiceUtils::GetVoiceFileName(built[2])}) {
        auto load = VoicePlayer::LoadAsync(file, Platform::CancellationToken{});
        ASSERT_TRUE(player->WaitUntil([&] { return load.IsCompleted(); }, 200000, "the voice " + file + " did not load")) << player->Failure();
        const VoicePlayer::ClipPtr clip = load.GetResult();
        ASSERT_TRUE(clip) << file;
        // The recorded spans are matched by this name, so it is taken from the loaded clip and not
        // from the file path.
        clips.push_back(clip->Pcm()->name);
    }

    std::vector<DraggableNumberCard*> cards = core->NumberCards();
    int64_t lastDrop = 0;
    for (int box = 0; box < 3; ++box) {
        const auto card = std::find_if(cards.begin(), cards.end(), [&](DraggableNumberCard* c) { return c->Number() == built[static_cast<size_t>(box)]; });
        ASSERT_NE(card, cards.end());
        Platform::UITestInput::DragTo((*card)->GetNode()->Find("Plate"), player->TaskRoot()->Find("Formula/Drop" + std::to_string(box)), 10);
        // Taking the card out of the local list keeps a number that occurs twice from picking the
        // same card again.
        cards.erase(card);
        player->Step(14);
        // Overwritten on each pass, so after the loop it holds the mixer's frame 14 steps after
        // the third drop.
        lastDrop = audio.Mixer().DspFrames();
        // The next drag has to wait until the tap blocker lets go. After the third drop there is
        // no further drag, and the wait for the reading below takes over.
        if (box < 2) { ASSERT_TRUE(player->WaitUntil([] { return !TapBlocker::IsBlock(); }, 600, "the drop was never judged")) << player->Failure(); }
    }
    std::vector<std::string> order;
    const auto readOut = [&] {
        // Each poll goes through the whole record again, so without clearing, the same spans would
        // be counted twice.
        order.clear();
        // Spans from before the last drop and clips outside the formula are ignored, so other
        // sounds do not disturb the order.
        for (const Platform::VoiceSpan& s : audio.Mixer().Record().spans)
            if (s.startFrame >= lastDrop && std::find(clips.begin(), clips.end(), s.clip) != clips.end()) order.push_back(s.clip);
        return order.size() >= clips.size();
    };
    ASSERT_TRUE(player->WaitUntil(readOut, 200000, "the formula was not read to its end")) << player->Failure();
    // The wait accepts five or more matches; cutting to five compares just the first reading.
    order.resize(clips.size());
    EXPECT_EQ(order, clips);
    player.reset();
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
