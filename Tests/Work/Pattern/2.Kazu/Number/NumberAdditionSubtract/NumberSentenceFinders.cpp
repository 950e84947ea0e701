/*
 * Works out which button answers a word problem, using the nodes and texts under the task's root
 * and nothing from its controller. SentenceNumbers supplies the amounts to both finders: one
 * compares the buttons' formulas with them, the other computes the wanted number and leaves its
 * button to NumberButtonFinder. The table at the end pairs controller class names with the finder
 * that fits their screen.
 */
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAdditionSubtract/NumberSentenceFinders.h"

#include <cmath>
#include <regex>
#include <string>
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/WorkPlayer/NumberButtonFinder.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::NumberSentenceFinders {

namespace {

std::vector<ClickableCharacterText*> ShownButtons(Platform::Node* task) {
    std::vector<ClickableCharacterText*> out;
    Platform::Node* buttons = task ? task->Find("Buttons") : nullptr;
    if (!buttons) return out;
    // Buttons that are hidden or have no text are left out: an empty text matches no formula, so
    // it would otherwise be picked as the wrong answer.
    for (ClickableCharacterText* button : buttons->GetComponentsInChildren<ClickableCharacterText>(false))
        if (button->GetNode()->ActiveInHierarchy() && !button->Text()->text().empty()) out.push_back(button);
    return out;
}

// Only the first two numbers are used, and either sign is accepted. For 8 and 3 the right texts
// are 8+3, 8+3=11, 8-3 and 8-3=5, without blanks.
bool IsRightFormula(const std::string& shown, const std::vector<int>& numbers) {
    if (numbers.size() < 2) return false;
    for (const char* sign : {"+", "-"}) {
        const int result = std::string(sign) == "+" ? numbers[0] + numbers[1] : numbers[0] - numbers[1];
        const std::string formula = std::to_string(numbers[0]) + sign + std::to_string(numbers[1]);
        if (shown == formula || shown == formula + "=" + std::to_string(result)) return true;
    }
    return false;
}

Platform::Node* PickFormula(Platform::Node* task, bool isRight) {
    // With fewer than two numbers no button counts as right: the search for the right one gives
    // null, the search for a wrong one the first button shown.
    const std::vector<int> numbers = SentenceNumbers(task);
    for (ClickableCharacterText* button : ShownButtons(task))
        if (IsRightFormula(button->Text()->text(), numbers) == isRight) return button->GetNode();
    return nullptr;
}

}  // namespace

std::vector<int> SentenceNumbers(Platform::Node* task) {
    std::vector<int> out;
    Platform::Node* sentence = task ? task->Find("Sentence") : nullptr;
    auto* text = sentence ? sentence->GetComponent<Platform::TextMesh>() : nullptr;
    if (!text) return out;
    static const std::regex digits("[0-9]+");
    // The digits are searched in the shown text, as a number inside a size tag of the raw text
    // would be taken for an amount. The string needs a name because the regex iterators point into
    // it.
    const std::string shown = WorkPlayerSupport::ShownText(text->text());
    for (auto it = std::sregex_iterator(shown.begin(), shown.end(), digits); it != std::sregex_iterator(); ++it) out.push_back(std::stoi(it->str()));
    return out;
}

WorkPlayerSupport::AnswerFinder FormulaChoice() {
    return {[](Platform::Node* task) { return PickFormula(task, true); }, [](Platform::Node* task) { return PickFormula(task, false); }};
}

WorkPlayerSupport::AnswerFinder NumberChoice() {
    return WorkPlayerSupport::NumberButtonFinder([](Platform::Node* task) {
        const std::vector<int> numbers = SentenceNumbers(task);
        Platform::Node* formula = task ? task->Find("Formula") : nullptr;
        // Returns -1 while the formula or the amounts can't be read.
        if (!formula || numbers.size() < 2) return -1;
        if (Platform::Node* box = formula->Find("QuestionBase")) {
            Platform::Node* left = formula->Find("Left");
            // The box stands over the hidden operand, so its x tells which one is asked: with 4
            // and 3, at Left's x the answer is 4, elsewhere 3. The small tolerance allows for
            // float rounding.
            return std::abs(box->LocalPosition().x - left->LocalPosition().x) < 1e-3f ? numbers[0] : numbers[1];
        }
        // With no box the result is asked, so it is computed: 8 and 3 give 5 with a minus sign,
        // otherwise 11.
        auto* symbol = formula->Find("Symbol")->GetComponent<Platform::TextMesh>();
        return symbol->text() == "-" ? numbers[0] - numbers[1] : numbers[0] + numbers[1];
    });
}

}  // namespace MyProject::NumberSentenceFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// The class names are plain strings, so the compiler won't notice when a controller is renamed;
// its entry has to be changed by hand.
const AnswerRegistration registrations[]{
    {"NumberAdditionSubtractSentenceCore11Controller", {&NumberSentenceFinders::FormulaChoice}},
    {"NumberAdditionSubtractSentenceCore1Controller", {&NumberSentenceFinders::FormulaChoice}},
    {"NumberAdditionSubtractSentenceCore3Controller", {&NumberSentenceFinders::NumberChoice}},
    {"NumberAdditionSubtractSentenceCore6Controller", {&NumberSentenceFinders::NumberChoice}},
};
}  // namespace
}  // namespace MyProject
