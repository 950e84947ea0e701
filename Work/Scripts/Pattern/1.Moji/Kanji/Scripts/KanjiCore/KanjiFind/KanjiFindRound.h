#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"

namespace Platform {
class Component;
}

namespace MyProject {
class ClickableCharacterText;
class IWorkMixScene;
class KanjiVoiceMaster;
class WorkMixPatternSetupData;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiCore {

// The round of a screen where the child taps every right kanji among buttons. Each tap is judged under
// one tap block: the verdict's sound, the button (and the sample, where there is one) hops or shakes;
// a wrong tap is one miss, a right one pops the button's checkmark and turns it red. A button found
// before counts nothing again; once every right button is found (the sample turns red too) the task is
// answered after the correct delay.
class KanjiFindRound final : public std::enable_shared_from_this<KanjiFindRound> {
public:
    struct Look {
        // A tap stops every work voice (else only the title speech).
        bool stopsVoices = false;
        // Hops or shakes with every tap and turns red with the last right one; none when null.
        Platform::Component* sample = nullptr;
        // Runs when the last right button is found, before the delay (the screen shows what it hid).
        std::function<void()> onAllFound;
        // The voice of each button's kanji, in button order: a tap speaks it, and the last right one
        // lets it end before the delay. None when empty.
        std::vector<const KanjiVoiceMaster*> voices;
    };

    // rights: whether each button, in order, shows a right kanji.
    static std::shared_ptr<KanjiFindRound> Create(const WorkMixPatternSetupData& setupData, Platform::Component* core, std::vector<bool> rights,
                                                  Look look);
    // Fills the buttons with their kanji, a tap on one judging it.
    void Wire(const std::vector<ClickableCharacterText*>& buttons, const std::vector<std::string>& kanjis);

    // The right buttons not found yet.
    const std::vector<int>& Remaining() const { return m_remaining.Indices(); }

    KanjiFindRound(Platform::Component* core, IWorkMixScene* scene, std::vector<bool> rights, Look look);

private:
    // The round is held through the routine: the screen may go while it waits.
    static Platform::Task<> AnswerAsync(std::shared_ptr<KanjiFindRound> round, int index, ClickableCharacterText* button);

    Platform::Component* m_core;
    IWorkMixScene* m_scene;
    std::vector<bool> m_rights;
    Look m_look;
    CorrectIndices m_remaining;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
};

}  // namespace MyProject::Kanji::KanjiCore
