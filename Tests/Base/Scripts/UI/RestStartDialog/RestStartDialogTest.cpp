/*
 * Opens the rest dialog on a test screen with real voice sources and follows the task from
 * OpenAsync to its end. Each test opens a dialog, runs frames through Settle, checks that the task
 * is still waiting, and then ends it by a tap, the back key or destruction. Besides the task's
 * status, the tests look at state outside the dialog: the back key entries, the tap block and the
 * playing voices. SetUp and TearDown reload the voice table and switch the log echo, since both
 * outlive a single test.
 */
#include "Base/Scripts/UI/RestStartDialog/RestStartDialog.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceTextTable.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Log.h"
#include "Platform/Device/TextToSpeech.h"
#include "Platform/Text/Text.h"
#include "Tests/Base/Scripts/Audio/AudioTestSupport.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"

namespace MyProject {
namespace {

using Platform::TaskStatus;

// Members are built in declaration order before SetUp runs, so the manual audio output exists
// before the screen and, being destroyed in reverse, also outlasts it.
class RestStartDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Log::SetEcho(false);
        VoiceTextTable::Reload();
        // Hands back the player's two sources, which AnyVoicePlaying later polls; it has to come
        // before a dialog is opened, or there would be no voice to observe.
        AudioTest::InstallVoicePlayer(2, &sources);
        dialog = screen.Instantiate("UI/RestStartDialog/RestStartDialog")->GetComponent<RestStartDialog>();
    }
    void TearDown() override {
        VoiceTextTable::Reload();
        Platform::Log::SetEcho(true);
    }

    // Frames until the task ends, with the speech worker given time before each.
    template <class T>
    void Settle(const Platform::Task<T>& task, int frames = 60) {
        for (int i = 0; i < frames && !task.IsCompleted(); ++i) {
            Platform::TextToSpeech::WaitForSynthesis();
            screen.Step();
        }
    }
    bool AnyVoicePlaying() const {
        for (auto* s : sources)
            if (s->isPlaying()) return true;
        return false;
    }
    std::string Message() const { return dialog->MessageText()->GetNode()->GetComponent<Platform::Text>()->text(); }

    AudioTest::OutputChoice output{Platform::AudioOutput::Manual};
    DialogTest::DialogScreen screen;
    std::vector<Platform::AudioSource*> sources;
    RestStartDialog* dialog = nullptr;
};

TEST_F(RestStartDialogTest, ShowsTheRestAndItsVoiceUntilTheChildPressesTheButton) {
    EXPECT_FALSE(dialog->GetNode()->ActiveSelf()) << "hidden until opened";
    auto task = dialog->OpenAsync(10);
    Settle(task);
    // Fatal on purpose: the checks below describe an open dialog, and the later tap would prove
    // nothing if the task had already ended.
    ASSERT_FALSE(task.IsCompleted());
    EXPECT_TRUE(dialog->GetNode()->ActiveSelf());
    EXPECT_NE(Message().find("10ぷん"), std::string::npos) << Message();
    ASSERT_NE(dialog->Image()->sprite(), nullptr) << "the rest picture";
    EXPECT_FALSE(TapBlocker::IsBlock()) << "the picture's block ended";
    EXPECT_TRUE(AnyVoicePlaying()) << "the ten-minute rest voice";
    EXPECT_EQ(AndroidBackKey::Count(), 1);

    // The tap alone must finish the task, give up the back key entry and silence the voice; the
    // test runs no Step of its own before checking.
    screen.Tap(dialog->CloseButton()->GetNode());
    ASSERT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(AndroidBackKey::Count(), 0);
    EXPECT_FALSE(AnyVoicePlaying()) << "the voice stops with the dialog's end";
    EXPECT_TRUE(dialog->GetNode()->ActiveSelf()) << "left open: the next scene replaces it";
}

TEST_F(RestStartDialogTest, TheBackKeyPressesTheButton) {
    auto task = dialog->OpenAsync(3);
    Settle(task);
    ASSERT_FALSE(task.IsCompleted());
    screen.PressBack();
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(AndroidBackKey::Count(), 0);
}

TEST_F(RestStartDialogTest, TheMinuteCounterFollowsTheLastDigitAndARestOutsideTheTableHasNoVoice) {
    struct Case {
        int minutes;
        const char* counted;
        bool voice;
    };
    // Minutes 1 takes ぷん, as 10 does in the first test, while 5 and 2 take ふん. The silent case
    // comes last, so a voice left over from an earlier rest would show up as a failure there.
    for (const Case& c : {Case{1, "1ぷん", true}, Case{5, "5ふん", true}, Case{2, "2ふん", false}}) {
        SCOPED_TRACE(c.minutes);
        // Each case opens its own instance beside the fixture's dialog, which stays unopened in
        // this test.
        auto* one = screen.Instantiate("UI/RestStartDialog/RestStartDialog")->GetComponent<RestStartDialog>();
        auto task = one->OpenAsync(c.minutes);
        Settle(task);
        ASSERT_FALSE(task.IsCompleted());
        const std::string message = one->MessageText()->GetNode()->GetComponent<Platform::Text>()->text();
        EXPECT_NE(message.find(c.counted), std::string::npos) << message;
        EXPECT_EQ(AnyVoicePlaying(), c.voice);
        screen.Tap(one->CloseButton()->GetNode());
        EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
        // A closed dialog stays active, so it is destroyed and a frame is run before the next case
        // builds another one.
        Platform::Destroy(one->GetNode());
        screen.Step();
    }
}

TEST_F(RestStartDialogTest, ADialogDestroyedWhileWaitingEndsCancelledAndLeavesNoBackEntry) {
    auto task = dialog->OpenAsync(1);
    Settle(task);
    ASSERT_FALSE(task.IsCompleted());
    Platform::Destroy(dialog->GetNode());
    // The status is read after a frame has followed Destroy. Whoever awaits the dialog must see
    // Canceled, not Succeeded, when its screen goes away without a press.
    screen.Step();
    EXPECT_EQ(task.Status(), TaskStatus::Canceled);
    EXPECT_EQ(AndroidBackKey::Count(), 0);
    EXPECT_FALSE(AnyVoicePlaying());
}

}  // namespace
}  // namespace MyProject
