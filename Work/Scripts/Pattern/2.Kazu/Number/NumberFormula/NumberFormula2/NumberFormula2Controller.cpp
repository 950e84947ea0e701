/*
 * Runs a screen where formulas of equal result are joined by lines. SetupAsync checks the table,
 * draws two columns, fills the panels and registers a hit handler; each hit then goes through
 * AnswerAsync, which gives feedback and either records a miss or counts a right line. Both share a
 * Round that holds the scene and the count, and the third right line ends the task after a short
 * delay.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberFormula/NumberFormula2/NumberFormula2Controller.h"
#include <functional>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectComponentLine.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"

namespace MyProject::NumberFormula2 {

PLATFORM_REGISTER_COMPONENT(NumberFormula2Controller, NumberFormula2Controller);

namespace {
constexpr int kLineCount = 3;
constexpr int kOneColumn = 1;
}  // namespace

NumberFormula2Controller::Columns NumberFormula2Controller::DrawColumns(const NumberFormulaUtils::Formulas& all) {
    Columns columns;
    // Different results on the left give each left panel exactly one match on the right; two left
    // rows of result 4 would make the pairing ambiguous.
    columns.left = NumberFormulaUtils::RandomFormulasOfDistinctResults(all, kLineCount);
    for (NumberFormulaUtils::Formula x : columns.left) columns.right.push_back(NumberFormulaUtils::PartnerOf(all, *x));
    // Until here right[i] is the partner of left[i], for example results 3, 5, 7 on both sides.
    // The shuffle may turn the right side into 7, 3, 5, so a match can't be read off from its
    // height.
    Sorvel::EnumerableExtensionMethods::Shuffle(columns.right);
    return columns;
}

Platform::Task<> NumberFormula2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const NumberFormulaUtils::Formulas all = NumberFormulaUtils::GetPatternMasters(setupData);
    // Both checks belong before the draw: it needs three different results, and a row without a
    // partner would put a null into the right column, which the panel setup below dereferences.
    setupData.Tables().CheckOnce([&] {
        const std::string& table = NumberFormulaUtils::TablePath(setupData);
        NumberFormulaUtils::CheckResults(all, kLineCount, table);
        NumberFormulaUtils::CheckPartners(all, table);
    });
    auto round = std::make_shared<Round>();
    round->scene = setupData.WorkMixScene();
    const Columns columns = DrawColumns(all);

    const std::vector<FormulaPanel*> left = CloneExtensionMethods::Clone(m_leftPanelSource.Get(), kLineCount, kOneColumn, m_panelLayoutSpacing);
    const std::vector<FormulaPanel*> right = CloneExtensionMethods::Clone(m_rightPanelSource.Get(), kLineCount, kOneColumn, m_panelLayoutSpacing);
    for (size_t i = 0; i < left.size(); ++i) left[i]->Setup(*columns.left[i]);
    for (size_t i = 0; i < right.size(); ++i) right[i]->Setup(*columns.right[i]);

    // The handler holds its own share of the round, so the count lasts from one hit to the next
    // after SetupAsync has ended.
    std::function<Platform::Task<>(Particle3::IPanel*, Particle3::IPanel*, DragConnectComponentLine*, bool)> onHit =
        [this, round](Particle3::IPanel* start, Particle3::IPanel* end, DragConnectComponentLine* line, bool isCorrect) {
            return AnswerAsync(round, start, end, line, isCorrect);
        };
    m_dragConnectComponent->Setup<Particle3::IPanel>(round->scene, {}, std::move(onHit));
    setupData.SetRowTitle({});
    co_return;
}

Platform::Task<> NumberFormula2Controller::AnswerAsync(std::shared_ptr<Round> round, Particle3::IPanel* start, Particle3::IPanel* end,
                                                       DragConnectComponentLine* line, bool isCorrect) {
    // Held as a local until the coroutine ends, so for the last line it also spans the delay and
    // the scene's Answer.
    auto block = TapBlocker::Block("NumberFormula2.Answer");
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*round->scene);
    SeTypeExtensionMethods::Play(isCorrect);
    start->PlayAnswer(isCorrect);
    end->PlayAnswer(isCorrect);
    // A wrong line ends here with the count untouched, so misses don't bring the end of the task
    // nearer.
    if (!isCorrect) {
        round->scene->Miss();
        co_return;
    }
    // IPanel is an interface beside the component base, so the cast crosses over to the component
    // side of the same object.
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(dynamic_cast<const Platform::Component*>(start));
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(dynamic_cast<const Platform::Component*>(end));
    if (line) line->PlayCorrect();
    // The first two right lines make the count 1 and 2 and stop here; the third makes it 3 and
    // goes on.
    if (++round->rightLines < kLineCount) co_return;
    // Taken before the wait, because the controller may be destroyed during it; in that case the
    // scene gets no answer. The round itself stays valid, as the coroutine has its own copy of the
    // pointer.
    const Platform::Ref<Platform::Component> alive(this);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await round->scene->Answer();
}

}  // namespace MyProject::NumberFormula2
