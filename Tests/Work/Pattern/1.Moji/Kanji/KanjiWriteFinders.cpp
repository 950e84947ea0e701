#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiWriteFinders.h"
#include <vector>
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiPosition/Common/KanjiPositionChoice.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiPosition/KanjiPosition10/KanjiPosition10Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiPosition/KanjiPosition11/KanjiPosition11Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiPosition/KanjiPosition6/KanjiPosition6Controller.h"

namespace MyProject::KanjiWriteFinders {

namespace {

using namespace Kanji::KanjiPosition;

const KanjiPositionChoice* Choice(Platform::Node* task) {
    if (!task) return nullptr;
    if (const auto* work = task->GetComponent<KanjiPosition6::KanjiPosition6Controller>()) return &work->Choice();
    if (const auto* work = task->GetComponent<KanjiPosition11::KanjiPosition11Controller>()) return &work->Choice();
    return nullptr;
}

Platform::Node* ChoiceButton(Platform::Node* task, bool isRight) {
    const KanjiPositionChoice* choice = Choice(task);
    if (!choice) return nullptr;
    const std::vector<KanjiRubyButton*>& buttons = choice->Choices();
    for (size_t i = 0; i < buttons.size(); ++i)
        if ((static_cast<int>(i) == choice->AskedIndex()) == isRight) return buttons[i]->GetNode();
    return nullptr;
}

Platform::Node* WrittenButton(Platform::Node* task, bool isRight) {
    const auto* work = task ? task->GetComponent<KanjiPosition10::KanjiPosition10Controller>() : nullptr;
    if (!work) return nullptr;
    for (size_t i = 0; i < work->Choices().size(); ++i)
        if ((static_cast<int>(i) == work->CorrectIndex()) == isRight) return work->Choices()[i]->GetNode();
    return nullptr;
}

}  // namespace

WorkPlayerSupport::AnswerFinder PositionChoiceFinder() {
    return {[](Platform::Node* task) { return ChoiceButton(task, true); }, [](Platform::Node* task) { return ChoiceButton(task, false); }};
}

WorkPlayerSupport::AnswerFinder WrittenPlaceFinder() {
    return {[](Platform::Node* task) { return WrittenButton(task, true); }, [](Platform::Node* task) { return WrittenButton(task, false); }};
}

}  // namespace MyProject::KanjiWriteFinders
