/*
 * Tells the work player which cards to tap in the three sentence-creating works, for a right
 * answer and for a wrong one. Each finder gets the controller from the task node, reads the drawn
 * answer from it and looks for the card that fits. Without the controller or a drawn answer a
 * finder gives back no node. The table at the end ties each finder to the class name of its
 * controller.
 */
#include "Tests/Work/Pattern/1.Moji/Sentence/SentenceCreate/SentenceCreateFinders.h"

#include <string>
#include <vector>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkVerbPatternMaster.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Work/Scripts/Pattern/1.Moji/Sentence/Scripts/SentenceCreate1/SentenceCreate1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Sentence/Scripts/SentenceCreate2/SentenceCreate2Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Sentence/Scripts/SentenceCreate3/SentenceCreate3Controller.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::SentenceCreateWorks {

namespace {
using SentenceCreate::SentenceCreate1::SentenceCreate1Controller;
using SentenceCreate::SentenceCreate2::SentenceCreate2Controller;
using SentenceCreate::SentenceCreate3::SentenceCreate3Controller;

// With isShowing true this gives the first card with the text, with false the first card with
// another text, so one search serves right and wrong picks. It gives nullptr when no card fits.
Platform::Node* CardShowing(const std::vector<ClickableCharacterText*>& cards, const std::string& text, bool isShowing) {
    for (ClickableCharacterText* card : cards)
        if ((card->Text()->text() == text) == isShowing) return card->GetNode();
    return nullptr;
}

}  // namespace

WorkPlayerSupport::AnswerFinder Parts() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool isRight) {
        std::vector<Platform::Node*> nodes;
        auto* work = task->GetComponent<SentenceCreate1Controller>();
        // The check for two parts also keeps back() below from being called on an empty list.
        if (!work || work->CorrectTexts().size() != 2) return nodes;
        // The right answer taps both parts in their order. The wrong one taps the last part alone,
        // so with みちを and あるく it starts with あるく, which is out of turn.
        for (const std::string& part : isRight ? work->CorrectTexts() : std::vector<std::string>{work->CorrectTexts().back()})
            if (Platform::Node* card = CardShowing(work->Cards(), part, true)) nodes.push_back(card);
        return nodes;
    });
}

WorkPlayerSupport::AnswerFinder Sentences() {
    auto pick = [](Platform::Node* task, bool isRight) -> Platform::Node* {
        auto* work = task->GetComponent<SentenceCreate2Controller>();
        // The verb is tested before its text is read, so a task that has none yet yields no card.
        if (!work || !work->Verb()) return nullptr;
        return CardShowing(work->Cards(), work->Verb()->ConnectedText(), isRight);
    };
    // The first function gives the right card and the second a wrong one; both hold their own copy
    // of pick.
    return {[pick](Platform::Node* task) { return pick(task, true); }, [pick](Platform::Node* task) { return pick(task, false); }};
}

WorkPlayerSupport::AnswerFinder Pictures() {
    auto pick = [](Platform::Node* task, bool isRight) -> Platform::Node* {
        auto* work = task->GetComponent<SentenceCreate3Controller>();
        // Buttons and choices are matched by index below, so the two lists must be equally long.
        if (!work || !work->m_textButton || work->Buttons().size() != work->Choices().size()) return nullptr;
        // The sentence shown on top is the drawn verb's; its picture is the right one.
        if (work->m_textButton->Text()->text() != work->Verb()->ConnectedText()) return nullptr;
        // Button i shows choice i. The right pick is the button whose choice is the drawn verb,
        // the wrong one the first button with another.
        for (size_t i = 0; i < work->Buttons().size(); ++i)
            if ((work->Choices()[i] == work->Verb()) == isRight) return work->Buttons()[i]->GetNode();
        return nullptr;
    };
    return {[pick](Platform::Node* task) { return pick(task, true); }, [pick](Platform::Node* task) { return pick(task, false); }};
}

}  // namespace MyProject::SentenceCreateWorks

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// These objects are built during static initialisation, so no call is needed to set them up. They
// take the address of each finder function and don't run it here. The names must match the
// controller classes exactly, as they are plain strings the compiler can't check.
const AnswerRegistration registrations[]{
    {"SentenceCreate1Controller", {&SentenceCreateWorks::Parts}},
    {"SentenceCreate2Controller", {&SentenceCreateWorks::Sentences}},
    {"SentenceCreate3Controller", {&SentenceCreateWorks::Pictures}},
};
}  // namespace
}  // namespace MyProject
