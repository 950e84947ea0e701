/*
 * Finds the button a work player should tap in the combining work, the right one or a wrong one,
 * and registers that finder under the controller's name. Both lambdas go through one search that
 * pairs each button with the choice at its index.
 */
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiAddFinders.h"

#include "Platform/Core/Node.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiAdd/KanjiAdd1/KanjiAdd1Controller.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::KanjiAddFinders {

namespace {
Platform::Node* Button(Platform::Node* task, bool isRight) {
    auto* work = task ? task->GetComponent<Kanji::KanjiAdd::KanjiAdd1::KanjiAdd1Controller>() : nullptr;
    if (!work) return nullptr;
    // With isRight false, the first choice that differs from the correct kanji wins.
    for (size_t i = 0; i < work->Buttons().size() && i < work->Choices().size(); ++i)
        if ((work->Choices()[i] == work->CorrectKanji()) == isRight) return work->Buttons()[i]->GetNode();
    return nullptr;
}
}  // namespace

WorkPlayerSupport::AnswerFinder CombinedKanji() {
    return {[](Platform::Node* task) { return Button(task, true); }, [](Platform::Node* task) { return Button(task, false); }};
}

}  // namespace MyProject::KanjiAddFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"KanjiAdd1Controller", {&KanjiAddFinders::CombinedKanji}},
};
}  // namespace
}  // namespace MyProject
