/*
 * Finds the node to tap for a right or a wrong answer on the sentence choice screens. For each
 * screen a search function takes the task's node, gets the controller from it and walks the
 * choices in order, returning the first whose rightness matches the one asked for. It reads the
 * controller's current state at each call, so it has to be called once the task is set up. A null
 * task, another controller or no matching choice gives null. One template turns each search into a
 * pair of right and wrong finders, and a table at the end ties these to controller class names.
 */
#include "Tests/Work/Pattern/1.Moji/SentenceLevel5/Pick/SentencePickFinders.h"

#include "Base/Master/SentencePatternMaster/Master/Generated/Scripts/Runtime/WorkSentencePatternMasters.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/CorrectSentence/CorrectSentenceCoreController.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/TwoPictureSentence/TwoPictureSentenceCoreController.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceAdjective/Scripts/SentenceAdjective15/SentenceAdjective15Controller.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceTime/Scripts/SentenceTime9/SentenceTime9Controller.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceVerb/Scripts/SentenceVerb5/SentenceVerb5Controller.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::SentencePickFinders {

namespace {

Platform::Node* SentenceButton(Platform::Node* task, bool isRight) {
    auto* work = task ? task->GetComponent<CorrectSentenceCoreController>() : nullptr;
    if (!work) return nullptr;
    // Rightness is read from the shown text. With isRight false, a button whose text differs gives
    // false == false and is returned.
    for (ClickableCharacterText* button : work->TextButtons())
        if ((button->Text()->text() == work->CorrectSentence()) == isRight) return button->GetNode();
    return nullptr;
}

// Panel i's tap target, read by what its sentence text shows.
Platform::Node* Panel(Platform::Node* task, bool isRight) {
    auto* work = task ? task->GetComponent<TwoPictureSentenceCoreController>() : nullptr;
    if (!work) return nullptr;
    for (size_t i = 0; i < work->m_texts.size(); ++i) {
        const TwoPictureSentence::Panel& panel = work->Panels().at(i);
        // Text, panel and button share one index. A panel counts only while its text shows the
        // panel's own sentence, so before the texts are filled in neither answer is found.
        if (work->m_texts[i]->text() == panel.sentence && panel.isCorrect == isRight) return work->m_buttons[i]->GetNode();
    }
    return nullptr;
}

Platform::Node* Pair(Platform::Node* task, bool isRight) {
    auto* work = task ? task->GetComponent<SentenceVerb::SentenceVerb4::SentenceVerb5Controller>() : nullptr;
    if (!work) return nullptr;
    // Button i stands for row i, and it is right when that row's verb is the asked one. The at()
    // throws if there are more buttons than rows.
    for (size_t i = 0; i < work->m_buttons.size(); ++i)
        if ((work->Pairs().rows.at(i)->Verb() == work->Pairs().verb) == isRight) return work->m_buttons[i]->GetNode();
    return nullptr;
}

Platform::Node* AdjectivePair(Platform::Node* task, bool isRight) {
    auto* work = task ? task->GetComponent<SentenceAdjective::SentenceAdjective15::SentenceAdjective15Controller>() : nullptr;
    if (!work) return nullptr;
    for (size_t i = 0; i < work->m_buttons.size(); ++i)
        if ((work->Pairs().adjectives.at(i) == work->Pairs().adjective) == isRight) return work->m_buttons[i]->GetNode();
    return nullptr;
}

Platform::Node* TimeOption(Platform::Node* task, bool isRight) {
    auto* work = task ? task->GetComponent<SentenceTime::SentenceTime9::SentenceTime9Controller>() : nullptr;
    if (!work) return nullptr;
    // The option itself is compared with the correct one, not a word read from it as for the
    // verbs.
    for (size_t i = 0; i < work->m_buttons.size(); ++i)
        if ((work->Options().rows.at(i) == work->Options().correct) == isRight) return work->m_buttons[i]->GetNode();
    return nullptr;
}

// The search is a template argument, so the two lambdas capture nothing and a new search needs
// just the same signature.
template <Platform::Node* (*Find)(Platform::Node*, bool)>
WorkPlayerSupport::AnswerFinder Finder() {
    return {[](Platform::Node* task) { return Find(task, true); }, [](Platform::Node* task) { return Find(task, false); }};
}

}  // namespace

WorkPlayerSupport::AnswerFinder OnePictureSentence() { return Finder<&SentenceButton>(); }
WorkPlayerSupport::AnswerFinder TwoPictureSentence() { return Finder<&Panel>(); }
WorkPlayerSupport::AnswerFinder VerbPairs() { return Finder<&Pair>(); }
WorkPlayerSupport::AnswerFinder AdjectivePairs() { return Finder<&AdjectivePair>(); }
WorkPlayerSupport::AnswerFinder TimeSentences() { return Finder<&TimeOption>(); }

}  // namespace MyProject::SentencePickFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// The entries are built during static initialisation, with no call from a test. Class names are
// plain strings the compiler does not check, so renaming a controller means changing its entry
// here too.
const AnswerRegistration registrations[]{
    {"CorrectSentenceCoreController", {&SentencePickFinders::OnePictureSentence}},
    {"SentenceAdjective15Controller", {&SentencePickFinders::AdjectivePairs}},
    {"SentenceTime9Controller", {&SentencePickFinders::TimeSentences}},
    {"SentenceVerb5Controller", {&SentencePickFinders::VerbPairs}},
    {"TwoPictureSentenceCoreController", {&SentencePickFinders::TwoPictureSentence}},
};
}  // namespace
}  // namespace MyProject
