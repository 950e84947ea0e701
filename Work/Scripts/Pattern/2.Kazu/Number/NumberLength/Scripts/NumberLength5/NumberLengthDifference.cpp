// The difference work (variant 5): two ribbons from mark 0; the child tells by a number button how many
// units longer the longer one is, and the difference is counted beside the shorter.
#include <algorithm>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Work/Scripts/Common/Common/CommonLayout/ChoiceNumbersCreator.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLength/Master/Generated/Scripts/Runtime/WorkNumberLength1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLength/Scripts/Common/NumberLengthController.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLength/Scripts/Common/NumberLengthSteps.h"

namespace MyProject::NumberLength {

namespace {
// Three number buttons around the difference, within 0 to 9.
constexpr int kChoiceRange = 5, kLargestChoice = 9, kChoiceCount = 3;
}  // namespace

void NumberLengthController::SetupDifference(const WorkNumberLength1Master&, const WorkMixPatternSetupData& setupData) {
    const int d = m_answer;
    std::vector<int> longer;
    for (int v = d + 1; v <= m_units; ++v) longer.push_back(v);
    const int l = Sorvel::EnumerableExtensionMethods::ElementAtRandom(longer);
    std::vector<int> lengths{l, l - d};
    Sorvel::EnumerableExtensionMethods::Shuffle(lengths);
    MakeRibbons(lengths);
    m_choices = ChoiceNumbersCreator::Create(d, kChoiceRange, kLargestChoice, kChoiceCount, 0);
    NumberButton* source = m_numberButtonSource.Get();
    if (!source) throw Platform::NullReferenceException("the number button template");
    const std::vector<NumberButton*> buttons = CloneExtensionMethods::Clone(source, kChoiceCount, m_numberButtonLayoutSpacing);
    ISetupWithButtonExtensionMethods::Setup(buttons, m_choices, [this](int index, NumberButton* button) { return ChooseNumberAsync(index, button); });
    setupData.SetRowTitle({});
}

Platform::Task<> NumberLengthController::ChooseNumberAsync(int index, NumberButton* button) {
    if (m_isAnswered) co_return;
    const std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    const int number = m_choices[static_cast<size_t>(index)];
    const bool isCorrect = number == m_answer;
    m_workVoicePlayer->Stop();
    SeTypeExtensionMethods::Play(isCorrect);
    VoiceUtils::Play(this, number, nullptr, false);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    m_isAnswered = true;
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // The units the shorter ribbon lacks, counted on its row from its right end.
    const size_t shorter = m_lengths[0] < m_lengths[1] ? 0 : 1;
    NumberLengthSteps::MoveToRow(m_correctNumberEffectParent.Get(), m_ribbons[shorter]->GetNode());
    PrepareCounting(m_lengths[shorter], m_answer, true);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await PlayCountingAsync();
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_scene->Answer(true, nullptr);
}

}  // namespace MyProject::NumberLength
