/*
 * Finds the nodes that the work player taps in the question, reading and long-sentence works. Four
 * of the works use plain lookups: a function takes the task's node and the wanted side, and Finder
 * wraps it into a right and a wrong lambda. The reading-aloud work has to wait for its button, so
 * it gets a callback that drives the player itself. The static table at the end ties each finder
 * function to its controller's class name.
 */
#include "Tests/Work/Pattern/1.Moji/SentenceLevel5/SentenceQuestion/SentenceQuestionFinders.h"

#include "Platform/Core/Node.h"
#include "Platform/UI/UITestInput.h"
#include "Work/Scripts/Pattern/1.Moji/Sentence/Scripts/LongSentence1/LongSentence1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceReading/Scripts/SentenceReading1/SentenceReading1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceReading/Scripts/SentenceReading2/SentenceReading2Controller.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceQuestion/Scripts/SentenceQuestion1/SentenceQuestion1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceQuestion/Scripts/SentenceQuestion2/SentenceQuestion2Controller.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::SentenceQuestionFinders {

namespace {

// Takes the first button whose word is, or is not, the asked one. With the choices ねこ, さかな, にわ and
// the answer ねこ, right is button 0 and wrong is button 1. Null comes back when the controller is
// absent or no button fits.
template <class Work>
Platform::Node* Button(Platform::Node* task, bool isRight) {
    auto* work = task ? task->GetComponent<Work>() : nullptr;
    if (!work) return nullptr;
    const std::vector<std::string>& choices = work->Choices();
    // Both lists bound the loop, so a choice without a button is never looked up.
    for (size_t i = 0; i < choices.size() && i < work->TextButtons().size(); ++i)
        if ((choices[i] == work->CurrentProblem().correctWord) == isRight) return work->TextButtons()[i]->GetNode();
    return nullptr;
}

// This work knows its answer by position, so the index is compared and not a text; the wrong
// answer is the first button at any other position.
Platform::Node* Answer(Platform::Node* task, bool isRight) {
    auto* work = task ? task->GetComponent<SentenceReading::SentenceReading2::SentenceReading2Controller>() : nullptr;
    if (!work) return nullptr;
    for (size_t i = 0; i < work->Buttons().size(); ++i)
        if ((static_cast<int>(i) == work->CorrectIndex()) == isRight) return work->Buttons()[i]->GetNode();
    return nullptr;
}

// Cards are told apart by their sentence: the first one equal to the correct sentence is right,
// and the first one that differs is wrong.
Platform::Node* Card(Platform::Node* task, bool isRight) {
    auto* work = task ? task->GetComponent<LongSentence::LongSentence1::LongSentence1Controller>() : nullptr;
    if (!work) return nullptr;
    const LongSentence::LongSentence1::Cards& cards = work->CurrentCards();
    for (size_t i = 0; i < cards.sentences.size() && i < work->TextButtons().size(); ++i)
        if ((cards.sentences[i] == cards.correct) == isRight) return work->TextButtons()[i]->GetNode();
    return nullptr;
}

// The lookup is a template argument, so the two lambdas capture nothing and each lookup gets its
// own finder without any stored state.
template <Platform::Node* (*Find)(Platform::Node*, bool)>
WorkPlayerSupport::AnswerFinder Finder() {
    return {[](Platform::Node* task) { return Find(task, true); }, [](Platform::Node* task) { return Find(task, false); }};
}

}  // namespace

WorkPlayerSupport::AnswerFinder WordButtons() { return Finder<&Button<SentenceQuestion::SentenceQuestion1::SentenceQuestion1Controller>>(); }
WorkPlayerSupport::AnswerFinder SentencePieces() { return Finder<&Button<SentenceQuestion::SentenceQuestion2::SentenceQuestion2Controller>>(); }
WorkPlayerSupport::AnswerFinder PassageAnswers() { return Finder<&Answer>(); }
WorkPlayerSupport::AnswerFinder SentenceCards() { return Finder<&Card>(); }

WorkPlayerSupport::AnswerFinder ReadButton() {
    using SentenceReading::SentenceReading1::SentenceReading1Controller;
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        auto* work = task ? task->GetComponent<SentenceReading1Controller>() : nullptr;
        if (!work) return false;
        // The passage itself is tapped as the wrong answer, and the tap is reported as done
        // without waiting for the button.
        if (!isRight) {
            Platform::UITestInput::Tap(work->m_sentenceText->GetNode());
            return true;
        }
        // Waits up to 600 steps for the button to become active. If it does not, the answer fails
        // with this message and nothing is tapped.
        if (!player.WaitUntil([work] { return work->IsReadButtonActive(); }, 60 * 10, "the read button did not come")) return false;
        Platform::UITestInput::Tap(work->m_readButton->GetNode());
        return true;
    };
    // A tap on the passage leaves no miss to look for, so it is accepted as taken for every task.
    finder.wrongTaken = [](Platform::Node*) { return true; };
    return finder;
}

}  // namespace MyProject::SentenceQuestionFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// The table stores the addresses of the finder functions, so no finder is built here. The
// reading-aloud work also names its result: no tap in it counts as wrong, so it can only end all
// correct.
const AnswerRegistration registrations[]{
    {"LongSentence1Controller", {&SentenceQuestionFinders::SentenceCards}},
    {"SentenceQuestion1Controller", {&SentenceQuestionFinders::WordButtons}},
    {"SentenceQuestion2Controller", {&SentenceQuestionFinders::SentencePieces}},
    {"SentenceReading1Controller", {&SentenceQuestionFinders::ReadButton, WorkResult::AllCorrect}},
    {"SentenceReading2Controller", {&SentenceQuestionFinders::PassageAnswers}},
};
}  // namespace
}  // namespace MyProject
