/*
 * Finds the button a work player should tap, right or wrong, in two kinds of kanji work. Each
 * finder looks up the controller on the task's node, walks its buttons and returns the first whose
 * correctness matches the request, or null when there is none. The registrations at the end tie
 * the finders to controller class names.
 */
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiMultiFinders.h"

#include "Platform/Core/Node.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiWordPick/KanjiWordPick.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiHide/KanjiHide2/KanjiHide2Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiMulti/KanjiMulti2/KanjiMulti2Controller.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::KanjiMultiFinders {

namespace {

Platform::Node* Pick(Platform::Node* task, bool isRight) {
    auto* work = task ? task->GetComponent<Kanji::KanjiMulti::KanjiMulti2::KanjiMulti2Controller>() : nullptr;
    // Until the pick exists there are no buttons to search, so the answer is null.
    if (!work || !work->HasPick()) return nullptr;
    const auto& buttons = work->Pick().Buttons();
    // With the correct index 0, asking for wrong gives button 1; with 1 it gives button 0.
    for (size_t i = 0; i < buttons.size(); ++i)
        if ((static_cast<int>(i) == work->Pick().CorrectIndex()) == isRight) return buttons[i]->GetNode();
    return nullptr;
}

Platform::Node* Hidden(Platform::Node* task, bool isRight) {
    auto* work = task ? task->GetComponent<Kanji::KanjiHide::KanjiHide2::KanjiHide2Controller>() : nullptr;
    if (!work) return nullptr;
    // Buttons and choices are matched by index, so the walk ends with the shorter list.
    for (size_t i = 0; i < work->Buttons().size() && i < work->Choices().size(); ++i)
        if ((work->Choices()[i] == work->CorrectKanji()) == isRight) return work->Buttons()[i]->GetNode();
    return nullptr;
}

}  // namespace

WorkPlayerSupport::AnswerFinder HiddenKanji() {
    return {[](Platform::Node* task) { return Hidden(task, true); }, [](Platform::Node* task) { return Hidden(task, false); }};
}

WorkPlayerSupport::AnswerFinder WrittenWord() {
    return {[](Platform::Node* task) { return Pick(task, true); }, [](Platform::Node* task) { return Pick(task, false); }};
}

}  // namespace MyProject::KanjiMultiFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"KanjiHide2Controller", {&KanjiMultiFinders::HiddenKanji}},
    {"KanjiMulti2Controller", {&KanjiMultiFinders::WrittenWord}},
};
}  // namespace
}  // namespace MyProject
