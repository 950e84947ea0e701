/*
 * Builds a screen where two cards are dragged onto two panels whose numbers lie a fixed amount
 * away. The row's picker supplies the amount and the card numbers; setup derives the panel
 * numbers, then clones and wires both sets, and a drop arrives in AnswerAsync. A Context shared
 * with the drop callback carries the scene, the card numbers and the placed flags from setup to
 * the answers. The panels and cards have to be cloned before the wiring and the tutorial use them.
 */
#include "Work/Scripts/Common/Core/NumberCompareCards/NumberCompareCardsController.h"
#include <algorithm>
#include <string>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionSharedSteps.h"
#include "Work/Scripts/Common/Core/NumberCompareCards/NumberCompareCardPicks.h"

namespace MyProject::NumberCompareCards {

PLATFORM_REGISTER_COMPONENT(NumberCompareCardsController, NumberCompareCardsController);

namespace {
constexpr int kCount = 2;
constexpr int kPanelColumns = 2;

void Raise(Platform::Node* node, float by) {
    const glm::vec3 at = node->LocalPosition();
    node->SetLocalPosition({at.x, at.y + by, at.z});
}
}  // namespace

// Held by shared_ptr because drops come after SetupAsync has returned: the wired callback keeps it
// alive, and both drops work on the same placed flags.
struct NumberCompareCardsController::Context {
    IWorkMixScene* scene = nullptr;
    std::array<int, kCount> sampleNumbers{};
    std::array<bool, kCount> placed{};
};

Platform::Task<> NumberCompareCardsController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkRow& row = setupData.Row();
    const CardTask task = Pick(setupData);
    const int amount = task.amount;
    // Added to each sample number to get its panel's number. With amount 2 and sample 7, "larger"
    // gives a panel of 5; any other value of "cards" gives 9.
    const int panelOffset = row.Is("cards", "larger") ? -amount : amount;
    auto context = std::make_shared<Context>();
    context->scene = setupData.WorkMixScene();
    context->sampleNumbers = {task.cardNumbers.first, task.cardNumbers.second};
    // Only this copy is shuffled. sampleNumbers keeps the drawn order, since panel i takes its
    // number from sampleNumbers[i].
    std::vector<int> choiceNumbers(context->sampleNumbers.begin(), context->sampleNumbers.end());
    Sorvel::EnumerableExtensionMethods::Shuffle(choiceNumbers);

    const bool withLine = row.Bool("number_line");
    if (!withLine) {
        m_numberLine->GetNode()->SetActive(false);
        Raise(m_numberPanelSource->GetNode()->Parent(), m_raiseWithoutLine);
        Raise(m_numberCardSource->GetNode()->Parent(), m_raiseWithoutLine);
    }
    m_numberPanels = CloneExtensionMethods::Clone(m_numberPanelSource.Get(), kCount, kPanelColumns, m_numberPanelLayoutSpacings);
    for (size_t i = 0; i < m_numberPanels.size(); ++i) m_numberPanels[i]->Setup(context->sampleNumbers[i] + panelOffset);
    m_numberCards = CloneExtensionMethods::Clone(m_numberCardSource.Get(), kCount, 1, m_numberCardLayoutSpacings);
    NumberAdditionSharedSteps::WireCardsOntoPanels(m_numberPanels, m_numberCards, context->sampleNumbers, choiceNumbers,
                                                   [this, context](DraggableNumberCard* card, DroppableNumberPanel* panel) {
                                                       AnswerAsync(context, card, panel).Forget();
                                                   });
    if (withLine) m_numberLine->Setup(row.Int("line_start"), row.Int("line_end"), 1);
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_numberCards);
    setupData.SetRowTitle({{"amount", std::to_string(amount), VoiceUtils::GetVoiceFileName(amount)}});
    // Finds the panel for the first card's number. With sampleNumbers {7, 5} and choiceNumbers {5,
    // 7}, the first choice 5 sits at index 1, so the tutorial gets panel 1. The search always
    // succeeds because choiceNumbers is a shuffle of sampleNumbers.
    const auto target = std::find(context->sampleNumbers.begin(), context->sampleNumbers.end(), choiceNumbers.front());
    m_dragTutorial->Setup(setupData.IsFirstHalfMissionAndFirstTask(), m_numberCards.front(),
                          m_numberPanels.at(static_cast<size_t>(target - context->sampleNumbers.begin()))->DropComponent());
    co_return;
}

// Takes the context by value, so the coroutine frame owns a share of it across both awaits.
Platform::Task<> NumberCompareCardsController::AnswerAsync(std::shared_ptr<Context> context, DraggableNumberCard* card, DroppableNumberPanel* panel) {
    auto block = TapBlocker::Block("NumberCompareCards.Answer");
    // A false result ends the drop here without answering the scene; only a true one goes on to
    // the delay and Answer.
    if (!NumberAdditionSharedSteps::PlaceMatchingCard(*context->scene, m_numberCards, context->placed, card, panel)) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberCompareCards
