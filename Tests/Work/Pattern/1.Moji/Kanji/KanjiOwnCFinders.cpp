#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiOwnCFinders.h"
#include <vector>
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"

namespace MyProject::KanjiOwnCFinders {

namespace {

// The shown buttons under the task's "Choices" (the clones, not their hidden source).
std::vector<ClickableCharacterText*> ChoiceButtons(Platform::Node* task) {
    std::vector<ClickableCharacterText*> buttons;
    Platform::Node* choices = task ? task->Find("Choices") : nullptr;
    for (int i = 0; choices && i < choices->ChildCount(); ++i)
        if (Platform::Node* child = choices->GetChild(i); child->ActiveSelf())
            if (auto* button = child->GetComponent<ClickableCharacterText>()) buttons.push_back(button);
    return buttons;
}

Platform::Node* ReadingButton(Platform::Node* task, bool isRight) {
    Platform::Node* ruby = task ? task->Find("Ruby") : nullptr;
    const auto* reading = ruby ? ruby->GetComponent<Platform::TextMesh>() : nullptr;
    if (!reading) return nullptr;
    for (ClickableCharacterText* button : ChoiceButtons(task))
        if ((button->Text()->text() == reading->text()) == isRight) return button->GetNode();
    return nullptr;
}

}  // namespace

WorkPlayerSupport::AnswerFinder ReadingChoice() {
    return {[](Platform::Node* task) { return ReadingButton(task, true); }, [](Platform::Node* task) { return ReadingButton(task, false); }};
}

}  // namespace MyProject::KanjiOwnCFinders
