/*
 * Runs the task of joining a name to its hidden number with a line. SetupAsync deals the numbers,
 * fills the panels and gives the drag component three callbacks: one speaks the start of a line,
 * one judges it and one handles the answer. Dots carry no meaning themselves; the helpers find the
 * panel above a dot to learn whether it stands for the name or a number. AnswerAsync then either
 * reports a miss or plays the success feedback and completes the task.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/HiddenNumber/HiddenNumber2Controller.h"
#include <functional>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/HiddenNumber/HiddenNumberRows.h"

namespace MyProject::HiddenNumber::HiddenNumber2 {

PLATFORM_REGISTER_COMPONENT(HiddenNumber2Controller, HiddenNumber2Controller);

namespace {
// Null for a null dot or one that sits under no name panel, so callers can use the result as a
// test of the dot's kind.
NamePanel* NameOf(DragConnectDot* dot) { return dot ? dot->GetNode()->GetComponentInParent<NamePanel>(true) : nullptr; }
NumberPanel* NumberOf(DragConnectDot* dot) { return dot ? dot->GetNode()->GetComponentInParent<NumberPanel>(true) : nullptr; }
// The common base type lets AnswerAsync animate both ends alike; null when the dot belongs to
// neither kind of panel.
const Platform::Component* PanelOf(DragConnectDot* dot) {
    if (NamePanel* name = NameOf(dot)) return name;
    return NumberOf(dot);
}
}  // namespace

std::vector<int> HiddenNumber2Controller::PanelNumbers(int number, const std::vector<int>& wrongNumbers) {
    // Needs at least one wrong number to pick from. With 3 and {8} the result is 3, 8 or 8, 3.
    std::vector<int> numbers{number, Sorvel::EnumerableExtensionMethods::ElementAtRandom(wrongNumbers)};
    Sorvel::EnumerableExtensionMethods::Shuffle(numbers);
    return numbers;
}

bool HiddenNumber2Controller::IsCorrect(DragConnectDot* startDot, DragConnectDot* endDot) const {
    // Each argument has a fixed role, so the test is tried both ways round. With 3 as the right
    // number, a line from panel 3 to the name fails the first try and passes the second; a line
    // between two numbers fails both.
    const auto joins = [this](DragConnectDot* name, DragConnectDot* number) {
        const NumberPanel* panel = NumberOf(number);
        return NameOf(name) != nullptr && panel != nullptr && panel->Number() == m_correctNumber;
    };
    return joins(startDot, endDot) || joins(endDot, startDot);
}

void HiddenNumber2Controller::PlayName() {
    if (m_picture) m_workVoicePlayer->Play(m_picture->VoiceFileName());
}

void HiddenNumber2Controller::PlayVoiceOf(DragConnectDot* dot) {
    if (NameOf(dot)) PlayName();
    else if (const NumberPanel* number = NumberOf(dot)) VoiceUtils::Play(this, number->Number(), m_scene);
}

Platform::Task<> HiddenNumber2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Checked before any work because PanelNumbers yields two values and AnswerAsync indexes
    // panels 0 and 1 directly.
    if (m_numberPanels.size() != 2) throw Platform::InvalidOperationException("HiddenNumber2: the template needs two number panels");
    m_scene = setupData.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const HiddenNumberRows::DealtTask dealt = HiddenNumberRows::Deal(setupData, kWrongCount);
    m_correctNumber = dealt.number;
    m_picture = dealt.picture;

    std::function<void()> playName = [this] { PlayName(); };
    co_await HiddenNumberRows::ShowPictureAsync(this, m_picture, m_spriteRenderer.Get(), playName);

    m_namePanel->Setup(NamePanelData(*m_picture, dealt.correctName), playName);
    const std::vector<int> numbers = PanelNumbers(dealt.number, dealt.wrongNumbers);
    for (size_t i = 0; i < numbers.size(); ++i) {
        // A copy per panel, captured by value, so each tap speaks its own number after the loop is
        // over.
        const int number = numbers[i];
        m_numberPanels[i]->Setup(NumberPanelData(number), [this, number] { VoiceUtils::Play(this, number, m_scene); });
    }

    // Connected after the number panels are set up, since IsCorrect compares against the number
    // each one stored.
    m_dragConnectComponent->Setup(
        m_scene, [this](DragConnectDot* start) { PlayVoiceOf(start); },
        [this](DragConnectDot* start, DragConnectDot* end, DragConnectComponentLine* line, bool isCorrect) {
            // The callback returns nothing, so the answer task is started without being awaited.
            AnswerAsync(start, end, line, isCorrect).Forget();
        },
        [this](DragConnectDot* start, DragConnectDot* end) { return IsCorrect(start, end); });

    setupData.SetRowTitle({});
}

Platform::Task<> HiddenNumber2Controller::AnswerAsync(DragConnectDot* startDot, DragConnectDot* endDot, DragConnectComponentLine* line, bool isCorrect) {
    // This local lives until the task ends: at the co_return after a miss, or after Answer, so it
    // spans the delay too.
    auto block = TapBlocker::Block("HiddenNumber2.Answer");
    m_scene->Stop();
    SeTypeExtensionMethods::Play(isCorrect);
    const std::vector<const Platform::Component*> panels{m_namePanel.Get(), m_numberPanels[0].Get(), m_numberPanels[1].Get()};
    // All three panels are stopped, not just the joined two, because an earlier miss may have left
    // an animation on the panel this line does not touch.
    for (const Platform::Component* panel : panels) TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(panel);
    const std::vector<const Platform::Component*> joined{PanelOf(startDot), PanelOf(endDot)};
    for (const Platform::Component* panel : joined)
        if (panel) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(panel, isCorrect);
    m_workVoicePlayer->Stop();
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_spriteRenderer.Get(), isCorrect);
    // A miss leaves here before the name is swapped or Answer is called, so another line can still
    // be judged.
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    VoiceUtils::Play(this, m_correctNumber, m_scene);
    if (line) line->PlayCorrect();
    for (const Platform::Component* panel : joined)
        if (panel) CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(panel);
    m_namePanel->Play();
    // The pause leaves the marked name on show before Answer is called.
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_scene->Answer();
}

}  // namespace MyProject::HiddenNumber::HiddenNumber2
