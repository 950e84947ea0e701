/*
 * Runs a round in which three formula panels have to be tapped from the largest result to the
 * smallest. SetupAsync draws the formulas, clones the panels and sends each tap to AnswerAsync;
 * both work on one shared Round. Panel i shows formula i, so a tapped index leads to its formula,
 * which PickOrder then judges. A wrong tap is reported to the scene as a miss, and the last right
 * one leads, after a delay, to the scene's Answer.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberFormula/NumberFormula4/NumberFormula4Controller.h"
#include <algorithm>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::NumberFormula4 {

PLATFORM_REGISTER_COMPONENT(NumberFormula4Controller, NumberFormula4Controller);

namespace {
// Used for the table check, the draw and the cloning alike, so that panels and formulas match in
// number.
constexpr int kFormulaCount = 3;
}

struct NumberFormula4Controller::Round {
    IWorkMixScene* scene = nullptr;
    std::vector<FormulaPanel*> panels;
    NumberFormulaUtils::Formulas formulas;
    // PickOrder has no default constructor, so it starts from an empty list, which already counts
    // as done. SetupAsync replaces it before any tap is wired.
    PickOrder order{{}};
};

NumberFormula4Controller::PickOrder::PickOrder(const NumberFormulaUtils::Formulas& formulas) : m_sorted(formulas) {
    // Sorts its own copy, largest result first, and leaves the caller's list in panel order.
    // Results 3, 9, 5 are to be tapped as 9, 5, 3.
    std::stable_sort(m_sorted.begin(), m_sorted.end(),
                     [](NumberFormulaUtils::Formula a, NumberFormulaUtils::Formula b) { return a->ResultNumber() > b->ResultNumber(); });
}

// Everything before m_next has been picked. With results 9, 5, 3 and m_next at 1, the formula with
// 9 is AlreadyPicked, 3 is Wrong, and 5 is Right and moves m_next to 2.
NumberFormula4Controller::Tap NumberFormula4Controller::PickOrder::Take(NumberFormulaUtils::Formula formula) {
    const auto picked = m_sorted.begin() + m_next;
    // Has to come before the next test, which would judge a formula already picked as Wrong and so
    // cost the child a miss.
    if (std::find(m_sorted.begin(), picked, formula) != picked) return Tap::AlreadyPicked;
    // IsDone is tested first, so m_next is not used as an index once it equals the size.
    if (IsDone() || m_sorted[static_cast<size_t>(m_next)] != formula) return Tap::Wrong;
    ++m_next;
    return Tap::Right;
}

Platform::Task<> NumberFormula4Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const NumberFormulaUtils::Formulas all = NumberFormulaUtils::GetPatternMasters(setupData);
    setupData.Tables().CheckOnce([&] { NumberFormulaUtils::CheckResults(all, kFormulaCount, NumberFormulaUtils::TablePath(setupData)); });
    auto round = std::make_shared<Round>();
    round->scene = setupData.WorkMixScene();
    // Different results leave exactly one right formula at each step. With two equal results, the
    // sort alone would decide which of them counts as right.
    round->formulas = NumberFormulaUtils::RandomFormulasOfDistinctResults(all, kFormulaCount);
    round->order = PickOrder(round->formulas);
    round->panels = CloneExtensionMethods::Clone(m_formulaPanelSource.Get(), kFormulaCount, m_formulaPanelColumn, m_formulaPanelLayoutSpacing);
    for (size_t i = 0; i < round->panels.size(); ++i) round->panels[i]->Setup(*round->formulas[i]);
    // The handler holds its own shared_ptr, which keeps the round alive after SetupAsync has
    // returned.
    ButtonEventExtensionMethods::SetOnClick2(round->panels, std::function<void(int)>([this, round](int index) { AnswerAsync(round, index).Forget(); }));
    TweenSequenceInExtensionMethods::TweenSequenceIn(round->panels);
    setupData.SetRowTitle({});
    co_return;
}

Platform::Task<> NumberFormula4Controller::AnswerAsync(std::shared_ptr<Round> round, int index) {
    // Held until the coroutine ends, so it also spans the delay before Answer.
    auto block = TapBlocker::Block("NumberFormula4.Answer");
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*round->scene);
    FormulaPanel* panel = round->panels[static_cast<size_t>(index)];
    NumberFormulaUtils::Formula formula = round->formulas[static_cast<size_t>(index)];
    const int result = formula->ResultNumber();
    // A right tap advances the order inside Take, so it is called once per tap and its verdict
    // kept.
    const Tap tap = round->order.Take(formula);
    // A repeated tap gets the right sound and the voiced result again, but neither counts as a
    // miss nor reaches the completion test below.
    if (tap == Tap::AlreadyPicked) {
        SeTypeExtensionMethods::Play(true);
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(panel);
        VoiceUtils::Play(this, result, nullptr);
        co_return;
    }
    const bool isRight = tap == Tap::Right;
    SeTypeExtensionMethods::Play(isRight);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(panel, isRight);
    if (!isRight) {
        round->scene->Miss();
        co_return;
    }
    VoiceUtils::Play(this, result, nullptr);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(panel);
    SetColorComponentExtensionMethods::SetColor2All(panel, CommonSpriteColorType::RED);
    TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(panel);
    // The first two right taps end here; the third goes on to finish the round.
    if (!round->order.IsDone()) co_return;
    // The component can be destroyed during the delay, so this reference is tested before the
    // scene is used again.
    const Platform::Ref<Platform::Component> alive(this);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await round->scene->Answer();
}

}  // namespace MyProject::NumberFormula4
