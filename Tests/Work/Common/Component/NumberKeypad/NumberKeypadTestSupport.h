/*
 * Wraps one keypad so that a test can type by key name and read back what it shows and reports.
 * The constructor sets up the voices and the signal listener and then creates the keypad; Setup
 * starts a task and connects the keypad's callbacks to the public lists and counters. Setup does
 * not empty these, so they hold everything since construction. The screen is kept by reference and
 * must outlive this object.
 */
#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceNumberUtils.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceTextTable.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Log.h"
#include "Platform/Device/TextToSpeech.h"
#include "Tests/Base/Scripts/Audio/AudioTestSupport.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Work/Scripts/Common/Common/Component/NumberKeypad/NumberKeypad.h"

namespace MyProject::KeypadTest {

// The shipped keypad on a 1920 x 1080 canvas, a voice player, and what the keypad reported.
class KeypadScreen {
public:
    explicit KeypadScreen(DialogTest::DialogScreen& s) : screen(s) {
        Platform::Log::SetEcho(false);
        VoiceTextTable::Reload();
        auto* player = AudioTest::InstallVoicePlayer(2);
        voicePlayer = player;
        // This callback and those in Setup hold the object's address, so a KeypadScreen must not
        // be copied or moved while in use.
        stops = Sorvel::MessageBroker::Add<StopWorkVoiceSignal>([this](const StopWorkVoiceSignal&) { ++stopSignals; });
        keypad = screen.Instantiate("Work/Common/NumberKeypad/NumberKeypad")->GetComponent<NumberKeypad>();
    }
    ~KeypadScreen() {
        // Ends the subscription before the counter it writes to is gone. Log echo applies to the
        // whole process, so it is switched back on for later tests.
        stops->Dispose();
        VoiceTextTable::Reload();
        Platform::Log::SetEcho(true);
    }

    void Setup(int correctNumber) {
        keypad->Setup(
            correctNumber, [this](int n) { ends.push_back(n); }, [this](const std::vector<int>& d) { changes.push_back(d); },
            [this] { ++clears; });
        screen.Step();
    }
    // Presses key "0" to "9" or "clear" as a child would, and lets the frame run.
    void Press(const std::string& key) {
        Platform::Node* node = key == "clear" ? keypad->ClearButton()->GetNode()
                               : key == "0"   ? keypad->ZeroButton()->GetNode()
                                              : keypad->NumberButton(std::stoi(key) - 1)->GetNode();
        screen.Tap(node);
    }
    // Rounds to whole frames at 60 a second: 1.6 gives 96 and 0.05 gives 3.
    void Seconds(double seconds) { screen.Step(static_cast<int>(seconds * 60.0 + 0.5)); }
    // Lets the speech worker render the voices asked for.
    void SettleVoices() {
        // Waiting and stepping take turns, so a voice asked for in a later frame is waited for in
        // the next round.
        for (int i = 0; i < 30; ++i) {
            Platform::TextToSpeech::WaitForSynthesis();
            screen.Step();
        }
    }
    // Tells whether the clip for the number is loaded, not whether it was heard.
    bool VoiceOf(int number) const { return voicePlayer->IsLoaded(VoicePlayer::GetAudioClipPath(VoiceNumberUtils::GetVoiceFileName(number))); }

    // What each place shows: the digit, "-" for the dash, "h<digit>" for a hint.
    std::vector<std::string> Places() const {
        std::vector<std::string> out;
        for (const auto& ref : keypad->NumberTexts()) {
            const NumberKeypadNumberText* t = ref.Get();
            // A typed digit wins over a hint, and a hint over the dash. A place showing none of
            // them gives "?", so a blank place fails a comparison and does not pass as a dash.
            if (t->NumberText()->GetNode()->ActiveSelf()) out.push_back(t->NumberText()->text());
            else if (t->HintText()->GetNode()->ActiveSelf()) out.push_back("h" + t->HintText()->text());
            else out.push_back(t->HyphenText()->GetNode()->ActiveSelf() ? "-" : "?");
        }
        return out;
    }

    DialogTest::DialogScreen& screen;
    NumberKeypad* keypad = nullptr;
    VoicePlayer* voicePlayer = nullptr;
    std::vector<int> ends;
    std::vector<std::vector<int>> changes;
    int clears = 0;
    int stopSignals = 0;

private:
    std::shared_ptr<Sorvel::IDisposable> stops;
};

}  // namespace MyProject::KeypadTest
