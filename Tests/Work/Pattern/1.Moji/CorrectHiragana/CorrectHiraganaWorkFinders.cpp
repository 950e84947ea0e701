/*
 * Finds the button to tap on the correct-hiragana screens by recognising the shown sentence among
 * the shipped ones. The button texts are joined into one string and compared with each shipped
 * sentence, filled in the way the screen shows it: with the wrong kana on the tap screen, with a
 * circle on the choice screen. The matching row then tells which button is right. Each finder
 * pairs a function for the right tap with one for the wrong tap.
 */
#include "Tests/Work/Pattern/1.Moji/CorrectHiragana/CorrectHiraganaWorkFinders.h"

#include <memory>
#include <string>
#include <vector>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/WorkCorrectHiragana1PatternMaster.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Pattern/1.Moji/CorrectHiragana/Scripts/CorrectHiragana2/CorrectHiragana2Controller.h"
#include "Work/Scripts/Pattern/1.Moji/LongVowelSmallCharacter/Scripts/SentenceCore/Sentence1CoreController.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::CorrectHiraganaWorks {

namespace {

using CorrectHiragana::CorrectHiragana2::CorrectHiragana2Controller;
using Pattern = WorkCorrectHiragana1PatternMaster;

// The caller has to hold the returned pointer while it goes through the rows, as the rows belong
// to the table.
std::shared_ptr<const MasterTableObject<Pattern>> Sentences(const char* row) {
    return Pattern::LoadTableObject(WorkRows::FindShipped(row)->TablePath("sentences"));
}

std::string Shown(const std::vector<ClickableCharacterText*>& buttons) {
    std::string shown;
    for (ClickableCharacterText* button : buttons) shown += button->Text()->text();
    return shown;
}

// Null comes back when there is no task, no sentence core below it, or no shipped sentence that
// reads like the buttons.
Platform::Node* KanaButton(Platform::Node* task, bool isRight) {
    auto* core = task ? task->GetComponentInChildren<Sentence1CoreController>() : nullptr;
    if (!core) return nullptr;
    const auto& buttons = core->CharacterButtons();
    const std::string shown = Shown(buttons);
    const auto sentences = Sentences("correct_hiragana_1_1");
    for (const Pattern& pattern : *sentences) {
        if (pattern.GetReplacedSentence(pattern.Incorrect()) != shown) continue;
        const int target = pattern.TargetIndex();
        // The target index counts characters of the sentence, and each character has its own
        // button, so it also picks the button. It is checked against both ends before use.
        if (isRight) return target >= 0 && static_cast<size_t>(target) < buttons.size() ? buttons[static_cast<size_t>(target)]->GetNode() : nullptr;
        // The wrong tap is the first button that is neither the target nor a space. With the
        // target at 0 that is button 1, with the target at 2 it is button 0.
        for (size_t i = 0; i < buttons.size(); ++i)
            if (static_cast<int>(i) != target && buttons[i]->Text()->text() != " ") return buttons[i]->GetNode();
    }
    return nullptr;
}

Platform::Node* ChoiceButton(Platform::Node* task, bool isRight) {
    auto* work = task ? task->GetComponent<CorrectHiragana2Controller>() : nullptr;
    if (!work) return nullptr;
    const std::string shown = Shown(work->CharacterButtons());
    std::vector<std::string> choices;
    for (ClickableCharacterText* button : work->ChoiceButtons()) choices.push_back(button->Text()->text());
    const auto sentences = Sentences("correct_hiragana_2_1");
    for (const Pattern& pattern : *sentences) {
        // The sentence with its blank does not say which kana are offered, so the choices must
        // agree too, and in the same order as the buttons.
        if (pattern.GetReplacedSentence("○") != shown || pattern.ChoiceCharacters() != choices) continue;
        // Right takes the button with the correct kana, wrong the first one with another kana.
        for (ClickableCharacterText* button : work->ChoiceButtons())
            if ((button->Text()->text() == pattern.Correct()) == isRight) return button->GetNode();
    }
    return nullptr;
}
}  // namespace

WorkPlayerSupport::AnswerFinder WrongKana() {
    return {[](Platform::Node* task) { return KanaButton(task, true); }, [](Platform::Node* task) { return KanaButton(task, false); }};
}

WorkPlayerSupport::AnswerFinder Choices() {
    return {[](Platform::Node* task) { return ChoiceButton(task, true); }, [](Platform::Node* task) { return ChoiceButton(task, false); }};
}

}  // namespace MyProject::CorrectHiraganaWorks

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"CorrectHiragana1Controller", {&CorrectHiraganaWorks::WrongKana}},
    {"CorrectHiragana2Controller", {&CorrectHiraganaWorks::Choices}},
};
}  // namespace
}  // namespace MyProject
