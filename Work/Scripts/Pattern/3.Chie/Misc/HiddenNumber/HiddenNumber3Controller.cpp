/*
 * Runs one task in which the child taps the number hidden in a picture's name. SetupAsync deals
 * the task through HiddenNumberRows and fills the fields that later taps read, then shows the
 * picture, the plain name and the choice buttons. A tap on a choice enters AnswerAsync, which
 * judges it and, when it is right, puts the marked name on screen and reports to the scene.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/HiddenNumber/HiddenNumber3Controller.h"
#include <functional>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionSharedSteps.h"

namespace MyProject::HiddenNumber {

namespace HiddenNumber3 {

PLATFORM_REGISTER_COMPONENT(HiddenNumber3Controller, HiddenNumber3Controller);

// The right number is added after the draw, so it is in the list once as long as wrongNumbers does
// not hold it, which HiddenNumberRows::WrongNumbers ensures. With number 3 and a draw of 7 and 1
// the list is 7, 1, 3 before the shuffle; without the shuffle the answer would sit last.
std::vector<int> HiddenNumber3Controller::ChoiceNumbers(int number, const std::vector<int>& wrongNumbers) {
    std::vector<int> choices = Sorvel::EnumerableExtensionMethods::RandomElements(wrongNumbers, kWrongCount);
    choices.push_back(number);
    Sorvel::EnumerableExtensionMethods::Shuffle(choices);
    return choices;
}

// Silent until a picture is dealt. SetupAsync creates the voice player before it sets m_picture,
// so a picture implies a player.
void HiddenNumber3Controller::PlayName() {
    if (m_picture) m_workVoicePlayer->Play(m_picture->VoiceFileName());
}

Platform::Task<> HiddenNumber3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    // The same kWrongCount goes to the row check and to ChoiceNumbers, so a row with too few wrong
    // numbers throws here instead of giving too few choices.
    const HiddenNumberRows::DealtTask dealt = HiddenNumberRows::Deal(setupData, kWrongCount);
    m_correctNumber = dealt.number;
    m_picture = dealt.picture;
    m_correctName = dealt.correctName;
    m_choices = ChoiceNumbers(dealt.number, dealt.wrongNumbers);

    std::function<void()> playName = [this] { PlayName(); };
    co_await HiddenNumberRows::ShowPictureAsync(this, m_picture, m_spriteRenderer.Get(), playName);
    HiddenNumberRows::ShowName(m_nameText.Get(), m_picture, playName);

    NumberAdditionSharedSteps::MakeChoiceButtons(m_numberButtonSource.Get(), m_choices, 1, m_numberButtonLayoutSpacing,
                                                 [this](int index, NumberButton* button) { return AnswerAsync(index, button); });

    setupData.SetRowTitle({});
}

Platform::Task<> HiddenNumber3Controller::AnswerAsync(int index, NumberButton* button) {
    auto block = TapBlocker::Block("HiddenNumber3.Answer");
    // The index is a place in m_choices, the list the buttons were made from, so that list must
    // keep its order after setup.
    const int number = m_choices[static_cast<size_t>(index)];
    for (const auto& hop : m_correctHops) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(hop.Get(), number == m_correctNumber);
    // On false the plain name stays and Answer is not called, which leaves the task open.
    if (!co_await NumberAdditionSharedSteps::JudgeChoiceAsync(this, m_scene, number, m_correctNumber, button, {}, nullptr))
        co_return;

    m_nameText->SetText(m_correctName);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_scene->Answer();
}

}  // namespace HiddenNumber3
}  // namespace MyProject::HiddenNumber
