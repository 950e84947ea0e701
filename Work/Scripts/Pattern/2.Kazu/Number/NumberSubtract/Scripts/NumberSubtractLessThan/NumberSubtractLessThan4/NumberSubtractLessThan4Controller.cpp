/*
 * Runs a drag round in which two result numbers are dealt to the cards and each panel shows a
 * result plus the asked amount. Setup draws the problem, clones panels and cards, and gives the
 * shared wiring a callback that starts AnswerAsync for a drop. Setup and the drops share one
 * Context, which the callback keeps alive after setup has returned. A drop that PlaceMatchingCard
 * turns down ends there; otherwise the scene gets its Answer after a short delay.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractLessThan/NumberSubtractLessThan4/NumberSubtractLessThan4Controller.h"
#include <algorithm>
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
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Utils/StringExtensionMethods.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionSharedSteps.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractLessThan/Common/NumberSubtractLessThanPicks.h"

namespace MyProject::NumberSubtractLessThan::NumberSubtractLessThan4 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractLessThan4Controller, NumberSubtractLessThan4Controller);

namespace {
// Sizes the Context arrays as well as both sets of clones. The pick delivers just a pair of
// results, so a larger count alone would leave the further sampleNumbers at 0.
constexpr int kCount = 2;
constexpr int kPanelColumns = 2;
}  // namespace

struct NumberSubtractLessThan4Controller::Context {
    IWorkMixScene* scene = nullptr;
    // Entry i is the card number that belongs on panel i, so this order must stay as the panels
    // were set up.
    std::array<int, kCount> sampleNumbers{};
    std::array<bool, kCount> placed{};
};

Platform::Task<> NumberSubtractLessThan4Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const CardPick pick = PickCardProblems(m_masterTable, m_patternMasterTable, setupData.TaskId());
    const int amount = pick.amount;
    auto context = std::make_shared<Context>();
    context->scene = setupData.WorkMixScene();
    context->sampleNumbers = {pick.results.first, pick.results.second};
    // A copy, because the shuffle may reorder the cards but not sampleNumbers, which is tied to
    // the panel order.
    std::vector<int> choiceNumbers(context->sampleNumbers.begin(), context->sampleNumbers.end());
    Sorvel::EnumerableExtensionMethods::Shuffle(choiceNumbers);

    m_numberPanels = CloneExtensionMethods::Clone(m_numberPanelSource.Get(), kCount, kPanelColumns, m_numberPanelLayoutSpacings);
    // With amount 2 and results 3 and 5, the panels show 5 and 7, and the cards carry 3 and 5 in
    // either order.
    for (size_t i = 0; i < m_numberPanels.size(); ++i) m_numberPanels[i]->Setup(context->sampleNumbers[i] + amount);
    m_numberCards = CloneExtensionMethods::Clone(m_numberCardSource.Get(), kCount, 1, m_numberCardLayoutSpacings);
    NumberAdditionSharedSteps::WireCardsOntoPanels(m_numberPanels, m_numberCards, context->sampleNumbers, choiceNumbers,
                                                   [this, context](DraggableNumberCard* card, DroppableNumberPanel* panel) {
                                                       AnswerAsync(context, card, panel).Forget();
                                                   });
    m_numberLine->Setup(kLineStart, kLineEnd, 1);
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_numberCards);
    IWorkMixSceneExtensionMethods::SetTitleText(*context->scene,
                                                StringExtensionMethods::Em(amount) + " ちいさい  かずを  <style=em>すべて</style>  ゆびで  うごかしてね",
                                                std::vector<std::string>{VoiceUtils::GetVoiceFileName(amount), "work_header_kazu_1/040_work_header_kazu_1.ogg"});
    // Looks up the panel that matches the first card, so the tutorial shows a right move. With
    // sampleNumbers {3, 5} and choiceNumbers {5, 3}, the front 5 is found at index 1, the second
    // panel. The search cannot miss, since choiceNumbers is a permutation of sampleNumbers.
    const auto target = std::find(context->sampleNumbers.begin(), context->sampleNumbers.end(), choiceNumbers.front());
    m_dragTutorial->Setup(setupData.IsFirstHalfMissionAndFirstTask(), m_numberCards.front(),
                          m_numberPanels.at(static_cast<size_t>(target - context->sampleNumbers.begin()))->DropComponent());
    co_return;
}

Platform::Task<> NumberSubtractLessThan4Controller::AnswerAsync(std::shared_ptr<Context> context, DraggableNumberCard* card, DroppableNumberPanel* panel) {
    // Kept in a local so that it lasts through the delay and the scene's Answer, not just for this
    // statement.
    auto block = TapBlocker::Block("NumberSubtractLessThan4.Answer");
    if (!NumberAdditionSharedSteps::PlaceMatchingCard(*context->scene, m_numberCards, context->placed, card, panel)) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberSubtractLessThan::NumberSubtractLessThan4
