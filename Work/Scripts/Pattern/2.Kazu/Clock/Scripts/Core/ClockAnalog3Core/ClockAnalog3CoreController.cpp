/*
 * Shows one clock beside a set of time texts and judges the text that is tapped. Setup loads a
 * single face but the voices of all times, because a wrong text is read aloud too. Each text
 * button then gets its time and a handler that starts AnswerAsync with its index. AnswerAsync
 * plays the reaction on both the clock and the text, then ends in either Miss() or Answer().
 */
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Core/ClockAnalog3Core/ClockAnalog3CoreController.h"

#include <limits>
#include <utility>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/ClockMaster/ClockMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMiss.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Common/ClockChoiceRows.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Core/ClockCoreSetup.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ClockAnalog3CoreController, ClockAnalog3CoreController);

namespace {
// The one clock may be of any size.
constexpr int kAnySizeId = std::numeric_limits<int>::max();
}  // namespace

std::string ClockAnalog3CoreController::ChoiceText(const ClockMaster& time) {
    std::string text;
    // A space is dropped only when the text so far already ends in one: "a  b" gives "a b", and "
    // a" keeps one leading space. The empty() test must come before back(), which is undefined on
    // an empty string.
    for (char c : time.Text())
        if (c != ' ' || text.empty() || text.back() != ' ') text += c;
    return text;
}

Platform::Task<> ClockAnalog3CoreController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    ClockChoiceRows::Task task = ClockChoiceRows::Draw(setupData, ClockTaskScreen::OneOfThree);
    setupData.SetRowTitle(task.titleCase, {});
    return SetupAsync(setupData, std::move(task.times), std::move(task.correct), ClockChoiceRows::TextFontSizeMax(setupData));
}

Platform::Task<> ClockAnalog3CoreController::SetupAsync(const WorkMixPatternSetupData& setupData, std::vector<ClockTime> times, ClockTime correct,
                                                        std::optional<float> textButtonFontSizeMax) {
    // Equal counts are what keep m_times[i] in range in the button loop below.
    ClockCoreSetup::CheckChoices(times, correct, m_textButtons.size(), "find the time");
    m_scene = setupData.WorkMixScene();
    m_times = std::move(times);
    m_correct = std::move(correct);
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);

    const std::vector<std::shared_ptr<Platform::Sprite>> faces = co_await ClockCoreSetup::LoadFacesAndVoicesAsync(this, m_times, 1, kAnySizeId);

    // The clock only shows the right time; with nullptr for its handler, a tap on it answers
    // nothing.
    m_clockButton->Setup(faces.at(0), *m_correct, nullptr);
    for (size_t i = 0; i < m_textButtons.size(); ++i) {
        ClickableCharacterText* button = m_textButtons[i].Get();
        if (textButtonFontSizeMax) button->SetFontSizeMax(*textButtonFontSizeMax);
        const int index = static_cast<int>(i);
        // index is captured by value, so each handler keeps its own number after the loop has
        // moved on.
        button->Setup(ChoiceText(*m_times[i]), [this, index] { AnswerAsync(index).Forget(); });
    }
}

Platform::Task<> ClockAnalog3CoreController::AnswerAsync(int index) {
    // Being a local of the coroutine, the block lasts over every wait below, up to the end of
    // Answer() or an early return.
    auto block = TapBlocker::Block("ClockAnalog3Core.Answer");
    const ClockTime& tapped = m_times.at(static_cast<size_t>(index));
    // Compares pointers, not clock readings, which is why m_correct has to be one of m_times.
    const bool isCorrect = tapped == m_correct;
    ClickableCharacterText* button = m_textButtons.at(static_cast<size_t>(index)).Get();

    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_clockButton.Get(), isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    Platform::Task<bool> heard = WorkMiss::StandsAfterAsync(this, m_workVoicePlayer->PlayAsync(tapped->VoiceFileNames()), {button});
    // On false the answer stops here, with no miss, no checkmark and no Answer().
    if (!co_await std::move(heard)) co_return;
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    m_clockButton->Play(*m_correct);
    TweenTextInOutExtensionMethods::PlayTweenTextInOut(m_clockButton.Get());
    co_await m_workVoicePlayer->Task();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_scene->Answer();
}

}  // namespace MyProject
