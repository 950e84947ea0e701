/*
 * Sets up a matching task with two cards and two panels, where a card belongs on the panel whose
 * number is smaller by the drawn amount. SetupAsync draws the amount and totals, builds and wires
 * the cards and panels, sets the title and prepares the tutorial. Each matched drop starts
 * AnswerAsync, which reports to the scene once the shared placing step says so. Panel order
 * follows sampleNumbers throughout; the cards alone are shuffled.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionGreaterThan/NumberAdditionGreaterThan4/NumberAdditionGreaterThan4Controller.h"
#include <algorithm>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableData.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Utils/StringExtensionMethods.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionSharedSteps.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionGreaterThan/Common/NumberAdditionGreaterThanPicks.h"

namespace MyProject::NumberAdditionGreaterThan::NumberAdditionGreaterThan4 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionGreaterThan4Controller, NumberAdditionGreaterThan4Controller);

namespace {
// Matches the two totals that PickAmountAndTotals returns, so it can't be raised alone.
constexpr int kCount = 2;
constexpr int kPanelColumns = 2;
}  // namespace

// State of one task, shared by the drop callback and the answers it starts; the scene pointer is
// borrowed.
struct NumberAdditionGreaterThan4Controller::Context {
    IWorkMixScene* scene = nullptr;
    // The card number that each panel accepts, by panel index.
    std::array<int, kCount> sampleNumbers{};
    std::array<bool, kCount> placed{};
};

Platform::Task<> NumberAdditionGreaterThan4Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const auto problems = WorkNumberAddition1PatternMasterTableObject::Load(m_patternMasterTable);
    // The last argument asks for the pair check, as this screen needs two different totals for the
    // amount.
    const GreaterThanTask row = FindTask(m_masterTable, *problems, setupData.TaskId(), true);
    const AmountAndTotals pick = PickAmountAndTotals(row, *problems);
    const int amount = pick.amount;
    auto context = std::make_shared<Context>();
    context->scene = setupData.WorkMixScene();
    context->sampleNumbers = {pick.totals.first, pick.totals.second};
    std::vector<int> choiceNumbers(context->sampleNumbers.begin(), context->sampleNumbers.end());
    Sorvel::EnumerableExtensionMethods::Shuffle(choiceNumbers);

    m_numberPanels = CloneExtensionMethods::Clone(m_numberPanelSource.Get(), kCount, kPanelColumns, m_numberPanelLayoutSpacings);
    // Each panel shows its total less the amount: with amount 2 and totals 5 and 3 the panels read
    // 3 and 1, and the cards 5 and 3 go onto them.
    for (size_t i = 0; i < m_numberPanels.size(); ++i) m_numberPanels[i]->Setup(context->sampleNumbers[i] - amount);
    m_numberCards = CloneExtensionMethods::Clone(m_numberCardSource.Get(), kCount, 1, m_numberCardLayoutSpacings);
    // Gets both orders: sampleNumbers goes with the panels, choiceNumbers with the cards.
    NumberAdditionSharedSteps::WireCardsOntoPanels(m_numberPanels, m_numberCards, context->sampleNumbers, choiceNumbers,
                                                   [this, context](DraggableNumberCard* card, DroppableNumberPanel* panel) {
                                                       AnswerAsync(context, card, panel).Forget();
                                                   });
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_numberCards);
    // The voice files follow the order of the text, with the amount first and the fixed phrase
    // after it.
    IWorkMixSceneExtensionMethods::SetTitleText(*context->scene,
                                                StringExtensionMethods::Em(amount) + " おおきい  かずを  <style=em>すべて</style>  ゆびで  うごかしてね",
                                                std::vector<std::string>{VoiceUtils::GetVoiceFileName(amount), "work_header_kazu_1/030_work_header_kazu_1.ogg"});
    // Finds the panel for the front card. With totals {5, 3} and cards {3, 5} the front card 3 is
    // found at index 1, so the tutorial points to the second panel.
    const auto target = std::find(context->sampleNumbers.begin(), context->sampleNumbers.end(), choiceNumbers.front());
    m_dragTutorial->Setup(setupData.IsFirstHalfMissionAndFirstTask(), m_numberCards.front(),
                          m_numberPanels.at(static_cast<size_t>(target - context->sampleNumbers.begin()))->DropComponent());
    // Nothing above is awaited, so this statement is what makes the function a coroutine that
    // yields a Task.
    co_return;
}

Platform::Task<> NumberAdditionGreaterThan4Controller::AnswerAsync(std::shared_ptr<Context> context, DraggableNumberCard* card, DroppableNumberPanel* panel) {
    // Stays in the coroutine frame, so it also covers the delay and the scene's answer.
    auto block = TapBlocker::Block("NumberAdditionGreaterThan4.Answer");
    // The helper updates the shared placed flags. When it returns false the call ends here and the
    // scene's Answer isn't run.
    if (!NumberAdditionSharedSteps::PlaceMatchingCard(*context->scene, m_numberCards, context->placed, card, panel)) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberAdditionGreaterThan::NumberAdditionGreaterThan4
