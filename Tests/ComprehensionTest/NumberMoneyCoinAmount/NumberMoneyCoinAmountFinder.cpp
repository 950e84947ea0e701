// The money-amount levels answered from what the buttons show and the question their screen holds.
#include "Tests/ComprehensionTest/NumberMoneyCoinAmount/NumberMoneyCoinAmountFinder.h"
#include <string>
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Common/GroupChoice/GroupChoiceScreen.h"
#include "ComprehensionTest/Common/ShownChoice/ShownChoiceScreen.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberMoneyCoinAmount/Scripts/SetupData/NumberMoneyCoinAmountSetupData.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"

namespace MyProject::NumberMoneyCoinAmountFinders {

namespace {
// Falls back to an empty string when no text mesh hangs below the node, so callers can compare
// labels without a null check.
std::string LabelOf(const Platform::Node* node) {
    const auto* text = node->GetComponentInChildren<Platform::TextMesh>();
    return text ? std::string(text->text()) : std::string();
}
}  // namespace

Platform::Node* AmountChoice(Platform::Node* task, bool isRight) {
    // Read the amount runs on the shown-thing screen.
    const auto* controller = task ? task->GetComponentInChildren<ShownChoiceController>(true) : nullptr;
    const auto* asked = controller ? controller->Asked<NumberMoneyCoinAmount::SetupData1>() : nullptr;
    // A null task, a task without this controller and a controller without this record all end
    // here as one null result.
    if (!asked) return nullptr;
    const std::string shown = asked->m_correctPatternMaster->TotalValueWithYen();
    // Comparing the match with isRight serves both searches: with 20 yen shown, true returns the
    // first button labelled with that amount and false the first one labelled otherwise.
    for (ChoiceButtonComponent* button : task->GetComponentsInChildren<ChoiceButtonComponent>(false))
        if ((LabelOf(button->GetNode()) == shown) == isRight) return button->GetNode();
    // Reached when no button fits, for example when a wrong one is wanted and the right one stands
    // alone.
    return nullptr;
}

Platform::Node* SetChoice(Platform::Node* task, bool isRight) {
    // The set levels run on the group screen.
    const auto* controller = task ? task->GetComponentInChildren<GroupChoiceController>(true) : nullptr;
    const auto* record = controller ? controller->Asked<NumberMoneyCoinAmount::SetupData1>() : nullptr;
    if (!record) return nullptr;
    const bool labelled = controller->Labelled();
    const auto& asked = *record;
    const auto& buttons = controller->Choices();
    // Buttons and sets are paired by index below, so unequal counts would pair them wrongly or
    // read past the end.
    if (buttons.size() != asked.m_choicePatternMasters.size()) return nullptr;
    for (size_t i = 0; i < buttons.size(); ++i) {
        const auto& own = asked.m_choicePatternMasters[i]->TotalValueWithYen();
        // With labels, each button is judged by its own coins: a label of 20 yen over 20 yen of
        // coins matches. Without labels, the button's total is compared with the asked total, so
        // the result is unique only while no two choices share a total.
        const bool matches = labelled ? LabelOf(buttons[i]->GetNode()) == own : own == asked.m_correctPatternMaster->TotalValueWithYen();
        if (matches == isRight) return buttons[i]->GetNode();
    }
    return nullptr;
}

}  // namespace MyProject::NumberMoneyCoinAmountFinders
