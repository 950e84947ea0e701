/*
 * Runs a round in which one of three formula panels shows a result that is one off, and the child
 * has to find it. DrawFormulas chooses the formulas, the place of the wrong one and the false
 * result; SetupAsync puts them on panels, and AnswerAsync judges taps against the same Draw
 * through a shared Round. The formula rows keep their true results throughout, so after the right
 * tap the formula can be read out part by part and its result text replaced with the true one.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberFormula/NumberFormula5/NumberFormula5Controller.h"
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
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::NumberFormula5 {

PLATFORM_REGISTER_COMPONENT(NumberFormula5Controller, NumberFormula5Controller);

namespace {
constexpr int kFormulaCount = 3;
}  // namespace

const std::vector<int> NumberFormula5Controller::OFFSETS{-1, 1};

struct NumberFormula5Controller::Round {
    IWorkMixScene* scene = nullptr;
    std::vector<FormulaPanel*> panels;
    // Its formulas stand in panel order, so wrongIndex is a panel index as well.
    Draw draw;
};

// Both bounds are exclusive. With lower 0 and upper 10, a result of 9 gives only 8, since 10 is
// not below upper; a result of 12 gives an empty list, since 11 and 13 both fall outside.
std::vector<int> NumberFormula5Controller::WrongResults(int result, int lower, int upper) {
    std::vector<int> shown;
    for (int offset : OFFSETS)
        if (lower < result + offset && result + offset < upper) shown.push_back(result + offset);
    return shown;
}

NumberFormula5Controller::Draw NumberFormula5Controller::DrawFormulas(const NumberFormulaUtils::Formulas& all, int wrongIndex, int lower, int upper,
                                                                      const std::string& table) {
    // Comes first so that, with one formula set aside as the wrong one, at least two are left for
    // the other panels.
    NumberFormulaUtils::CheckCount(all, kFormulaCount, table);
    // Uses the same test that later supplies the false result, so the draw of shownResult below
    // has at least one value to choose from.
    const NumberFormulaUtils::Formula wrong = Sorvel::EnumerableExtensionMethods::ElementAtRandom(
        all, [&](NumberFormulaUtils::Formula f) { return !WrongResults(f->ResultNumber(), lower, upper).empty(); });
    if (!wrong)
        throw Platform::InvalidOperationException(table + ": no formula has a result that can be shown one off strictly between " + std::to_string(lower) +
                                                  " and " + std::to_string(upper));
    NumberFormulaUtils::Formulas others;
    // Leaving out the chosen row keeps it from also appearing on a second panel with its true
    // result.
    for (NumberFormulaUtils::Formula f : all)
        if (f != wrong) others.push_back(f);
    Draw draw;
    draw.formulas = NumberFormulaUtils::RandomFormulas(others, kFormulaCount - 1);
    draw.wrongIndex = wrongIndex;
    // Only two formulas are in the list at this point, so wrongIndex has to be 0, 1 or 2. With A
    // and B drawn and wrongIndex 1, the order becomes A, wrong, B.
    draw.formulas.insert(draw.formulas.begin() + wrongIndex, wrong);
    draw.shownResult = Sorvel::EnumerableExtensionMethods::ElementAtRandom(WrongResults(wrong->ResultNumber(), lower, upper));
    return draw;
}

Platform::Task<> NumberFormula5Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const NumberFormulaUtils::Formulas all = NumberFormulaUtils::GetPatternMasters(setupData);
    const std::string& table = NumberFormulaUtils::TablePath(setupData);
    // The first table has bounds of its own in the row, under separate keys.
    const bool first = NumberFormulaUtils::IsFirstTable(setupData.WorkId());
    const WorkRow& row = setupData.Row();
    const int lower = row.Int(first ? "first_table_lower" : "lower");
    const int upper = row.Int(first ? "first_table_upper" : "upper");

    auto round = std::make_shared<Round>();
    round->scene = setupData.WorkMixScene();
    round->draw = DrawFormulas(all, Sorvel::RandomUtils::Range(kFormulaCount), lower, upper, table);
    round->panels = CloneExtensionMethods::Clone(m_formulaPanelSource.Get(), kFormulaCount, m_formulaPanelColumn, m_formulaPanelLayoutSpacing);
    for (size_t i = 0; i < round->panels.size(); ++i) {
        const WorkNumberFormula1FormulaMaster& formula = *round->draw.formulas[i];
        const bool isWrong = static_cast<int>(i) == round->draw.wrongIndex;
        // Only the displayed number is swapped; the formula in the draw keeps its true result for
        // the correction in AnswerAsync.
        round->panels[i]->Setup(formula.FirstNumber(), formula.Symbol(), formula.SecondNumber(), isWrong ? round->draw.shownResult : formula.ResultNumber());
    }
    // The captured shared_ptr keeps panels and draw available to taps that come after SetupAsync
    // has finished.
    ButtonEventExtensionMethods::SetOnClick2(round->panels, std::function<void(int)>([this, round](int index) { AnswerAsync(round, index).Forget(); }));
    TweenSequenceInExtensionMethods::TweenSequenceIn(round->panels);
    setupData.SetRowTitle({});
    co_return;
}

Platform::Task<> NumberFormula5Controller::AnswerAsync(std::shared_ptr<Round> round, int index) {
    auto block = TapBlocker::Block("NumberFormula5.Answer");
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*round->scene);
    FormulaPanel* panel = round->panels[static_cast<size_t>(index)];
    // Right here means having found the false formula, so a tap on a correctly solved panel is a
    // miss.
    const bool isRight = index == round->draw.wrongIndex;
    SeTypeExtensionMethods::Play(isRight);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(panel, isRight);
    // A miss changes nothing in the round, so the same panels can go on being tapped.
    if (!isRight) {
        round->scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(panel);
    SetColorComponentExtensionMethods::SetColor2All(panel, CommonSpriteColorType::RED);
    // Tested after each wait below, because the component may be gone by the time the coroutine
    // resumes.
    const Platform::Ref<Platform::Component> alive(this);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;

    const WorkNumberFormula1FormulaMaster& formula = *round->draw.formulas[static_cast<size_t>(index)];
    // Relies on the order that FormulaComponents promises: first number, symbol, second number,
    // equal sign. With fewer than four entries, at() throws.
    const std::vector<const Platform::Component*> parts = panel->FormulaComponents();
    const std::string symbolVoice = WorkTexts::Shipped(formula.IsSubtract() ? "formula.minus" : "formula.plus").voice;
    const std::string equalVoice = WorkTexts::Shipped("formula.equal").voice;
    // Each part is awaited before the next starts, so the formula is heard in reading order,
    // without overlap. The panel still shows the false result meanwhile.
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(parts.at(0), formula.FirstNumber());
    if (!alive) co_return;
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(parts.at(1), symbolVoice);
    if (!alive) co_return;
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(parts.at(2), formula.SecondNumber());
    if (!alive) co_return;
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(parts.at(3), equalVoice);
    if (!alive) co_return;

    // Voices the true result from the row, not shownResult.
    VoiceUtils::Play(this, formula.ResultNumber(), round->scene);
    Platform::TextMesh* result = panel->ResultNumberText();
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(result);
    // The text is replaced before the scale animation starts, so the number that grows into view
    // is already the true one.
    Sorvel::TextExtensionMethods::SetText(result, formula.ResultNumber());
    TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(result);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await round->scene->Answer();
}

}  // namespace MyProject::NumberFormula5
